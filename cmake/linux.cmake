# Linux: the program over our stand-in for USER32, with an in-memory backend (tests,
# formsession) and a Qt 6 Widgets backend (the real window).

# ---- The seam: our stand-in's declarations ----
add_library(platformapi INTERFACE)
target_include_directories(platformapi INTERFACE ${PROJECT_SOURCE_DIR}
                                                 ${PROJECT_SOURCE_DIR}/shell/seam/linux)

# ---- The layer, its backends, and the form's resources for the programs ----
add_subdirectory(${PROJECT_SOURCE_DIR}/user32 ${PROJECT_BINARY_DIR}/user32)
add_subdirectory(${PROJECT_SOURCE_DIR}/user32/memory ${PROJECT_BINARY_DIR}/user32/memory)
add_subdirectory(${PROJECT_SOURCE_DIR}/user32/qt ${PROJECT_BINARY_DIR}/user32/qt)
add_subdirectory(${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources)
add_subdirectory(${PROJECT_SOURCE_DIR}/desktop ${PROJECT_BINARY_DIR}/desktop)

# ---- The program's own files on Linux ----
target_sources(program PRIVATE ${PROJECT_SOURCE_DIR}/shell/seam/linux/filestore.cpp
                               ${PROJECT_SOURCE_DIR}/shell/seam/linux/filedialogs.cpp)

# ---- Programs ----
# formsession: replays an operator's session on the in-memory dialog, no display needed.
add_executable(formsession ${PROJECT_SOURCE_DIR}/formsession/memorysession.cpp)
compcalc_defaults(formsession)
target_link_libraries(formsession PRIVATE program sessionscript platformmemory formresources)
set_target_properties(formsession PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# formsession-qt: the same scripts on the Qt window, offscreen, as real Qt input.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(formsession-qt ${PROJECT_SOURCE_DIR}/formsession/qtsession.cpp
                              ${PROJECT_SOURCE_DIR}/formsession/qtsessionwindows.cpp
                              ${PROJECT_SOURCE_DIR}/formsession/qtoperator.cpp
                              $<TARGET_OBJECTS:sessioncommands>)
compcalc_defaults(formsession-qt)
target_link_libraries(formsession-qt PRIVATE program formids platformqt formresources Qt6::Test)
set_target_properties(formsession-qt PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# compcalc: the real program, its dialog in a Qt 6 Widgets window.
add_executable(compcalc ${PROJECT_SOURCE_DIR}/user32/qt/qtmain.cpp)
compcalc_defaults(compcalc)
target_link_libraries(compcalc PRIVATE program platformqt formresources desktopidentity displaycheck)
set_target_properties(compcalc PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The code a start runs, gathered ahead of the rest (see cmake/startupcode.ld).
if(COMPCALC_STARTUPCODE)
  set(startupcode ${PROJECT_SOURCE_DIR}/cmake/startupcode.ld)
  target_link_options(compcalc PRIVATE "LINKER:-T,${startupcode}")
  set_target_properties(compcalc PROPERTIES LINK_DEPENDS ${startupcode})
endif()
