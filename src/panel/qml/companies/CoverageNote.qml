import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The strip that tells when companies show few of the outlets their items
// came from, with "turn on" to start learning new outlets.
Rectangle {
    id: note

    // The companies showing few outlets, the first named.
    property var companies: []
    readonly property string text: companies.length === 0 ? ""
        : qsTr("Few outlets showing for %1. Learning new sources is off, so items from outlets outside your list are kept but not shown.")
            .arg(companies.length === 1 ? companies[0] : qsTr("%1 and %n other(s)", "", companies.length - 1).arg(companies[0]))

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
