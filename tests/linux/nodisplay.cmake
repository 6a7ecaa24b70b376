# Starts the program where no display answers and holds it to one line on standard error,
# the same whatever was named, and exit status 1: never Qt's abort with its page about
# platform plugins. Run with -DPROGRAM=path/to/compcalc -DSCRATCH=dir -P nodisplay.cmake.
set(expected "compcalc: no display answers; set DISPLAY to a running X server to see the window (build/formsession runs a session without one)\n")

# A display number no local server listens on; without a server there is no socket.
set(number 99)
while(EXISTS /tmp/.X11-unix/X${number})
  math(EXPR number "${number} + 1")
endwhile()
# An empty runtime folder: no Wayland compositor's socket in it.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

# Each case: the variables it sets, | between them, + for the ; between Qt's platforms;
# every other display variable is unset.
set(cases
  "nothing set"
  "DISPLAY=:${number}"
  "DISPLAY=:${number}.0"
  "DISPLAY=not a display"
  "DISPLAY=:${number}|WAYLAND_DISPLAY=wayland-gone"
  "QT_QPA_PLATFORM=xcb"
  "QT_QPA_PLATFORM=xcb|DISPLAY=:${number}"
  "QT_QPA_PLATFORM=wayland"
  "QT_QPA_PLATFORM=wayland+xcb|DISPLAY=:${number}")
set(failures "")
foreach(case IN LISTS cases)
  set(settings --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
               XDG_RUNTIME_DIR=${SCRATCH})
  if(NOT case STREQUAL "nothing set")
    string(REPLACE "|" ";" assignments "${case}")
    foreach(assignment IN LISTS assignments)
      string(REPLACE "+" "\\;" assignment "${assignment}")
      list(APPEND settings "${assignment}")
    endforeach()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${settings} ${PROGRAM}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status
                  TIMEOUT 30)
  if(NOT status STREQUAL "1" OR NOT err STREQUAL expected OR NOT out STREQUAL "")
    string(APPEND failures "\n[${case}] exit ${status}, standard error:\n${err}standard output:\n${out}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "expected exit 1 and only the line\n${expected}but:${failures}")
endif()
