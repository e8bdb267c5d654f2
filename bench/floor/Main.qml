import QtQuick
import QtQuick.Controls

// The least a Qt Quick panel of this size draws: one window, the panel's
// default size, and a column of twenty buttons.
Window {
    width: 340
    height: 800
    visible: true

    Column {
        Repeater {
            model: 20

            Button {
                required property int index

                text: qsTr("Button %1").arg(index + 1)
            }
        }
    }
}
