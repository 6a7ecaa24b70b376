# compcalc_defaults(target): the language level, warnings and sanitizers every target of
# ours gets. Floating-point contraction is off so each formula runs in the order written.
function(compcalc_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
  # On Linux, libstdc++'s assertions: every index into a string or vector is checked, and
  # std::string's members are compiled into the program instead of called in the shared
  # library, so the program's start-up reads none of the library's string code (two of its
  # 64 KB blocks and the wide string's third, resident for nothing else).
  # Each function in a section of its own, so the real program's link can gather the code
  # a start runs (cmake/startupcode.ld).
  if(NOT WIN32)
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
    target_compile_options(${target} PRIVATE -ffunction-sections)
  endif()
  # On the web, how a program links (cmake/web.cmake).
  get_target_property(type ${target} TYPE)
  if(EMSCRIPTEN AND type STREQUAL "EXECUTABLE")
    compcalc_weblink(${target})
  endif()
  if(COMPCALC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(COMPCALC_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                             -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# compcalc_forsize(file...): sources of the calling folder compiled for size rather than speed, outside the
# debug build. For code that runs once a start (reading the resource script, checking the
# display) or only on the operator's rarer actions (file dialogs, message boxes, the
# clipboard): its speed is never felt, but all of a program's code is read into memory
# around what a start touches, 64 KB at a time, so its size is.
function(compcalc_forsize)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS $<$<NOT:$<CONFIG:Debug>>:-Os>)
endfunction()
