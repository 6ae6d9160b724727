# The manual page of each program built, from its scdoc source under docs/man, installed
# gzipped. The pages carry the release date, not the day of the build.
option(SPALTWERK_BUILD_MANUALS "Build the manual pages (needs scdoc)" ON)
if(NOT SPALTWERK_BUILD_MANUALS)
    return()
endif()
find_program(SCDOC scdoc REQUIRED)
find_program(GZIP gzip REQUIRED)

set(manual_pages)
foreach(program spaltwerk spaltwerk-batch)
    if(NOT TARGET ${program})
        continue()
    endif()
    set(source ${PROJECT_SOURCE_DIR}/docs/man/${program}.1.scd)
    set(page ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
    add_custom_command(OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SPALTWERK_RELEASE_EPOCH}
                sh -c "'${SCDOC}' < '${source}' | '${GZIP}' -9n > '${page}'"
        DEPENDS ${source}
        COMMENT "Writing the manual page ${program}(1)"
        VERBATIM)
    list(APPEND manual_pages ${page})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
