# Checks what Windows shows of an executable besides its form, as windres reads it back
# from the file: the icon group 101 with its six sizes, the version resource naming the
# program and the version being built, and the manifest (as invoker, the five Windows
# versions from Vista on, system DPI awareness, UTF-8 as its code page, no common
# controls). Run with -DPROGRAM=path.exe -DWINDRES=... -DVERSION=major.minor -P
# checkresources.cmake.
execute_process(COMMAND ${WINDRES} --input=${PROGRAM} --output-format=rc
                OUTPUT_VARIABLE script ERROR_VARIABLE said RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${WINDRES} could not read the resources of ${PROGRAM}:\n${said}")
endif()
get_filename_component(name ${PROGRAM} NAME)
string(REPLACE "." ", " numbers "${VERSION}")

set(expected
  "101 14 /\\* RT_GROUP_ICON \\*/"
  "Has 6 elements"
  "FILEVERSION ${numbers}, 0, 0"
  "PRODUCTVERSION ${numbers}, 0, 0"
  "VALUE \"FileDescription\", \"Engine Compression Calculator\""
  "VALUE \"ProductName\", \"Engine Compression Calculator\""
  "VALUE \"FileVersion\", \"${VERSION}\""
  "VALUE \"ProductVersion\", \"${VERSION}\""
  "VALUE \"OriginalFilename\", \"${name}\""
  "1 24 /\\* RT_MANIFEST \\*/"
  "version=\"\"${VERSION}.0.0\"\""
  "level=\"\"asInvoker\"\""
  ">true</dpiAware>"
  ">UTF-8</activeCodePage>")
foreach(pattern ${expected})
  if(NOT script MATCHES "${pattern}")
    message(FATAL_ERROR "${PROGRAM}: its resources lack ${pattern}")
  endif()
endforeach()

string(REGEX MATCHALL "supportedOS Id" systems "${script}")
list(LENGTH systems count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "${PROGRAM}: its manifest names ${count} Windows versions, not 5")
endif()
if(script MATCHES "Common-Controls")
  message(FATAL_ERROR "${PROGRAM}: its manifest asks for the common controls")
endif()
message(STATUS "${PROGRAM}: icon, version ${VERSION} and manifest present")
