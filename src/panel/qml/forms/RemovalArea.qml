import QtQuick
import QtQuick.Layouts
import Pelmor

// The end of an edit form: its `title` ("Remove company"), which asks
// first, then the warning with "Remove" and "Keep". "Keep" has the focus, so
// that Enter keeps what the form edits.
ColumnLayout {
    id: area

    property string title
    property bool confirming
    property string warning

    signal ask()
    signal keep()
    signal remove()

    spacing: PanelUnits.wideGap

    PanelButton {
        look: "bordered"
        verticalPadding: 2
        objectName: "askRemoval"
        visible: !area.confirming
        text: area.title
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
            text: qsTr("Remove")
            textColor: PanelPalette.severityHigh
            Accessible.description: area.warning
            onClicked: area.remove()
        }

        PanelButton {
            id: keepButton
            objectName: "keep"
            look: "bordered"
            verticalPadding: 2
            text: qsTr("Keep")
            onClicked: area.keep()
        }
    }
}
