# compcalc_session_scripts(area folder): one test for each NAME.session in the folder on
# each runner of the scripts this build has, comparing its output with NAME.out byte for
# byte: formsession on the in-memory dialog and formsession-qt on the Qt window (Linux),
# formsession.exe on the real Win32 dialog under Wine, or formsession under node and
# formsession-page on the page in headless Chromium (the web). Each runs in a fresh folder of its
# own holding a copy of the folder's builds/, if it has one (runsession.cmake). A script
# with a line "# not under Wine: why" says where Wine departs from the documented
# behaviour the .out follows, and is not played under Wine.
function(compcalc_session_scripts area folder)
  set(runners)
  if(TARGET formsession)
    list(APPEND runners formsession)
  endif()
  if(TARGET formsession-qt)
    list(APPEND runners formsession-qt)
  endif()
  if(TARGET formsession-page)
    list(APPEND runners formsession-page)
  endif()
  file(GLOB scripts CONFIGURE_DEPENDS ${folder}/*.session)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    file(STRINGS ${script} withoutwine REGEX "^# not under Wine:")
    if(WIN32 AND withoutwine)
      continue()
    endif()
    foreach(runner ${runners})
      set(test ${area}.${name})
      set(program $<TARGET_FILE:${runner}>)
      if(runner STREQUAL formsession-qt)
        set(test ${area}.${name}.qt)
      elseif(runner STREQUAL formsession-page)
        set(test ${area}.${name}.page)
        set(program ${PROJECT_BINARY_DIR}/formsession-page-runner.js)
      endif()
      add_test(NAME ${test}
               COMMAND ${CMAKE_COMMAND} -DPROGRAM=${program}
                       -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}
                       -DSCRIPT=${script} -DEXPECTED=${folder}/${name}.out
                       -DWORKFOLDER=${CMAKE_CURRENT_BINARY_DIR}/work/${test}
                       -DBUILDS=${folder}/builds
                       -P ${PROJECT_SOURCE_DIR}/tests/sessions/runsession.cmake)
      # Arguments outside ASCII reach a program under Wine only in a UTF-8 locale. Each
      # formsession.exe has a desktop of its own, so sessions side by side keep their focus.
      set_tests_properties(${test} PROPERTIES ENVIRONMENT LC_ALL=C.UTF-8)
    endforeach()
  endforeach()
endfunction()
