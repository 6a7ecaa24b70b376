# Checks one executable: a 32-bit PE of the expected subsystem that imports only DLLs
# every Windows has, and within its size budget. Run with -DPROGRAM=... -DOBJDUMP=...;
# the subsystem expected and the budget, if any, come in the environment (SUBSYSTEM,
# MAXBYTES).
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()

if(NOT headers MATCHES "file format pei-i386")
  message(FATAL_ERROR "${PROGRAM} is not a 32-bit PE")
endif()
if(NOT headers MATCHES "Subsystem[ \t]+[0-9a-f]+[ \t]+\\(([^)]*)\\)" OR
   NOT CMAKE_MATCH_1 STREQUAL "$ENV{SUBSYSTEM}")
  message(FATAL_ERROR "${PROGRAM}: subsystem '${CMAKE_MATCH_1}', expected '$ENV{SUBSYSTEM}'")
endif()

file(SIZE ${PROGRAM} size)
if(DEFINED ENV{MAXBYTES} AND size GREATER "$ENV{MAXBYTES}")
  message(FATAL_ERROR "${PROGRAM} is ${size} bytes, over its budget of $ENV{MAXBYTES}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import ${imports})
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll MATCHES "^(kernel32|user32|msvcrt)\\.dll$")
    message(FATAL_ERROR "${PROGRAM} imports ${dll}; only kernel32, user32 and msvcrt may be")
  endif()
endforeach()
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM}: no imports found")
endif()
message(STATUS "${PROGRAM}: ${size} bytes, imports ${imports}")
