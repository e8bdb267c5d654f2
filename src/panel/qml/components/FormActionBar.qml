import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The bar under a form: a `hint` that is also the way back (clicking it
// emits cancel() when `canCancel`, with `cancelHelp` as its tooltip), and
// the button `title` that emits action() while `isEnabled`.
Rectangle {
    id: bar

    property string hint
    property bool canCancel
    property string cancelHelp
    property string title
    property bool isEnabled: true

    signal cancel()
    signal action()

    implicitHeight: 34
    implicitWidth: row.implicitWidth + 18
    color: PanelPalette.hdr

    Hairline {
        edge: Qt.TopEdge
        color: PanelPalette.line
    }

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: 9; rightMargin: 9 }
        spacing: PanelUnits.wideGap

        Item {
            id: hintArea

            objectName: "hintArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            activeFocusOnTab: bar.canCancel

            Accessible.role: bar.canCancel ? Accessible.Button : Accessible.StaticText
            // A form without a hint still names where its cancel goes.
            Accessible.name: bar.hint.length > 0 ? bar.hint : bar.cancelHelp
            Accessible.description: bar.canCancel ? bar.cancelHelp : ""
            Accessible.onPressAction: if (bar.canCancel) bar.cancel()

            Keys.onPressed: event => {
                if (bar.canCancel && [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key)) {
                    event.accepted = true
                    bar.cancel()
                }
            }

            Text {
                textFormat: Text.PlainText
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                visible: bar.hint.length > 0
                text: bar.hint
                font: PanelFonts.panelCaption
                color: PanelPalette.ink3
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Rectangle {
                anchors.fill: parent
                visible: hintArea.activeFocus
                color: "transparent"
                radius: 3
                border.width: 1
                border.color: PanelPalette.accent
            }

            TapHandler {
                enabled: bar.canCancel
                onTapped: bar.cancel()
            }

            HoverHandler {
                id: hintHover
                enabled: bar.canCancel
            }

            ToolTip.visible: bar.canCancel && bar.cancelHelp.length > 0 && hintHover.hovered
            ToolTip.text: bar.cancelHelp
            ToolTip.delay: 600
        }

        PanelButton {
            objectName: "actionButton"
            look: "bordered"
            horizontalPadding: PanelUnits.inset
            text: bar.title
            enabled: bar.isEnabled
            onClicked: bar.action()
        }
    }
}
