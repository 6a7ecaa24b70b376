# Installing on Linux: the program, its desktop entry, its AppStream metainfo, its icon in
# the hicolor theme and the build file's type for shared-mime-info, nothing else; and a
# Debian package of the same, its dependencies worked out from the binary.
if(WIN32 OR NOT TARGET compcalc)
  return()
endif()
include(GNUInstallDirs)
set(compcalc_appid org.compcalc.Compcalc)
install(TARGETS compcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${compcalc_appid}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${compcalc_appid}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of a build file, so the file manager opens one with the program (%f in the
# entry); the package's trigger of shared-mime-info brings the database up to date.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${compcalc_appid}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${compcalc_appid}.xml)
# The icon drawn at each size of the theme (desktop/CMakeLists.txt), and the drawing itself
# for any other size. Building the program draws them, so installing after building only
# the program finds them.
add_dependencies(compcalc compcalcicons)
foreach(size ${COMPCALC_ICON_SIZES})
  install(FILES ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${compcalc_appid}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${compcalc_appid}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME compcalc)
set(CPACK_PACKAGE_VENDOR "compcalc developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compression ratios and cranking pressure of a V-twin engine")
set(CPACK_PACKAGE_CONTACT "compcalc developers <dev@compcalc.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package carries the program without its symbols, whatever the build type.
set(CPACK_STRIP_FILES ON)
include(CPack)
