# Runs one session script through formsession and compares its output with the expected
# file byte for byte; on a difference prints both.
# cmake -DPROGRAM=... [-DEMULATOR=...] -DSCRIPT=x.session -DEXPECTED=x.out -P runsession.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM}
                INPUT_FILE ${SCRIPT}
                OUTPUT_VARIABLE actual
                RESULT_VARIABLE status
                TIMEOUT 60)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "formsession ended with status ${status}\n--- output:\n${actual}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected:\n${expected}\n--- actual:\n${actual}")
endif()
