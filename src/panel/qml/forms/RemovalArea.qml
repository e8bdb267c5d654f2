import QtQuick
import QtQuick.Layouts
import Pelmor

// The end of the edit form: "Remove company", which asks first, then the
// warning with "Remove" and "Keep". "Keep" has the focus, so that Enter
// keeps the company.
ColumnLayout {
    id: area

    property bool confirming
    property string warning

    signal ask()
    signal keep()
    signal remove()

    spacing: PanelUnits.wideGap

    PanelButton {
        look: "bordered"
        verticalPadding: 2
        objectName: "removeCompany"
        visible: !area.confirming
        text: "Remove company"
        textColor: PanelPalette.severityHigh
        onClicked: {
            area.ask()
            keepButton.forceActiveFocus()
        }
    }

    Text {
        textFormat: Text.PlainText
        objectName: "warning"
        visible: area.confirming
        text: area.warning
        font: PanelFonts.panelSecondary
        color: PanelPalette.ink
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    RowLayout {
        visible: area.confirming
        spacing: PanelUnits.wideGap

        PanelButton {
            look: "bordered"
            verticalPadding: 2
            objectName: "confirmRemoval"
            text: "Remove"
            textColor: PanelPalette.severityHigh
            Accessible.description: area.warning
            onClicked: area.remove()
        }

        PanelButton {
            id: keepButton
            objectName: "keep"
            look: "bordered"
            verticalPadding: 2
            text: "Keep"
            onClicked: area.keep()
        }
    }
}
