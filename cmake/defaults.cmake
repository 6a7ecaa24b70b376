# compcalc_defaults(target): the language level, warnings and sanitizers every target of
# ours gets. Floating-point contraction is off so each formula runs in the order written.
function(compcalc_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
  # Hardening on Linux: libstdc++'s assertions check every index into a string, vector or
  # array and every dereference of an empty optional, so a fault stops the program at the
  # wrong access instead of reading or writing past the end.
  if(NOT WIN32)
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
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
