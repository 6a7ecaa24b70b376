# Starts the program where no display answers and holds it to one line on standard error
# that says what was tried, and exit status 1: never Qt's abort with its page about
# platform plugins. Run with -DPROGRAM=path/to/compcalc -DSCRATCH=dir -P nodisplay.cmake.
set(opening "compcalc: no display answers: ")
set(closing ". The window needs a running X server or Wayland compositor; build/formsession runs a session without one\n")

# A display number no local server listens on; without a server there is no socket.
set(number 99)
while(EXISTS /tmp/.X11-unix/X${number})
  math(EXPR number "${number} + 1")
endwhile()
# An empty runtime folder: no Wayland compositor's socket in it.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

# Each case: the variables it sets, | between them, + for the ; between Qt's platforms,
# then => and what the line must say of it (no ; in it); every other display variable is
# unset.
set(nox "no X server answers on display :${number} (/tmp/.X11-unix/X${number}")
set(cases
  "nothing set=>none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM is set"
  "DISPLAY=:${number}=>${nox}"
  "DISPLAY=:${number}.0=>${nox}"
  "DISPLAY=not a display=>DISPLAY=\"not a display\" is not an X display name"
  "DISPLAY=:${number}|WAYLAND_DISPLAY=wayland-gone=>${nox}, localhost port"
  "DISPLAY=:${number}|WAYLAND_DISPLAY=wayland-gone=>no Wayland compositor answers at \""
  "QT_QPA_PLATFORM=xcb=>QT_QPA_PLATFORM xcb: DISPLAY is not set"
  "QT_QPA_PLATFORM=xcb|DISPLAY=:${number}=>QT_QPA_PLATFORM xcb: ${nox}"
  "QT_QPA_PLATFORM=wayland=>QT_QPA_PLATFORM wayland: no Wayland compositor answers at \""
  "QT_QPA_PLATFORM=wayland+xcb|DISPLAY=:${number}=>QT_QPA_PLATFORM xcb: ${nox}")
set(failures "")
foreach(case IN LISTS cases)
  string(FIND "${case}" "=>" arrow)
  string(SUBSTRING "${case}" 0 ${arrow} variables)
  math(EXPR after "${arrow} + 2")
  string(SUBSTRING "${case}" ${after} -1 says)
  set(settings --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
               XDG_RUNTIME_DIR=${SCRATCH})
  if(NOT variables STREQUAL "nothing set")
    string(REPLACE "|" ";" assignments "${variables}")
    foreach(assignment IN LISTS assignments)
      string(REPLACE "+" "\\;" assignment "${assignment}")
      list(APPEND settings "${assignment}")
    endforeach()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${settings} ${PROGRAM}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status
                  TIMEOUT 30)
  # One line, opening and closing as every such line does, the case's reason between.
  string(FIND "${err}" "${opening}" opens)
  string(FIND "${err}" "${closing}" closes)
  string(FIND "${err}" "${says}" found)
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  string(LENGTH "${err}" length)
  string(LENGTH "${closing}" closinglength)
  math(EXPR closingat "${length} - ${closinglength}")
  if(NOT status STREQUAL "1" OR NOT out STREQUAL "" OR NOT opens EQUAL 0 OR
     NOT closes EQUAL closingat OR found EQUAL -1 OR NOT lines EQUAL 1)
    string(APPEND failures "\n[${variables}] exit ${status}, expected a line saying '${says}', standard error:\n${err}standard output:\n${out}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "expected exit 1 and one line '${opening}...${closing}' but:${failures}")
endif()
