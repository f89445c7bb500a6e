# Install rules and the Debian package (`make package` in a build tree, or cpack).
#
# Under a prefix the files follow the Debian layout: the programs in bin/, the catalogue and img/ in
# share/vantorel/, the settings in /etc/vantorel/ for the prefix /usr (etc/vantorel/ under any other
# prefix), which is also where the programs look for them.
include(GNUInstallDirs)

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(VANTOREL_SETTINGS_DIR "/etc/vantorel")
else()
  set(VANTOREL_SETTINGS_DIR "etc/vantorel")
endif()
set(VANTOREL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/vantorel")
set(VANTOREL_DESKTOP_ID "example.quillmar.vantorel")
set(packaging_dir "${CMAKE_SOURCE_DIR}/packaging")
set(packaging_out "${CMAKE_BINARY_DIR}/packaging")

install(TARGETS vantorel vantorel-catalogue RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${VANTOREL_APP_DIR}/db1.lcz" DESTINATION "${VANTOREL_DATA_DIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/img/" DESTINATION "${VANTOREL_DATA_DIR}/img")
install(FILES "${CMAKE_SOURCE_DIR}/core/settings/vantorel.ini" DESTINATION "${VANTOREL_SETTINGS_DIR}")

install(FILES "${packaging_dir}/${VANTOREL_DESKTOP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaging_dir}/${VANTOREL_DESKTOP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/assets/vantorel.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps")
file(GLOB icon_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/icons/*x*.png")
foreach(icon IN LISTS icon_files)
  get_filename_component(size "${icon}" NAME_WE)
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps" RENAME vantorel.png)
endforeach()

# Man pages and the changelog are installed compressed, without a time stamp, as Debian wants them.
set(compressed)
function(vantorel_gzip source target)
  add_custom_command(OUTPUT "${packaging_out}/${target}.gz"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${packaging_out}/${target}"
    COMMAND gzip -9nf "${packaging_out}/${target}"
    DEPENDS "${source}" VERBATIM)
  set(compressed ${compressed} "${packaging_out}/${target}.gz" PARENT_SCOPE)
endfunction()
vantorel_gzip("${packaging_dir}/man/vantorel.1" vantorel.1)
vantorel_gzip("${packaging_dir}/man/vantorel-catalogue.1" vantorel-catalogue.1)
vantorel_gzip("${packaging_dir}/changelog" changelog.Debian)
add_custom_target(packaging_files ALL DEPENDS ${compressed})
install(FILES "${packaging_out}/vantorel.1.gz" "${packaging_out}/vantorel-catalogue.1.gz"
  DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${packaging_out}/changelog.Debian.gz" "${packaging_dir}/copyright"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vantorel")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "vantorel")
set(CPACK_PACKAGE_VENDOR "Quillmar")
set(CPACK_PACKAGE_CONTACT "Quillmar Software <software@quillmar.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lookup tool for rolling bearings")
# The long description as Debian wants it: lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Vantorel finds rolling bearings in a catalogue by model number and its kind,"
  "brand, type, inner and outer diameter and thickness, in a Simplified Chinese"
  "window. The package holds the window program vantorel, the command-line tool"
  "vantorel-catalogue that builds, searches and exports catalogues, a sample"
  "catalogue and the drawings of the bearing types.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.quillmar.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
cmake_path(ABSOLUTE_PATH VANTOREL_SETTINGS_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE settings_dir_full)
file(WRITE "${packaging_out}/conffiles" "${settings_dir_full}/vantorel.ini\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${packaging_out}/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
