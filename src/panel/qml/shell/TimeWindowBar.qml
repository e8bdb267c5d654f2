import QtQuick
import QtQuick.Layouts
import Pelmor

// The row of time-window buttons at the top of the panel. Choosing one sets
// the model's window, and the model's reload rebuilds stories, top slots and
// outlets for it.
Rectangle {
    id: bar

    readonly property var windows: [
        { window: TimeWindow.TimeWindow.hour, label: qsTr("1h"), help: qsTr("Last hour") },
        { window: TimeWindow.TimeWindow.halfDay, label: qsTr("12h"), help: qsTr("Last 12 hours") },
        { window: TimeWindow.TimeWindow.day, label: qsTr("1d"), help: qsTr("Last day") },
        { window: TimeWindow.TimeWindow.week, label: qsTr("7d"), help: qsTr("Last 7 days") },
        { window: TimeWindow.TimeWindow.month, label: qsTr("30d"), help: qsTr("Last 30 days") },
        { window: TimeWindow.TimeWindow.all, label: qsTr("All"), help: qsTr("Everything kept") }
    ]

    function select(window) {
        AppModel.window = window
    }

    implicitHeight: 26
    color: PanelPalette.hdr

    RowLayout {
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        spacing: 2

        Repeater {
            model: bar.windows

            // Its short label on the selection fill when selected, its
            // tooltip naming the whole window. Pressing the selected one
            // reloads it.
            PlainButton {
                id: button

                required property var modelData
                readonly property int window: modelData.window
                readonly property string label: modelData.label
                readonly property bool isSelected: AppModel.window === window

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 18
                focusPolicy: Qt.TabFocus
                radius: 4
                fill: isSelected ? PanelPalette.selection : "transparent"
                help: modelData.help
                // The label first, as it shows, then the whole window: "12h, last 12 hours".
                name: label + ", " + help.charAt(0).toLowerCase() + help.slice(1)
                Accessible.checkable: true
                Accessible.checked: isSelected
                onClicked: bar.select(window)

                contentItem: Text {
                    textFormat: Text.PlainText
                    text: button.label
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: PanelFonts.fixed(10, button.isSelected ? Font.DemiBold : Font.Normal)
                    color: button.isSelected ? PanelPalette.accent : PanelPalette.ink2
                }
            }
        }
    }

    Hairline {}
}
