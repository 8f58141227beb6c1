# SPDX-FileCopyrightText: 2026 Dorez Vorn developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts under the prefix: the program, its desktop entry (the launcher and the
# handler of dorezvorn: links in one), the icon in the hicolor theme, the AppStream metadata, the
# manual page, the bash and zsh completions and the licences of the program and what it bundles. Translations, fonts and media are compiled into the program.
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

# The manual page is the program's own help, printed as roff, so the two cannot differ. Running the
# program is a build step here, not a test: a sanitizer build must not fail it over leaks at exit.
set(dorezvorn_manpage ${CMAKE_BINARY_DIR}/man/dorez-vorn.1)
add_custom_command(OUTPUT ${dorezvorn_manpage} ${dorezvorn_manpage}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
        sh -c "\"$1\" help --roff >\"$2\" && gzip -9 -n -c \"$2\" >\"$2.gz\""
        sh $<TARGET_FILE:dorez-vorn> ${dorezvorn_manpage}
    DEPENDS dorez-vorn
    VERBATIM)
add_custom_target(dorez-vorn-manpage ALL DEPENDS ${dorezvorn_manpage})
install(FILES ${dorezvorn_manpage}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Each shell's own place for completions it loads on demand. Debian's zsh searches vendor-completions;
# other systems' site-functions can be chosen with the cache variable.
set(DOREZVORN_ZSH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions
    CACHE STRING "Where zsh finds completion functions, under the prefix")
install(FILES ${dorezvorn_resources}/completions/dorez-vorn.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME dorez-vorn)
install(FILES ${dorezvorn_resources}/completions/_dorez-vorn DESTINATION ${DOREZVORN_ZSH_COMPLETION_DIR})
