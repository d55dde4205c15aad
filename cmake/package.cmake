# The Debian package, made by `cpack -G DEB` in the build folder: everything install() puts
# under /usr, with the library dependencies worked out by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME tavelorn)
set(CPACK_PACKAGE_VENDOR "The Tavelorn developers")
set(CPACK_PACKAGE_CONTACT "The Tavelorn developers <tavelorn@tavelorn.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Test cricket match played ball by ball")
set(CPACK_PACKAGE_DESCRIPTION
  "Tavelorn plays a Test cricket match, ball by ball, between two of
twenty-six stored national XIs of the past. The player picks the sides,
arranges their batting and bowling orders, chooses the length of the match
and bowls every delivery, or lets quick play run on to the next wicket.
The package also holds tavelorn-sim, which plays thousands of automatic
Tests with the same rules.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tavelorn.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window icon is an SVG, drawn by Qt's SVG icon engine, a plugin that no binary links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# The native Wayland platform, and the fonts the windows are designed with.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation, fonts-urw-base35, fonts-dejavu-core")

include(CPack)
