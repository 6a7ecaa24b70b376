# Windows: the real Win32 program, its form compiled from the resource script by windres.
# One static PE32 file that imports only the system's KERNEL32, USER32 and msvcrt.
enable_language(RC)

set(COMPCALC_RESOURCES ${PROJECT_SOURCE_DIR}/resources/compcalc.rc)

# compcalc_windowsprogram(target): statically linked, so no libgcc, libstdc++ or
# winpthread DLL is needed beside the exe, and stripped.
function(compcalc_windowsprogram target)
  compcalc_defaults(${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++ -s)
endfunction()

# ---- Programs ----
# compcalc.exe: GUI subsystem; the C runtime's start-up calls the program's WinMain.
add_executable(compcalc WIN32 ${COMPCALC_RESOURCES})
compcalc_windowsprogram(compcalc)
set_target_properties(compcalc PROPERTIES LINKER_LANGUAGE CXX)
target_link_libraries(compcalc PRIVATE program)
# Only the runtime's start-up asks for WinMain, and it is linked after our libraries: name
# the symbol up front so the linker takes it from the program library.
target_link_options(compcalc PRIVATE -Wl,--undefined=_WinMain@16)

# formsession.exe: a console program that runs the same WinMain on the real dialog and
# replays a session from standard input.
add_executable(formsession ${PROJECT_SOURCE_DIR}/shell/win32/formsession.cpp
                           ${PROJECT_SOURCE_DIR}/shell/win32/sessionhook.cpp
                           ${COMPCALC_RESOURCES})
compcalc_windowsprogram(formsession)
target_link_libraries(formsession PRIVATE program sessionscript)

# ---- Tests under Wine ----
# CTest and gtest_discover_tests run every test program through Wine, in the build's own
# prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${PROJECT_BINARY_DIR}/wineprefix ${PROJECT_SOURCE_DIR}/tools/wine.sh run)

# compcalc_googletest(): GoogleTest cross-built from Debian's sources (googletest), since
# the packaged libraries are for Linux. Provides the same GTest:: targets as find_package.
macro(compcalc_googletest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(COMPCALC_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")
  add_subdirectory(${COMPCALC_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its own GTest:: aliases come with it; statically linked, the tests need no DLL of
  # the compiler's in Wine's path.
  foreach(library gtest gtest_main gmock gmock_main)
    target_link_options(${library} INTERFACE -static -static-libgcc -static-libstdc++)
  endforeach()
endmacro()
