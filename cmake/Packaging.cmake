# What `cmake --install` puts beside the program, and the Debian package that
# `cpack -G DEB` makes of it (scripts/package builds and checks one).
include(GNUInstallDirs)

# The metainfo's component id is the application id (ProjectAddresses.cmake).
# The pictures scripts/snapshots renders, published under the project page.
string(REGEX REPLACE "/+$" "" PELMOR_SCREENSHOTS "${PELMOR_HOMEPAGE}")
string(APPEND PELMOR_SCREENSHOTS "/screenshots")

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
configure_file(${packaging}/pelmor.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${PELMOR_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/pelmor.1.in ${CMAKE_BINARY_DIR}/packaging/pelmor.1 @ONLY)

install(FILES ${CMAKE_BINARY_DIR}/packaging/${PELMOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/packaging/pelmor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/pelmor.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME pelmor)

# The package depends on the libraries the program links, as dpkg-shlibdeps
# finds them, and on what it loads at run time, which no such scan sees.
set(runtime_list ${CMAKE_SOURCE_DIR}/scripts/packages-runtime.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${runtime_list})
file(STRINGS ${runtime_list} runtime_packages REGEX "^[a-z0-9]")
list(JOIN runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelmor)
set(CPACK_PACKAGE_VENDOR Oxbell)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "news monitor for the companies you track")
set(CPACK_PACKAGE_DESCRIPTION "Oxbell finds a company's feeds, logo, pages and profiles from its web domain,
polls the feeds politely, groups articles into stories, grades their severity
and shows them in one narrow panel. The same program is a command-line tool.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PELMOR_HOMEPAGE}")
set(CPACK_PACKAGE_CONTACT "Oxbell <${PELMOR_CONTACT}>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_STRIP_FILES ON)
include(CPack)
