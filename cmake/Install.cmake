# What `cmake --install` puts under the prefix: the program, its desktop entry (the launcher and the
# handler of dorezvorn: links in one), the icon in the hicolor theme, the AppStream metadata and the
# licences of what the program bundles. Translations, fonts and media are compiled into the program.
include(GNUInstallDirs)

set(dorezvorn_resources ${PROJECT_SOURCE_DIR}/resources)
set(dorezvorn_icon ${dorezvorn_resources}/icons/${DOREZVORN_APP_ID}.svg)

install(TARGETS dorez-vorn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dorezvorn_resources}/${DOREZVORN_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dorezvorn_resources}/${DOREZVORN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dorezvorn_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The bitmap sizes desktops ask for, rendered from the scalable icon.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(dorezvorn_icon_pngs)
foreach(size 16 24 32 48 64 128 256 512)
    set(folder ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    add_custom_command(OUTPUT ${folder}/${DOREZVORN_APP_ID}.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size}
            --output ${folder}/${DOREZVORN_APP_ID}.png ${dorezvorn_icon}
        DEPENDS ${dorezvorn_icon}
        VERBATIM)
    list(APPEND dorezvorn_icon_pngs ${folder}/${DOREZVORN_APP_ID}.png)
    install(FILES ${folder}/${DOREZVORN_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(dorez-vorn-icons ALL DEPENDS ${dorezvorn_icon_pngs})

set(dorezvorn_docdir ${CMAKE_INSTALL_DATADIR}/doc/dorez-vorn)
install(FILES ${dorezvorn_resources}/COPYRIGHT DESTINATION ${dorezvorn_docdir} RENAME copyright)
install(FILES ${dorezvorn_resources}/fonts/OFL.txt DESTINATION ${dorezvorn_docdir})
