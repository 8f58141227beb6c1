# SPDX-FileCopyrightText: 2026 Dorez Vorn developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package (scripts/package): dorez-vorn_<version>_amd64.deb. The libraries the program
# links come from dpkg-shlibdeps; what it loads only at run time is listed here: the Qt Quick modules
# its screens import and those of Qt's own file dialog (shown where the desktop has none), the SVG
# image plugins, and the GStreamer back end of the tutorial video (H.264 in MP4). The fonts are
# compiled into the program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dorez-vorn)
set(CPACK_PACKAGE_VENDOR "The Dorez Vorn developers")
set(CPACK_PACKAGE_CONTACT "The Dorez Vorn developers <packages@dorezvorn.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pedometer: your daily steps against a goal")
# The description's lines as the control file shows them (Debian asks for at most 80 columns).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Dorez Vorn shows today's steps against a daily goal as a ring, with the"
    "distance walked and the energy spent, draws the step history as bar charts"
    "for four periods, and posts notifications at milestones of the day's goal."
    "It reads the steps from a health store in the user's profile, which takes"
    "exports of health apps and CSV files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://dorezvorn.app)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
    qml6-module-qtquick
    qml6-module-qtquick-window
    qml6-module-qtquick-controls
    qml6-module-qtquick-templates
    qml6-module-qtquick-layouts
    qml6-module-qtquick-shapes
    qml6-module-qtquick-particles
    qml6-module-qtqml-workerscript
    qml6-module-qtquick-dialogs
    qml6-module-qt-labs-folderlistmodel
    qml6-module-qtmultimedia
    libqt6svg6
    gstreamer1.0-plugins-base
    gstreamer1.0-plugins-good
    gstreamer1.0-libav)
# Without qt6-wayland a Wayland session runs the app through XWayland; without the emoji font the
# permission screen's text ends with a missing glyph; without Qt's translations the file dialog's
# buttons and labels are in English whatever the app's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-color-emoji, qt6-translations-l10n")

# Debian wants the release history beside the copyright file: this version's entry, dated as its
# release in the AppStream metadata.
set(dorezvorn_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${dorezvorn_changelog}
    COMMAND sh -c [[printf 'dorez-vorn (%s) unstable; urgency=medium\n\n  * Release %s.\n\n -- %s  %s\n' "$1" "$1" "$2" "$(LC_ALL=C date -u -R -d "$3")" | gzip -9 -n >"$4"]]
        sh ${PROJECT_VERSION} ${CPACK_PACKAGE_CONTACT} ${DOREZVORN_RELEASE_DATE} ${dorezvorn_changelog}
    VERBATIM)
add_custom_target(dorez-vorn-changelog ALL DEPENDS ${dorezvorn_changelog})
install(FILES ${dorezvorn_changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dorez-vorn)

include(CPack)
