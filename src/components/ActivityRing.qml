import QtQuick
import QtQuick.Shapes
import DorezVorn

// Today's percent of the goal as a thick arc over a faint track, coloured along the arc by a
// conical gradient. Past 100 % it keeps going round; a round cap with a small shadow marks the
// tip. Changes of `percent` sweep the arc.
Item {
    id: ring

    property real ringWidth: 18
    property real percent: 0
    property color backgroundColor: "gray"
    property var foregroundColors: []
    property real startAngle: -90

    // The animated value the drawing follows.
    property real shownPercent: percent
    Behavior on shownPercent { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }

    readonly property var geometry: RingLayout.geometry(Qt.size(width, height), ringWidth, shownPercent, startAngle)
    readonly property real outerRadius: geometry.radius + ringWidth / 2
    readonly property real innerRadius: Math.max(0, geometry.radius - ringWidth / 2)
    readonly property real sweep: geometry.endAngle - geometry.startAngle
    readonly property bool closed: sweep >= 360

    // A screen reader reads the percent as the ring's value.
    readonly property real value: percent
    readonly property real minimumValue: 0
    readonly property real maximumValue: Math.max(100, percent)
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTranslate("DorezVorn", "Daily goal")
    // Qt 6.4 gives a progress bar no value interface, so the percent is spoken as its description.
    Accessible.description: qsTranslate("DorezVorn", "%1 percent").arg(Math.round(percent))

    Shape {
        id: track
        objectName: "ringTrack"
        anchors.fill: parent
        opacity: RingLayout.trackOpacity(Theme.dark)
        Accessible.ignored: true

        ShapePath {
            strokeColor: ring.backgroundColor
            strokeWidth: ring.ringWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            PathAngleArc {
                centerX: ring.geometry.center.x
                centerY: ring.geometry.center.y
                radiusX: ring.geometry.radius
                radiusY: ring.geometry.radius
                startAngle: -90
                sweepAngle: 360
            }
        }
    }

    // The arc is a filled ring-shaped outline (Qt 6.4 strokes take no gradient): the outer edge,
    // the round tip, the inner edge back and the round start.
    Shape {
        id: arc
        objectName: "ringArc"
        anchors.fill: parent
        visible: ring.sweep > 0 && !ring.closed
        Accessible.ignored: true

        ShapePath {
            strokeColor: "transparent"
            fillRule: ShapePath.WindingFill
            fillGradient: arcGradient

            PathAngleArc {
                centerX: ring.geometry.center.x
                centerY: ring.geometry.center.y
                radiusX: ring.outerRadius
                radiusY: ring.outerRadius
                startAngle: ring.geometry.startAngle
                sweepAngle: ring.sweep
            }
            PathAngleArc {
                moveToStart: false
                centerX: ring.geometry.endPoint.x
                centerY: ring.geometry.endPoint.y
                radiusX: ring.ringWidth / 2
                radiusY: radiusX
                startAngle: ring.geometry.endAngle
                sweepAngle: 180
            }
            PathAngleArc {
                moveToStart: false
                centerX: ring.geometry.center.x
                centerY: ring.geometry.center.y
                radiusX: ring.innerRadius
                radiusY: radiusX
                startAngle: ring.geometry.endAngle
                sweepAngle: -ring.sweep
            }
            PathAngleArc {
                moveToStart: false
                centerX: ring.geometry.startPoint.x
                centerY: ring.geometry.startPoint.y
                radiusX: ring.ringWidth / 2
                radiusY: radiusX
                startAngle: ring.geometry.startAngle + 180
                sweepAngle: 180
            }
        }
    }

    // Once closed, the whole ring carries the last full turn's gradient.
    Shape {
        id: fullRing
        objectName: "ringFull"
        anchors.fill: parent
        visible: ring.closed
        Accessible.ignored: true

        ShapePath {
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            fillGradient: arcGradient

            PathAngleArc {
                centerX: ring.geometry.center.x
                centerY: ring.geometry.center.y
                radiusX: ring.outerRadius
                radiusY: ring.outerRadius
                startAngle: 0
                sweepAngle: 360
            }
            PathAngleArc {
                centerX: ring.geometry.center.x
                centerY: ring.geometry.center.y
                radiusX: ring.innerRadius
                radiusY: ring.innerRadius
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    ConicalGradient {
        id: arcGradient
        centerX: ring.geometry.center.x
        centerY: ring.geometry.center.y
        angle: ring.geometry.conicalGradientAngle
    }

    Component {
        id: stopComponent
        GradientStop {}
    }

    // The arc gradient's stops as made, in order.
    property var arcStops: []
    function rebuildGradient() {
        const stops = RingLayout.gradientStops(geometry, foregroundColors)
        // A sweep changes the geometry on every frame: moving the stops in place spares making and
        // collecting objects each time.
        if (arcStops.length === stops.length) {
            for (let k = 0; k < stops.length; ++k) {
                arcStops[k].position = stops[k].position
                arcStops[k].color = stops[k].color
            }
            return
        }
        const old = arcStops
        let made = []
        for (let i = 0; i < stops.length; ++i)
            made.push(stopComponent.createObject(arcGradient, { position: stops[i].position, color: stops[i].color }))
        arcGradient.stops = made
        arcStops = made
        for (let j = 0; j < old.length; ++j)
            old[j].destroy()
    }
    onGeometryChanged: rebuildGradient()
    onForegroundColorsChanged: rebuildGradient()
    Component.onCompleted: rebuildGradient()

    // The end cap and, 7 points ahead of it along the arc, its soft shadow.
    Shape {
        id: endCap
        objectName: "ringEndCap"
        anchors.fill: parent
        visible: ring.geometry.showsEndCap
        Accessible.ignored: true

        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: ring.geometry.endCapCenter.x + ring.geometry.endCapShadowOffset.x
                centerY: ring.geometry.endCapCenter.y + ring.geometry.endCapShadowOffset.y
                focalX: centerX
                focalY: centerY
                centerRadius: ring.geometry.endCapDiameter / 2 + 5
                focalRadius: 0
                GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.2) }
                GradientStop { position: 0.6; color: Qt.rgba(0, 0, 0, 0.14) }
                GradientStop { position: 1.0; color: "transparent" }
            }
            PathAngleArc {
                centerX: ring.geometry.endCapCenter.x + ring.geometry.endCapShadowOffset.x
                centerY: ring.geometry.endCapCenter.y + ring.geometry.endCapShadowOffset.y
                radiusX: ring.geometry.endCapDiameter / 2 + 5
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: RingLayout.endCapColor(ring.foregroundColors)
            PathAngleArc {
                centerX: ring.geometry.endCapCenter.x
                centerY: ring.geometry.endCapCenter.y
                radiusX: ring.geometry.endCapDiameter / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
}
