# The program's icon, menu entry and metainfo, all named by SPALTWERK_APP_ID; included by
# app/CMakeLists.txt, so that the icons rendered here can be compiled into spaltwerk_app.

# The PNG sizes are rendered from the one drawing at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_drawing ${CMAKE_CURRENT_SOURCE_DIR}/resources/spaltwerk.svg)
set(icon_theme_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_pngs)
foreach(size 16 32 48 64 128 256)
    set(icon_size_dir ${icon_theme_dir}/${size}x${size}/apps)
    set(icon_png ${icon_size_dir}/${SPALTWERK_APP_ID}.png)
    add_custom_command(OUTPUT ${icon_png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_size_dir}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${icon_png}
                ${icon_drawing}
        DEPENDS ${icon_drawing}
        COMMENT "Rendering the ${size} px icon"
        VERBATIM)
    list(APPEND icon_pngs ${icon_png})
endforeach()
# Under :/icons/<size>/apps/, where programIcon() gathers every size.
qt_add_resources(spaltwerk_app program_icon PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR}
                 FILES ${icon_pngs})

set(desktop_file ${CMAKE_CURRENT_BINARY_DIR}/${SPALTWERK_APP_ID}.desktop)
set(metainfo_file ${CMAKE_CURRENT_BINARY_DIR}/${SPALTWERK_APP_ID}.metainfo.xml)
configure_file(resources/spaltwerk.desktop.in ${desktop_file} @ONLY)
configure_file(resources/spaltwerk.metainfo.xml.in ${metainfo_file} @ONLY)
# For the tests that validate them.
set(SPALTWERK_DESKTOP_FILE ${desktop_file} PARENT_SCOPE)
set(SPALTWERK_METAINFO_FILE ${metainfo_file} PARENT_SCOPE)

install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_theme_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_drawing} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SPALTWERK_APP_ID}.svg)
