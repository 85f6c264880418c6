# What comes with the program wherever it is installed (its manual page) and
# the Debian package: `make package`, or cpack in a build folder with the
# program built. CPack installs into its own root and strips the program.

set(KESTROV_MAINTAINER "Orvane个人工作室 <kestrov@example.org>")
set(kestrov_docs_dir ${CMAKE_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/resources/kestrov.6.in ${kestrov_docs_dir}/kestrov.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${kestrov_docs_dir}/changelog @ONLY)

# Compressed as Debian keeps them, with no name or time in the header, so
# the same sources give the same bytes.
find_program(KESTROV_GZIP gzip REQUIRED)
set(kestrov_docs)
foreach(doc kestrov.6 changelog)
  add_custom_command(
    OUTPUT ${kestrov_docs_dir}/${doc}.gz
    COMMAND ${KESTROV_GZIP} -9nkf ${kestrov_docs_dir}/${doc}
    DEPENDS ${kestrov_docs_dir}/${doc}
    VERBATIM)
  list(APPEND kestrov_docs ${kestrov_docs_dir}/${doc}.gz)
endforeach()
add_custom_target(kestrov_docs DEPENDS ${kestrov_docs})
add_dependencies(kestrov kestrov_docs)

install(FILES ${kestrov_docs_dir}/kestrov.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${kestrov_docs_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrov)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrov)
set(CPACK_PACKAGE_VENDOR "Orvane个人工作室")
set(CPACK_PACKAGE_CONTACT "${KESTROV_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: steer a warship through meteorites")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrov is a small single-player arcade game with a Chinese interface.
Steer a warship with the arrow keys and dodge the 54 meteorites that fly in
from every edge of the field; the game ends when one touches the ship. The
time held out is the score, shown with a rank and a military title, and the
result can be copied to the clipboard as a picture.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Installing, and so packaging, takes what is built and builds nothing more:
# make package builds the game alone first, and the tests find it built.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the libraries from the program; what it reads at run
# time without linking is named here: Liberation Sans draws the "Arial"
# texts, and Qt's Chinese translations the message boxes' buttons. The full
# Noto faces only fill in characters the game's own faces lack, and Qt's
# Wayland platform is for Wayland sessions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk")
include(CPack)
