cmake_minimum_required(VERSION 3.25)
# Checks one executable: a 32-bit PE of the expected subsystem that imports only DLLs
# every Windows has, and within the size budget when it is the shipped program. Run with
# -DPROGRAM=... -DOBJDUMP=...; the subsystem expected comes in the environment
# (SUBSYSTEM), and BUDGET=1 there holds the program to its size.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/windowsbudget.cmake)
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
if("$ENV{BUDGET}" AND size GREATER COMPCALC_WINDOWS_MAXBYTES)
  message(FATAL_ERROR "${PROGRAM} is ${size} bytes, over its budget of ${COMPCALC_WINDOWS_MAXBYTES}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import ${imports})
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  string(REGEX REPLACE "\\.dll$" "" name "${dll}")
  if(NOT name IN_LIST COMPCALC_WINDOWS_DLLS)
    message(FATAL_ERROR "${PROGRAM} imports ${dll}; only ${COMPCALC_WINDOWS_DLLS} may be")
  endif()
endforeach()
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM}: no imports found")
endif()
message(STATUS "${PROGRAM}: ${size} bytes, imports ${imports}")
