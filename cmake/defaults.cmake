# compcalc_defaults(target): the language level, warnings and sanitizers every target of
# ours gets. Floating-point contraction is off so each formula runs in the order written.
function(compcalc_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
  if(COMPCALC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(COMPCALC_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                             -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
