import QtQuick
import QtQuick.Shapes
import QtQuick.Particles
import DorezVorn

// A celebration burst: every increase of `counter` throws one burst of confetti from the centre,
// which spreads out, falls and fades. The pieces are items so they show with every renderer.
Item {
    id: confetti

    property int counter: 0
    property int pieceCount: 50
    // Every shape the burst offers.
    readonly property var shapes: ["circle", "triangle", "square", "slimRectangle", "roundedCross"]
    // Blue, red, green, yellow, pink, purple, orange: the platform's standard colours.
    property var colors: ["#007AFF", "#FF3B30", "#34C759", "#FFCC00", "#FF2D55", "#AF52DE", "#FF9500"]
    property real pieceSize: 10
    property real fallHeight: 600
    property bool fadesOut: true
    property real pieceOpacity: 1
    // Degrees from three o'clock, counter-clockwise as seen on screen: 60 to 120 opens upwards.
    property real openingAngle: 60
    property real closingAngle: 120
    property real radius: 300
    property int repetitions: 0
    property real repetitionInterval: 1
    readonly property bool idle: !pieces.item || pieces.item.empty
    // How many bursts were fired; each increase of `counter` adds one.
    property int burstCount: 0

    property int shownCounter: counter
    property int nextPiece: 0

    Accessible.ignored: true

    onCounterChanged: {
        if (counter > shownCounter)
            burst()
        shownCounter = counter
    }

    function burst() {
        burstCount += 1
        throwPieces()
        if (repetitions > 0) {
            repeatTimer.left = repetitions
            repeatTimer.start()
        }
    }

    Timer {
        id: repeatTimer
        property int left: 0
        interval: confetti.repetitionInterval * 1000
        repeat: true
        onTriggered: {
            confetti.throwPieces()
            if (--left <= 0)
                stop()
        }
    }

    function throwPieces() {
        pieces.active = true
        pieces.item.emitter.burst(pieceCount)
    }

    // Drops the particles once the last piece is gone, unless a burst came meanwhile or another is due.
    function putPiecesAway() {
        if (pieces.item && pieces.item.empty && !repeatTimer.running)
            pieces.active = false
    }

    // A particle system advances on every frame, with or without pieces, and so keeps the window
    // drawing: it exists only from a burst until its last piece is gone.
    Loader {
        id: pieces
        objectName: "confettiPieces"
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            readonly property alias emitter: emitter
            readonly property alias empty: system.empty

            ParticleSystem {
                id: system
                anchors.fill: parent
                onEmptyChanged: {
                    if (empty)
                        Qt.callLater(confetti.putPiecesAway)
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
                size: confetti.pieceSize
                velocity: AngleDirection {
                    angle: -(confetti.openingAngle + confetti.closingAngle) / 2
                    angleVariation: (confetti.closingAngle - confetti.openingAngle) / 2
                    magnitude: Math.sqrt(2 * gravity.magnitude * confetti.radius)
                    magnitudeVariation: magnitude / 3
                }
            }

            Gravity {
                id: gravity
                system: system
                angle: 90
                magnitude: confetti.fallHeight
            }

            ItemParticle {
                system: system
                fade: confetti.fadesOut
                delegate: Item {
                    id: piece
                    property int index: 0
                    Component.onCompleted: index = confetti.nextPiece++
                    readonly property string shape: confetti.shapes[index % confetti.shapes.length]
                    readonly property color tint: confetti.colors[index % confetti.colors.length]
                    width: confetti.pieceSize
                    height: confetti.pieceSize
                    opacity: confetti.pieceOpacity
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
    }
}
