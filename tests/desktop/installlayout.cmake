# Installs the build into a fresh prefix and checks that the desktop finds what it needs
# there: the program, its entry, its metainfo, its icon at every size of the theme and the
# build file's type.
# Run with -DBUILD=dir -DPREFIX=dir -P installlayout.cmake.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed:\n${said}")
endif()
set(appid org.compcalc.Compcalc)
set(expected bin/compcalc share/applications/${appid}.desktop
             share/metainfo/${appid}.metainfo.xml share/icons/hicolor/scalable/apps/${appid}.svg
             share/mime/packages/${appid}.xml)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${appid}.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Each PNG is drawn at the size of the folder it is in.
foreach(size 16 24 32 48 64 128 256)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${appid}.png header
       LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT header MATCHES "^89504e47" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is no PNG of that size (${width}x${height})")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
