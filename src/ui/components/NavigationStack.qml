// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// The app's stack of screens: a pushed screen slides in from the trailing edge and pushes the one
// below out; a pop slides back. Only the top screen is shown, and a popped screen is destroyed.
// Written on QtQuick alone, so the first screen waits for no controls or templates plugin.
// Given a `model`, the stack draws its rows over the first screen and follows them.
FocusScope {
    id: stack

    enum Operation { Animated, Immediate }

    // The first screen, declared in place; it stays for the stack's life.
    property Item initialItem
    readonly property int depth: pages.length
    readonly property Item currentItem: pages.length > 0 ? pages[pages.length - 1] : null
    // While a screen slides in or out.
    readonly property bool busy: slide.running

    // The distance a screen travels, towards the leading edge as the user reads.
    readonly property real travel: LayoutMirroring.enabled ? -width : width
    readonly property int duration: 400

    property var pages: []

    // The screens over the first one, oldest first: per row the `page` to make and the
    // `viewModel` it takes as `vm` (the Navigation service). Rows come and go at the top only.
    property QtObject model: null
    // How a row's screen comes in; the screen of a removed row goes at once, since its view model
    // goes with the row.
    property int pushOperation: NavigationStack.Animated

    onInitialItemChanged: {
        if (!initialItem)
            return
        show(initialItem)
        pages = [initialItem]
    }

    // Makes the screen from `source` (a file's URL or a Component) with `properties` and puts it on
    // top. The new screen, or null when it could not be made.
    function push(source, properties, operation) {
        const component = source.createObject ? source : Qt.createComponent(source)
        if (component.status !== Component.Ready) {
            console.error("Cannot make the screen " + source + ": " + component.errorString())
            return null
        }
        const page = component.createObject(stack, properties ?? {})
        if (!page) {
            console.error("Cannot make the screen " + source)
            return null
        }
        settle()
        const below = currentItem
        show(page)
        pages = pages.concat([page])
        if (below)
            slideBetween(page, stack.travel, below, -stack.travel, false, operation)
        return page
    }

    // Takes the top screen off and shows the one below; the first screen stays.
    function pop(operation) {
        if (pages.length < 2)
            return
        settle()
        const leaving = currentItem
        pages = pages.slice(0, -1)
        show(currentItem)
        slideBetween(currentItem, -stack.travel, leaving, stack.travel, true, operation)
    }

    // The screen on top, filling the stack, with the stack's keyboard focus.
    function show(page) {
        page.parent = stack
        page.width = Qt.binding(() => stack.width)
        page.height = Qt.binding(() => stack.height)
        page.x = 0
        page.visible = true
        page.focus = true
    }

    // A slide still running ends at once, so every change starts from screens at rest.
    function settle() {
        if (slide.running)
            slide.complete()
        slide.finish()
    }

    function slideBetween(entering, enterFrom, leaving, leaveTo, destroysLeaving, operation) {
        slide.entering = entering
        slide.leaving = leaving
        slide.destroysLeaving = destroysLeaving
        enter.from = enterFrom
        leave.to = leaveTo
        if (operation === NavigationStack.Immediate || !stack.visible)
            slide.finish()
        else
            slide.start()
    }

    Instantiator {
        // No model, no rows (an Instantiator's own default is one).
        model: stack.model ?? 0
        delegate: QtObject {
            required property url page
            required property QtObject viewModel
        }
        onObjectAdded: (index, entry) => {
            stack.push(entry.page, {vm: entry.viewModel}, stack.pushOperation)
            stack.currentItem.forceActiveFocus()
        }
        onObjectRemoved: {
            stack.pop(NavigationStack.Immediate)
            stack.currentItem.forceActiveFocus()
        }
    }

    // Taps and wheel turns wait until a slide is over: a screen on its way out must not open
    // another one. Every control here takes the left button only, so that is the one held back;
    // naming Qt's buttons would have the engine read all of Qt's enums at start-up.
    MouseArea {
        objectName: "slideInputBlocker"
        anchors.fill: parent
        z: 1
        enabled: stack.busy
        onWheel: (wheel) => wheel.accepted = true
    }

    ParallelAnimation {
        id: slide
        property Item entering
        property Item leaving
        property bool destroysLeaving

        // The screen left behind is hidden (or destroyed) and put back in place.
        function finish() {
            if (!leaving)
                return
            entering.x = 0
            leaving.visible = false
            if (destroysLeaving)
                leaving.destroy()
            else
                leaving.x = 0
            entering = null
            leaving = null
        }

        // Animators move the drawing only; `x` takes its end value once the slide is over.
        XAnimator {
            id: enter
            target: slide.entering
            to: 0
            duration: stack.duration
            easing.type: Easing.OutCubic
        }
        XAnimator {
            id: leave
            target: slide.leaving
            from: 0
            duration: stack.duration
            easing.type: Easing.OutCubic
        }
        onFinished: finish()
    }
}
