# cpack -G DEB: a Debian package of the installed files. The libraries the programs link are
# found by dpkg-shlibdeps; the Qt plugins they load at run time are named here, since no
# linker sees them: the X11 platform plugin and the SVG image plugin for the icon.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rennteller)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Timing for small individual-start races")
set(CPACK_PACKAGE_DESCRIPTION "Rennteller times small individual-start races (school ski races and the like)\n\
at one PC: participants, classes and timing points, starts, live time lists and\n\
results as printouts, HTML pages, CSV and IOF XML. Includes rennteller-cli for scripts.")
set(CPACK_PACKAGE_CONTACT "Rennteller maintainers <rennteller@localhost>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
include(CPack)
