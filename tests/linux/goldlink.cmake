# Starts the program linked with gold and the program itself where no display is named:
# both must get as far as the display check and say and end the same. Run with
# -DPROGRAM=path/to/compcalc -DLINKED=path/to/compcalc_gold -DSCRATCH=dir -P goldlink.cmake.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(settings --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
             XDG_RUNTIME_DIR=${SCRATCH})
foreach(which PROGRAM LINKED)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${settings} ${${which}}
                  OUTPUT_VARIABLE out_${which} ERROR_VARIABLE err_${which}
                  RESULT_VARIABLE status_${which} TIMEOUT 30)
endforeach()
if(NOT status_LINKED STREQUAL "1" OR NOT status_LINKED STREQUAL status_PROGRAM OR
   NOT err_LINKED STREQUAL err_PROGRAM OR NOT out_LINKED STREQUAL out_PROGRAM)
  message(FATAL_ERROR "linked with gold: exit ${status_LINKED}, standard error:\n"
                      "${err_LINKED}\nlinked as built: exit ${status_PROGRAM}, standard error:\n"
                      "${err_PROGRAM}")
endif()
