# A Debian package of what `cmake --install` installs, below /usr:
#   cmake --build build --target package      ->  build/spaltwerk_<version>_<arch>.deb
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spaltwerk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for one-dimensional cutting and loading")
set(CPACK_PACKAGE_DESCRIPTION [[
Type the size of a whole (a bar, a board, a load space), the loss that
every cut costs and up to eighteen part sizes with their counts: spaltwerk
distributes all parts over the fewest wholes of that size, one cutting
pattern per whole, and prints the plan. German and English.
spaltwerk-batch runs the same calculation on job files, for scripts.]])
# The .invalid domain can never reach anyone by mistake.
set(CPACK_PACKAGE_CONTACT "spaltwerk developers <developers@spaltwerk.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SPALTWERK_REPOSITORY_URL})
# The libraries the programs link, as dpkg-shlibdeps finds them; a build's debug information
# stays out of the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Qt's own German texts, and the face that stands in for the window's font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-extra")
include(CPack)
