import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// What happens to an outlet the first time it publishes about a tracked
// company (the model's learning policy), and the removal of the collected
// outlets that are switched off, after a confirmation.
Rectangle {
    id: panel

    // Removal waits for "remove" or "cancel".
    property bool isConfirming: false

    readonly property int clearable: AppModel.clearableSourceCount
    readonly property var policies: [LearnSources.LearnSources.addEnabled, LearnSources.LearnSources.addDisabled,
                                     LearnSources.LearnSources.off]

    implicitHeight: column.implicitHeight + 14
    color: PanelPalette.bg

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(PanelPalette.hdr.r, PanelPalette.hdr.g, PanelPalette.hdr.b, 0.5)
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; topMargin: 7 }
        spacing: 5

        Text {
            textFormat: Text.PlainText
            text: "WHEN A NEW OUTLET PUBLISHES"
            font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
            color: PanelPalette.ink3
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        // The segmented picker of the three policies.
        Rectangle {
            objectName: "policyPicker"
            Layout.fillWidth: true
            implicitHeight: 20
            radius: 5
            color: PanelPalette.bg
            border.width: 1
            border.color: PanelPalette.line
            Accessible.role: Accessible.PageTabList
            Accessible.name: "When a new outlet publishes"

            Row {
                id: choices

                anchors { fill: parent; margins: 1 }
                spacing: 0

                Repeater {
                    model: panel.policies

                    AbstractButton {
                        id: choice

                        required property var modelData
                        readonly property bool isCurrent: AppModel.learnSources === modelData

                        objectName: "policy" + modelData
                        width: choices.width / 3
                        height: choices.height
                        text: CatalogLabels.policy(modelData)
                        focusPolicy: Qt.StrongFocus
                        onClicked: if (!isCurrent) AppModel.learnSources = modelData
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()

                        Accessible.role: Accessible.PageTab
                        Accessible.name: text
                        Accessible.checkable: true
                        Accessible.checked: isCurrent
                        Accessible.onPressAction: clicked()

                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: choice.text
                            font: PanelFonts.system(10)
                            color: choice.isCurrent ? PanelPalette.ink : PanelPalette.ink2
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }

                        background: Rectangle {
                            radius: 4
                            color: choice.isCurrent ? PanelPalette.selection : "transparent"
                            border.width: choice.visualFocus ? 1 : 0
                            border.color: PanelPalette.accent
                        }

                        LinkCursor { }
                    }
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "policyHelp"
            text: CatalogLabels.policyHelp(AppModel.learnSources)
            font: PanelFonts.system(9)
            color: PanelPalette.ink2
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RowLayout {
            spacing: 6
            Layout.fillWidth: true

            Text {
                textFormat: Text.PlainText
                objectName: "clearableText"
                text: panel.isConfirming ? "Remove " + panel.clearable + " for good?"
                                         : panel.clearable + " collected outlets are switched off"
                font: PanelFonts.system(9.5)
                color: PanelPalette.ink2
                elide: Text.ElideRight
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            TextButton {
                objectName: "cancel"
                visible: panel.clearable >= 1 && panel.isConfirming
                text: "cancel"
                onClicked: panel.isConfirming = false
            }

            TextButton {
                objectName: "remove"
                visible: panel.clearable >= 1 && panel.isConfirming
                text: "remove"
                onClicked: {
                    AppModel.clearLearnedSources()
                    panel.isConfirming = false
                }
            }

            TextButton {
                objectName: "clear"
                visible: panel.clearable >= 1 && !panel.isConfirming
                text: "clear"
                onClicked: panel.isConfirming = true
            }
        }

        Text {
            textFormat: Text.PlainText
            visible: panel.isConfirming
            text: "Only outlets the list collected on its own. Seeded and hand-added ones keep their row, since a seeded one deleted here could never come back."
            font: PanelFonts.system(9)
            color: PanelPalette.ink3
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Hairline { }
}
