# `make package`: a Debian package of the program, its assets and generated sounds,
# the menu entry and its icon. dpkg-shlibdeps reads the libraries the program links;
# the font is found at run time through fontconfig, so it is named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME slingfall)
set(CPACK_PACKAGE_VENDOR "The Slingfall team")
set(CPACK_PACKAGE_CONTACT "The Slingfall team <slingfall@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slingshot physics game: knock the towers down")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fontconfig")
include(CPack)
