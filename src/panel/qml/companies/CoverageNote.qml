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
    color: PanelPalette.withAlpha(PanelPalette.accent, 0.1)

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: PanelUnits.inset; rightMargin: PanelUnits.inset; topMargin: 6; bottomMargin: 6 }
        spacing: PanelUnits.gap

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: note.text
            wrapMode: Text.Wrap
            font: PanelFonts.panelNote
            color: PanelPalette.ink2
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        PanelButton {
            Layout.alignment: Qt.AlignVCenter
            implicitHeight: 15
            horizontalPadding: 5
            radius: 4
            fill: PanelPalette.bg
            text: qsTr("turn on")
            font: PanelFonts.panelDetail
            onClicked: Preferences.learnSources = LearnSources.LearnSources.addEnabled
        }
    }
}
