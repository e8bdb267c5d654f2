import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// All paywalled outlets at once: how many are on, the segments "off" and
// "on" (neither current while only some are on), and on request why the
// marks are a list kept by hand. Shown only when some outlet is paywalled.
Rectangle {
    id: strip

    property int enabledCount
    property int total
    // Whether the explanation is open.
    property bool isExplained: false

    signal switched(bool on)

    visible: total >= 1
    implicitHeight: visible ? column.implicitHeight + 10 : 0
    color: PanelPalette.bg

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(PanelPalette.hdr.r, PanelPalette.hdr.g, PanelPalette.hdr.b, 0.5)
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; topMargin: 5 }
        spacing: 3

        RowLayout {
            spacing: 6
            Layout.fillWidth: true

            AbstractButton {
                id: explain

                objectName: "explain"
                implicitHeight: 15
                padding: 0
                focusPolicy: Qt.StrongFocus
                onClicked: strip.isExplained = !strip.isExplained
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                Accessible.role: Accessible.Button
                Accessible.name: "Paywalled, " + strip.enabledCount + "/" + strip.total + " on"
                Accessible.description: strip.isExplained ? "Hide the explanation" : "Explain"
                Accessible.onPressAction: clicked()

                contentItem: Row {
                    spacing: 6

                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: "PAYWALLED"
                        font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
                        color: PanelPalette.ink3
                    }

                    Text {
                        textFormat: Text.PlainText
                        objectName: "counts"
                        anchors.verticalCenter: parent.verticalCenter
                        text: strip.enabledCount + "/" + strip.total
                        font: PanelFonts.fixed(9)
                        color: PanelPalette.ink3
                        opacity: 0.7
                    }

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: strip.isExplained ? "chevron.down" : "questionmark.circle"
                        size: 8
                        color: PanelPalette.ink3
                    }
                }

                background: Rectangle {
                    color: "transparent"
                    radius: 2
                    border.width: explain.visualFocus ? 1 : 0
                    border.color: PanelPalette.accent
                }

                LinkCursor { }
            }

            Item {
                Layout.fillWidth: true
            }

            Row {
                spacing: 1

                Segment {
                    objectName: "off"
                    text: "off"
                    isCurrent: strip.enabledCount === 0
                    onActivated: strip.switched(false)
                }

                Segment {
                    objectName: "on"
                    text: "on"
                    isCurrent: strip.enabledCount === strip.total
                    onActivated: strip.switched(true)
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "explanation"
            visible: strip.isExplained
            text: "A list kept by hand, not something measured: nothing here reads an article, so no paywall is ever actually met. Switch them off, then turn back on the ones you subscribe to."
            font: PanelFonts.system(9)
            color: PanelPalette.ink2
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Hairline { }
}
