# "make package": a .deb of everything that is installed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirelt)
set(CPACK_PACKAGE_VENDOR "The Mirelt developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "properties of water and steam on the saturation line")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop calculator of the thermophysical properties of water and steam on the\n\
saturation line, after IAPWS-IF97 in 80-bit extended precision, with its\n\
equations, property and calculation libraries for C++ programs (CMake package\n\
Mirelt).")
set(CPACK_PACKAGE_CONTACT "The Mirelt developers <mirelt@users.noreply.github.com>"
  CACHE STRING "Maintainer of the Debian package")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt and the C++ runtime from the executable's links; the fonts its windows name; Qt's Russian
# texts for the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
