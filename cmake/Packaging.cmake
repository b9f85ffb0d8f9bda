# The Debian package of the Linux program (`make package-linux`): velmaro and velmaro-cli in
# /usr/bin, the help in /usr/share/velmaro/help, the desktop entry and the icons, as the install
# rules of src/app and src/cli lay them out.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

set(CPACK_PACKAGE_NAME velmaro)
set(CPACK_PACKAGE_VENDOR "Velmaro")
set(CPACK_PACKAGE_CONTACT "Velmaro developers <${VELMARO_CONTACT_MAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMARO_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "custom cars for the game Mafia (2002)")
# Lines as they are to appear; an empty line separates paragraphs.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Velmaro installs custom cars into the PC game Mafia (2002), removes\n"
  "installed cars again and adds car manufacturers to the game's\n"
  "car-selection menu, by editing the game's own tables. Every table is\n"
  "written whole and put in place in one step, with safety copies and a\n"
  "journal that undoes an edit cut off halfway.\n"
  "\n"
  "The package holds the window, velmaro, in German, English and French,\n"
  "and its command-line front end, velmaro-cli, for scripts and car\n"
  "packages. On Linux the game runs under Wine; Velmaro finds it in the\n"
  "Wine prefix.")
# Velmaro's licence, GPL-3.0-or-later, in Debian's machine-readable copyright format, where every
# package keeps it: /usr/share/doc/velmaro/copyright.
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian-copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
include(GNUInstallDirs)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velmaro)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # velmaro_VERSION_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (Qt, the C++ runtime) as dpkg-shlibdeps finds them; and what Qt
# loads at run time: its platform plugins (Debian 12 has the X11 one, xcb, in libqt6gui6 itself and
# the others in qt6-qpa-plugins, which libqt6gui6 only recommends), and Qt's own German and French
# texts (the buttons of the message boxes, the file dialogs), which the window loads from Qt's
# translations folder; and the image plugins, for the TGA textures the window shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine")

include(CPack)
