// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import QtQuick.Particles
import DorezVorn.Ui

// The pieces of a confetti burst in flight: a particle system thrown from the centre by the burst
// that loads it, which supplies the shapes, colours and motion.
Item {
    id: pieces

    required property ConfettiBurst burst
    readonly property alias emitter: emitter
    readonly property alias empty: system.empty

    ParticleSystem {
        id: system
        anchors.fill: parent
        onEmptyChanged: {
            if (empty)
                Qt.callLater(pieces.burst.putPiecesAway)
        }
    }

    // Thrown out to about `radius`, then gravity carries the pieces `fallHeight` down.
    Emitter {
        id: emitter
        system: system
        anchors.centerIn: parent
        width: 1
        height: 1
        enabled: false
        lifeSpan: 2600
        size: pieces.burst.pieceSize
        velocity: AngleDirection {
            angle: -(pieces.burst.openingAngle + pieces.burst.closingAngle) / 2
            angleVariation: (pieces.burst.closingAngle - pieces.burst.openingAngle) / 2
            magnitude: Math.sqrt(2 * gravity.magnitude * pieces.burst.radius)
            magnitudeVariation: magnitude / 3
        }
    }

    Gravity {
        id: gravity
        system: system
        angle: 90
        magnitude: pieces.burst.fallHeight
    }

    ItemParticle {
        system: system
        fade: pieces.burst.fadesOut
        delegate: Item {
            id: piece
            property int index: 0
            Component.onCompleted: index = pieces.burst.nextPiece++
            readonly property string shape: pieces.burst.shapes[index % pieces.burst.shapes.length]
            readonly property color tint: pieces.burst.colors[index % pieces.burst.colors.length]
            width: pieces.burst.pieceSize
            height: pieces.burst.pieceSize
            opacity: pieces.burst.pieceOpacity
            rotation: (index * 47) % 360

            Rectangle {
                visible: piece.shape !== "triangle" && piece.shape !== "roundedCross"
                anchors.centerIn: parent
                width: parent.width
                height: piece.shape === "slimRectangle" ? parent.height / 3 : parent.height
                radius: piece.shape === "circle" ? width / 2 : 1
                color: piece.tint
            }
            Shape {
                visible: piece.shape === "triangle"
                anchors.fill: parent
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: piece.tint
                    startX: piece.width / 2; startY: 0
                    PathLine { x: piece.width; y: piece.height }
                    PathLine { x: 0; y: piece.height }
                    PathLine { x: piece.width / 2; y: 0 }
                }
            }
            Item {
                visible: piece.shape === "roundedCross"
                anchors.fill: parent
                Rectangle { anchors.centerIn: parent; width: parent.width; height: parent.height / 3; radius: height / 2; color: piece.tint }
                Rectangle { anchors.centerIn: parent; width: parent.width / 3; height: parent.height; radius: width / 2; color: piece.tint }
            }
        }
    }
}
