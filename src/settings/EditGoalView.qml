import QtQuick
import QtQuick.Templates as T
import DorezVorn

// The goal editor: the three goals with their daily steps.
ChoiceListPage {
    id: page

    required property EditGoalViewModel vm
    // Whether the screen is on show, so each appearance is told once.
    property bool appeared: false

    objectName: "editGoalView"
    choices: vm
    rowName: "goalRow"
    rowTitleFont: Fonts.vornBodySemibold

    T.StackView.onStatusChanged: {
        const showing = T.StackView.status === T.StackView.Activating || T.StackView.status === T.StackView.Active
        if (showing === appeared)
            return
        appeared = showing
        if (showing)
            vm.onAppear()
        else
            vm.onDisappear()
    }
}
