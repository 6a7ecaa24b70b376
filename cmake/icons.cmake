# compcalc_drawicon(outvar size...): rules that draw the program's icon,
# desktop/org.compcalc.Compcalc.svg, at each size as a PNG under ${PROJECT_BINARY_DIR}/icons,
# one folder a size as the icon theme lays them out; outvar gets the files in the order of
# the sizes. The rules belong to the directory that calls this, so only its targets may
# depend on the files; call it once in a build.
function(compcalc_drawicon outvar)
  find_program(COMPCALC_RSVG_CONVERT rsvg-convert)
  set(svg ${PROJECT_SOURCE_DIR}/desktop/org.compcalc.Compcalc.svg)
  set(pngs)
  foreach(size ${ARGN})
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/org.compcalc.Compcalc.png)
    if(COMPCALC_RSVG_CONVERT)
      set(draw COMMAND ${COMPCALC_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg})
    else()
      # Configuring goes on, for builds that draw no icon (the fuzz targets); drawing one
      # stops and says what to install.
      set(draw COMMAND ${CMAKE_COMMAND} -E echo "rsvg-convert (Debian package librsvg2-bin) "
                       "draws the program's icon: bash tools/deps.sh build, then configure again"
               COMMAND ${CMAKE_COMMAND} -E false)
    endif()
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
      ${draw}
      DEPENDS ${svg}
      COMMENT "Drawing the icon at ${size} px"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(${outvar} ${pngs} PARENT_SCOPE)
endfunction()

# compcalc_makeico(ico BITMAPS png... PNGS png...): a rule that packs drawn sizes into one
# Windows icon file: the BITMAPS as bitmaps with alpha, which every Windows from XP on
# reads, the PNGS as they are, which Windows reads from Vista on and which take a fraction
# of the room at the large sizes.
function(compcalc_makeico ico)
  cmake_parse_arguments(PARSE_ARGV 1 icon "" "" "BITMAPS;PNGS")
  find_program(COMPCALC_ICOTOOL icotool)
  if(COMPCALC_ICOTOOL)
    set(raw)
    foreach(png ${icon_PNGS})
      list(APPEND raw --raw=${png})
    endforeach()
    set(pack COMMAND ${COMPCALC_ICOTOOL} --create --output=${ico} ${icon_BITMAPS} ${raw})
  else()
    set(pack COMMAND ${CMAKE_COMMAND} -E echo "icotool (Debian package icoutils) makes the "
                     "program's .ico: bash tools/deps.sh windows, then configure again"
             COMMAND ${CMAKE_COMMAND} -E false)
  endif()
  get_filename_component(folder ${ico} DIRECTORY)
  add_custom_command(OUTPUT ${ico}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    ${pack}
    DEPENDS ${icon_BITMAPS} ${icon_PNGS}
    COMMENT "Packing the Windows icon"
    VERBATIM)
endfunction()
