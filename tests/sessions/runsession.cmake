# Runs one session script through formsession and compares its output with the expected
# file byte for byte; on a difference prints both. Each run starts in a fresh working
# folder holding a copy of the builds in builds/, so the relative names a script gives
# its file dialogs mean the same on every runner; NAME.args, when there is one, holds the
# one argument formsession hands the program, as its command line would. Each file in
# NAME.files/, when there is one, is a file the session must leave in its folder, the same
# bytes.
# cmake -DPROGRAM=... [-DEMULATOR=...] -DSCRIPT=x.session -DEXPECTED=x.out
#       -DWORKFOLDER=... -DBUILDS=... -P runsession.cmake
file(REMOVE_RECURSE ${WORKFOLDER})
file(MAKE_DIRECTORY ${WORKFOLDER})
file(GLOB builds ${BUILDS}/*)
if(builds)
  file(COPY ${builds} DESTINATION ${WORKFOLDER})
endif()
string(REGEX REPLACE "\\.session$" ".args" argsfile ${SCRIPT})
set(arguments)
if(EXISTS ${argsfile})
  file(STRINGS ${argsfile} arguments LIMIT_COUNT 1 ENCODING UTF-8)
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments}
                INPUT_FILE ${SCRIPT}
                OUTPUT_VARIABLE actual
                RESULT_VARIABLE status
                WORKING_DIRECTORY ${WORKFOLDER}
                TIMEOUT 60)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "formsession ended with status ${status}\n--- output:\n${actual}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected:\n${expected}\n--- actual:\n${actual}")
endif()
string(REGEX REPLACE "\\.session$" ".files" filesfolder ${SCRIPT})
file(GLOB keptfiles ${filesfolder}/*)
foreach(kept ${keptfiles})
  get_filename_component(name ${kept} NAME)
  if(NOT EXISTS ${WORKFOLDER}/${name})
    message(FATAL_ERROR "the session left no ${name}")
  endif()
  file(READ ${kept} expectedbytes HEX)
  file(READ ${WORKFOLDER}/${name} actualbytes HEX)
  if(NOT actualbytes STREQUAL expectedbytes)
    message(FATAL_ERROR "${name} differs from ${kept}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORKFOLDER})
