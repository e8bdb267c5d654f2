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
        color: PanelPalette.band
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: PanelUnits.inset; topMargin: 5 }
        spacing: 3

        RowLayout {
            spacing: PanelUnits.gap
            Layout.fillWidth: true

            PlainButton {
                objectName: "explain"
                implicitHeight: 15
                name: qsTr("Paywalled, %1/%2 on").arg(strip.enabledCount).arg(strip.total)
                Accessible.description: strip.isExplained ? qsTr("Hide the explanation") : qsTr("Explain")
                onClicked: strip.isExplained = !strip.isExplained


                contentItem: Row {
                    spacing: PanelUnits.gap

                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("PAYWALLED")
                        font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
                        color: PanelPalette.ink3
                    }

                    Text {
                        textFormat: Text.PlainText
                        objectName: "counts"
                        anchors.verticalCenter: parent.verticalCenter
                        text: strip.enabledCount + "/" + strip.total
                        font: PanelFonts.panelDetail
                        color: PanelPalette.ink3
                        opacity: 0.7
                    }

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: strip.isExplained ? "chevron.down" : "questionmark.circle"
                        size: 8
                        color: PanelPalette.ink3
                    }
                }

            }

            Item {
                Layout.fillWidth: true
            }

            SegmentedPicker {
                framed: false
                name: qsTr("Paywalled outlets")
                choices: [{ value: false, text: qsTr("off"), objectName: "off" }, { value: true, text: qsTr("on"), objectName: "on" }]
                // Neither while only some are on.
                value: strip.enabledCount === 0 ? false : strip.enabledCount === strip.total ? true : undefined
                onChose: on => strip.switched(on)
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "explanation"
            visible: strip.isExplained
            text: qsTr("A list kept by hand, not something measured: nothing here reads an article, so no paywall is ever actually met. Switch them off, then turn back on the ones you subscribe to.")
            font: PanelFonts.panelNote
            color: PanelPalette.ink2
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Hairline { }
}
