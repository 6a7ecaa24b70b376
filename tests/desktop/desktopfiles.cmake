# Checks the desktop entry and the AppStream metainfo with their own validators, and that
# they agree with the program: the icon they name is drawn, the release is the version
# being built. Run with -DDESKTOP=dir -DVERSION=x.y -P desktopfiles.cmake. A validator
# that is not installed is left out (the test set of tools/deps.sh installs both), and the
# test says so in a line CTest counts as skipped.
set(appid org.compcalc.Compcalc)
set(entry ${DESKTOP}/${appid}.desktop)
set(metainfo ${DESKTOP}/${appid}.metainfo.xml)
set(skipped)

find_program(desktopfilevalidate desktop-file-validate)
if(desktopfilevalidate)
  execute_process(COMMAND ${desktopfilevalidate} ${entry}
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
  # It exits 0 on hints too; any line it prints is a finding.
  if(failed OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${entry}:\n${said}")
  endif()
else()
  list(APPEND skipped desktop-file-validate)
endif()

find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND ${appstreamcli} validate --no-net --pedantic --no-color ${metainfo}
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
  # Pedantic notes are advice and pass; errors and warnings make it fail.
  if(failed)
    message(FATAL_ERROR "appstreamcli validate ${metainfo}:\n${said}")
  endif()
else()
  list(APPEND skipped appstreamcli)
endif()

file(READ ${entry} entrytext)
# The match is read only after the test: ${CMAKE_MATCH_1} in the same if() is expanded before.
string(REGEX MATCH "\nIcon=([^\n]*)\n" icon "${entrytext}")
if(NOT icon OR NOT EXISTS "${DESKTOP}/${CMAKE_MATCH_1}.svg")
  message(FATAL_ERROR "${entry}: Icon= names no drawing in ${DESKTOP}")
endif()
file(READ ${metainfo} metainfotext)
if(NOT metainfotext MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "${metainfo}: no release of version ${VERSION}, the version being built")
endif()

if(skipped)
  message("validator not installed, not run: ${skipped}")
endif()
