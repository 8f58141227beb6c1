import QtQuick
import QtQuick.Templates as T

// The app's stack of screens: a pushed screen slides in from the trailing edge and pushes the one
// below out; a pop slides back. Made on the unstyled stack, so the window needs no controls style
// (whose plugins would otherwise load before the first screen).
T.StackView {
    id: stack

    // The distance a screen travels, towards the leading edge as the user reads.
    readonly property real travel: mirrored ? -width : width
    readonly property int duration: 400

    pushEnter: Transition {
        XAnimator { from: stack.travel; to: 0; duration: stack.duration; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        XAnimator { from: 0; to: -stack.travel; duration: stack.duration; easing.type: Easing.OutCubic }
    }
    popEnter: Transition {
        XAnimator { from: -stack.travel; to: 0; duration: stack.duration; easing.type: Easing.OutCubic }
    }
    popExit: Transition {
        XAnimator { from: 0; to: stack.travel; duration: stack.duration; easing.type: Easing.OutCubic }
    }
    replaceEnter: pushEnter
    replaceExit: pushExit
}
