# Checks the desktop entry, the AppStream metainfo and the build file's MIME type with
# their own tools, and that they agree with the program: the icon they name is drawn, the
# release is the version being built, the entry opens the type the program saves. Run with -DDESKTOP=dir -DMETAINFO=file -DVERSION=x.y -P desktopfiles.cmake. A validator
# that is not installed is left out (the test set of tools/deps.sh installs both), and the
# test says so in a line CTest counts as skipped.
set(appid org.compcalc.Compcalc)
set(entry ${DESKTOP}/${appid}.desktop)
set(metainfo ${METAINFO})
set(mimetype ${DESKTOP}/${appid}.mime.xml)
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

# The entry takes the file it is given and names the type the MIME file defines; the type
# is known by the name's ending and by the first line the program writes.
if(NOT entrytext MATCHES "\nExec=compcalc %f\n")
  message(FATAL_ERROR "${entry}: Exec= does not hand the program the file it opens (%f)")
endif()
file(READ ${mimetype} mimetext)
string(REGEX MATCH "<mime-type type=\"([^\"]*)\"" defined "${mimetext}")
set(defined ${CMAKE_MATCH_1})
if(NOT defined OR NOT entrytext MATCHES "\nMimeType=${defined};\n")
  message(FATAL_ERROR "${entry}: MimeType= is not the type ${mimetype} defines (${defined})")
endif()
if(NOT metainfotext MATCHES "<mediatype>${defined}</mediatype>")
  message(FATAL_ERROR "${metainfo}: provides no mediatype ${defined}")
endif()
find_program(updatemimedatabase update-mime-database)
if(updatemimedatabase)
  # The database built from our file alone, in a folder of its own.
  string(RANDOM LENGTH 12 scratch)
  set(database ${CMAKE_CURRENT_BINARY_DIR}/mime-${scratch})
  file(MAKE_DIRECTORY ${database}/packages)
  file(COPY_FILE ${mimetype} ${database}/packages/${appid}.xml)
  execute_process(COMMAND ${updatemimedatabase} ${database}
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
  file(READ ${database}/globs2 globs)
  file(GLOB magic ${database}/magic)
  file(REMOVE_RECURSE ${database})
  # Beside its findings it notes that the scratch folder is not where the desktop looks.
  if(failed OR said MATCHES "[Ee]rror|[Ww]arning|[Uu]nknown")
    message(FATAL_ERROR "update-mime-database with ${mimetype}:\n${said}")
  endif()
  if(NOT globs MATCHES "${defined}:\\*\\.ccbuild" OR NOT magic)
    message(FATAL_ERROR "${mimetype}: no glob *.ccbuild or no magic for ${defined}")
  endif()
else()
  list(APPEND skipped update-mime-database)
endif()

if(skipped)
  message("validator not installed, not run: ${skipped}")
endif()
