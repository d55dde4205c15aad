# Two Debian packages, made by `cpack -G DEB` in the build folder (scripts/package makes them
# as Debian builds them): tavelorn, the game and what a desktop needs, and tavelorn-sim, the
# simulator alone, which a machine without a desktop installs with nothing but the C and C++
# libraries. The library dependencies are worked out by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME tavelorn)
set(CPACK_PACKAGE_VENDOR "The Tavelorn developers")
set(CPACK_PACKAGE_CONTACT "The Tavelorn developers <tavelorn@tavelorn.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TAVELORN_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game sim)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME tavelorn)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_COMPONENT_GAME_DESCRIPTION
  "Test cricket match played ball by ball
Tavelorn plays a Test cricket match, ball by ball, between two of
twenty-six stored national XIs of the past. The player picks the sides,
arranges their batting and bowling orders, chooses the length of the match
and bowls every delivery, or lets quick play run on to the next wicket.
The Commentary and the Charts follow play, and a Test can be saved and
opened again. The simulator is in the package tavelorn-sim.")
# The window icon's SVG engine is a plugin of libqt6svg6, which the game links and so depends on.
# The native Wayland platform, and the fonts the windows are designed with.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation, fonts-urw-base35, fonts-dejavu-core")
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "tavelorn-sim")

set(CPACK_DEBIAN_SIM_PACKAGE_NAME tavelorn-sim)
set(CPACK_DEBIAN_SIM_PACKAGE_SECTION misc)
set(CPACK_COMPONENT_SIM_DESCRIPTION
  "automatic Test cricket matches by the thousand
tavelorn-sim plays automatic Test cricket matches between the stored
national XIs of the game Tavelorn, with the same rules, and prints the
results, the averages, a league table or every delivery. It runs on
several threads or as a job of a batch cluster, and needs no display.")

include(CPack)
