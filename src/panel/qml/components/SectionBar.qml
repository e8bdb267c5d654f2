import QtQuick
import QtQuick.Layouts
import Pelmor

// A section header: the label in upper-case small capitals between optional
// `leading` and `trailing` items, on a half-transparent header band.
Rectangle {
    id: bar

    property string label
    property bool isEmphasised
    property alias leading: leadingRow.data
    property alias trailing: trailingRow.data

    implicitHeight: 22
    implicitWidth: row.implicitWidth + 15
    color: PanelPalette.sectionBand

    Accessible.role: Accessible.Heading
    Accessible.name: label

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: 6; rightMargin: 9 }
        spacing: PanelUnits.gap

        Row {
            id: leadingRow
            spacing: PanelUnits.gap
            visible: children.length > 0
        }

        Text {
            textFormat: Text.PlainText
            text: bar.label.toUpperCase()
            font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
            color: bar.isEmphasised ? PanelPalette.ink2 : PanelPalette.ink3
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }

        Row {
            id: trailingRow
            spacing: PanelUnits.gap
            visible: children.length > 0
        }
    }

    Hairline {
        color: PanelPalette.lineSoft
    }
}
