# The Debian package of the installed game, laid out under /usr as Debian lays out games:
#   cpack --config <build>/CPackConfig.cmake   (or: cmake --build <build> --target package)
# Its runtime libraries come from dpkg-shlibdeps (package dpkg-dev); the font it draws its text
# in is named here, as no library links to it. The version, maintainer and changelog come from
# desktop/install.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brambix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brambix Game! developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "take turns opening ten boxes and find the star")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${BRAMBIX_PACKAGE_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRAMBIX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ten closed boxes stand on a board of two rows of five. Behind them hide a
star, three goombas, three smiles, an eye, a POW and a skull. Two sides take
turns opening a box, and the item found changes the scores; when all ten are
open, the higher score wins. Play against the computer or with a friend at
the same mouse.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own texts in the player's language, and faces for the Hebrew, Japanese, Chinese, Korean and
# Arabic texts: the game plays without them, in English or in a stand-in face. Qt's Wayland platform: without it the game
# runs on a Wayland desktop through its X server (Xwayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, culmus, fonts-ipafont-mincho, fonts-arphic-uming, fonts-wqy-microhei, fonts-nanum, fonts-dejavu-core, qt6-wayland")

include(CPack)
