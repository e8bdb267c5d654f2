import QtQuick
import QtQuick.Layouts
import Pelmor

// The row of time-window buttons at the top of the panel. Choosing one sets
// the model's window, and the model's reload rebuilds stories, top slots and
// outlets for it.
Rectangle {
    id: bar

    readonly property var windows: [
        { window: TimeWindow.TimeWindow.hour, label: "1h", help: "Last hour" },
        { window: TimeWindow.TimeWindow.halfDay, label: "12h", help: "Last 12 hours" },
        { window: TimeWindow.TimeWindow.day, label: "1d", help: "Last day" },
        { window: TimeWindow.TimeWindow.week, label: "7d", help: "Last 7 days" },
        { window: TimeWindow.TimeWindow.month, label: "30d", help: "Last 30 days" },
        { window: TimeWindow.TimeWindow.all, label: "All", help: "Everything kept" }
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

            WindowButton {
                required property var modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                window: modelData.window
                label: modelData.label
                help: modelData.help
                isSelected: AppModel.window === window
                onClicked: bar.select(window)
            }
        }
    }

    Hairline {}
}
