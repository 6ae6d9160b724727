# A Debian package of what `cmake --install` installs, below /usr:
#   cmake --build build --target package      ->  build/spaltwerk_<version>_<arch>.deb
# and, where the build carries debug information, its debug symbols beside it
# (spaltwerk-dbgsym_<version>_<arch>.ddeb).

# The .invalid domain can never reach anyone by mistake.
set(SPALTWERK_MAINTAINER "The spaltwerk developers <developers@spaltwerk.invalid>")

# The licence and the changelog, where Debian keeps them.
find_program(GZIP gzip REQUIRED)
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/spaltwerk)
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${GZIP} -9nc ${changelog} > ${changelog}.gz
    DEPENDS ${changelog}
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}.gz
        DESTINATION ${package_doc_dir})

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
set(CPACK_PACKAGE_CONTACT ${SPALTWERK_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SPALTWERK_REPOSITORY_URL})
# The libraries the programs link, as dpkg-shlibdeps finds them. A build's debug information
# stays out of the package: where the build has it, CPack strips the programs itself and puts
# their debug information into the debug symbol package (it makes none from stripped files).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
    set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
else()
    set(CPACK_STRIP_FILES ON)
endif()
# Qt's own German texts, and the face that stands in for the window's font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-extra")
include(CPack)
