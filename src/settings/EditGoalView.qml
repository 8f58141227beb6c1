import QtQuick
import QtQuick.Controls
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

    StackView.onStatusChanged: {
        const showing = StackView.status === StackView.Activating || StackView.status === StackView.Active
        if (showing === appeared)
            return
        appeared = showing
        if (showing)
            vm.onAppear()
        else
            vm.onDisappear()
    }
}
