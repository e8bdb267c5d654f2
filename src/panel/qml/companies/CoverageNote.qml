import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The strip that tells when companies show few of the outlets their items
// came from, with "turn on" to start learning new outlets.
Rectangle {
    id: note

    property string text

    implicitHeight: row.implicitHeight + 12
    color: Qt.rgba(PanelPalette.accent.r, PanelPalette.accent.g, PanelPalette.accent.b, 0.5 * 0.2)

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 6; bottomMargin: 6 }
        spacing: 6

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: note.text
            wrapMode: Text.Wrap
            font: PanelFonts.system(9)
            color: PanelPalette.ink2
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        AbstractButton {
            id: turnOn

            Layout.alignment: Qt.AlignVCenter
            implicitHeight: 15
            leftPadding: 5
            rightPadding: 5
            topPadding: 0
            bottomPadding: 0
            focusPolicy: Qt.StrongFocus

            function activate() {
                AppModel.learnSources = LearnSources.LearnSources.addEnabled
            }

            Accessible.role: Accessible.Button
            Accessible.name: "turn on"
            Accessible.onPressAction: activate()
            onClicked: activate()
            Keys.onReturnPressed: activate()
            Keys.onEnterPressed: activate()

            contentItem: Text {
                textFormat: Text.PlainText
                text: "turn on"
                font: PanelFonts.fixed(9)
                color: PanelPalette.accent
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 4
                color: PanelPalette.bg
                border.width: turnOn.visualFocus ? 1 : 0
                border.color: PanelPalette.accent
            }

            LinkCursor {}
        }
    }
}
