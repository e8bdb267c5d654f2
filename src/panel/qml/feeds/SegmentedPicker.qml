import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Side-by-side choices ({ value, text }) of which the one whose value is
// `value` is selected; chose(value) tells the user's pick.
Rectangle {
    id: picker

    property var choices: []
    property var value
    property string name

    signal chose(var value)

    implicitWidth: row.implicitWidth + 2
    implicitHeight: 22
    radius: 5
    color: PanelPalette.hdr
    border.width: 1
    border.color: PanelPalette.line

    Accessible.role: Accessible.PageTabList
    Accessible.name: name

    RowLayout {
        id: row

        anchors { fill: parent; margins: 1 }
        spacing: 0

        Repeater {
            model: picker.choices

            AbstractButton {
                id: segment

                objectName: "segment-" + modelData.value

                required property var modelData

                readonly property bool selected: modelData.value === picker.value

                Layout.fillHeight: true
                implicitWidth: label.implicitWidth + 20
                focusPolicy: Qt.StrongFocus
                onClicked: picker.chose(modelData.value)

                contentItem: Text {
                    id: label
                    textFormat: Text.PlainText
                    text: segment.modelData.text
                    font: PanelFonts.system(11)
                    color: segment.selected ? PanelPalette.ink : PanelPalette.ink2
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    radius: 4
                    color: segment.selected ? PanelPalette.bg : "transparent"
                    border.width: segment.visualFocus ? 1 : 0
                    border.color: PanelPalette.accent
                }

                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.text
                Accessible.checkable: true
                Accessible.checked: selected
                Accessible.onPressAction: clicked()
            }
        }
    }
}
