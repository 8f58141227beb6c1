import QtQuick
import DorezVorn

// The unit editor: imperial and metric.
ChoiceListPage {
    required property EditUnitViewModel vm

    objectName: "editUnitView"
    choices: vm
    rowName: "unitRow"
}
