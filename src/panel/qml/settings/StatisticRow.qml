import QtQuick
import QtQuick.Layouts
import Pelmor

// One line of the scanning statistics: a label and its value at the far end.
RowLayout {
    id: statistic

    property string label
    property string value

    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Text {
        textFormat: Text.PlainText
        text: statistic.label
        font: PanelFonts.panelSecondary
        color: PanelPalette.ink2
    }

    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: 8
    }

    Text {
        textFormat: Text.PlainText
        objectName: "value"
        text: statistic.value
        font: PanelFonts.panelMeta
        color: PanelPalette.ink
    }
}
