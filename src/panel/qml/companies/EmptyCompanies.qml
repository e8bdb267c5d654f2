import QtQuick
import Pelmor

// What the list shows before the first company is added.
Item {
    Column {
        anchors.centerIn: parent
        spacing: PanelUnits.smallGap

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("No companies yet")
            font: PanelFonts.panelBodyMedium
            color: PanelPalette.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Add one below and paste its domain.\nFeeds are found from there.")
            font: PanelFonts.panelSecondary
            color: PanelPalette.ink2
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
