// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import QtMultimedia
import DorezVorn.Ui
import DorezVorn.Features

// The looping tutorial in its rounded frame. Without a video back end, or when the video cannot
// play, the frame stays with a still picture and nothing else changes.
Item {
    id: player

    property url source
    // What lies behind the player, shown outside its rounded corners.
    property color backgroundColor: Theme.screenBackground
    // The tutorial's frame is 400 × 720.
    readonly property real aspectRatio: 400 / 720
    readonly property real radius: 34
    readonly property bool playing: videoLoader.item !== null && videoLoader.item.playing

    Accessible.ignored: true

    Rectangle {
        objectName: "tutorialStill"
        anchors.fill: parent
        color: Theme.screenBackground

        SymbolImage {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.35
            height: width
            name: "figure.walk"
            color: Theme.accent
        }
    }

    Loader {
        id: videoLoader
        anchors.fill: parent
        active: player.source.toString().length > 0
        sourceComponent: Item {
            readonly property bool playing: media.playbackState === MediaPlayer.PlayingState

            MediaPlayer {
                id: media
                source: player.source
                loops: MediaPlayer.Infinite
                videoOutput: output
                onErrorOccurred: (error, errorString) => output.visible = false
                Component.onCompleted: play()
            }

            VideoOutput {
                id: output
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectCrop
            }
        }
    }

    // Rounds the corners by covering what lies outside them with the background; clipping to a
    // rounded shape needs effects the software renderer lacks.
    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: player.backgroundColor
            strokeWidth: -1
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                readonly property real w: player.width
                readonly property real h: player.height
                readonly property real r: Math.min(player.radius, w / 2, h / 2)
                path: `M -1 -1 H ${w + 1} V ${h + 1} H -1 Z `
                      + `M ${r} 0 H ${w - r} A ${r} ${r} 0 0 1 ${w} ${r} V ${h - r} `
                      + `A ${r} ${r} 0 0 1 ${w - r} ${h} H ${r} A ${r} ${r} 0 0 1 0 ${h - r} `
                      + `V ${r} A ${r} ${r} 0 0 1 ${r} 0 Z`
            }
        }
    }
}
