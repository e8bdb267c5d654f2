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

    // The strip's words that act ("clear", "remove", "cancel").
    component CaptionButton: PanelButton {
        font: PanelFonts.panelCaption
        implicitHeight: 15
        horizontalPadding: 3
        radius: 3
    }

    implicitHeight: column.implicitHeight + 14
    color: PanelPalette.bg

    Rectangle {
        anchors.fill: parent
        color: PanelPalette.band
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: PanelUnits.inset; topMargin: 7 }
        spacing: 5

        Text {
            textFormat: Text.PlainText
            text: qsTr("WHEN A NEW OUTLET PUBLISHES")
            font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
            color: PanelPalette.ink3
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        SegmentedPicker {
            objectName: "policyPicker"
            Layout.fillWidth: true
            evenly: true
            segmentHeight: 18
            segmentPadding: 0
            font: PanelFonts.panelSecondary
            name: qsTr("When a new outlet publishes")
            choices: panel.policies.map(policy => ({ value: policy, text: CatalogLabels.policy(policy),
                                                     objectName: "policy" + policy }))
            value: Preferences.learnSources
            onChose: policy => Preferences.learnSources = policy
        }

        Text {
            textFormat: Text.PlainText
            objectName: "policyHelp"
            text: CatalogLabels.policyHelp(Preferences.learnSources)
            font: PanelFonts.panelNote
            color: PanelPalette.ink2
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RowLayout {
            spacing: PanelUnits.gap
            Layout.fillWidth: true

            Text {
                textFormat: Text.PlainText
                objectName: "clearableText"
                text: panel.isConfirming ? qsTr("Remove %n for good?", "", panel.clearable)
                                         : qsTr("%n collected outlet(s) are switched off", "", panel.clearable)
                font: PanelFonts.panelCaption
                color: PanelPalette.ink2
                elide: Text.ElideRight
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            CaptionButton {
                objectName: "cancel"
                visible: panel.clearable >= 1 && panel.isConfirming
                text: qsTr("cancel")
                onClicked: panel.isConfirming = false
            }

            CaptionButton {
                objectName: "remove"
                visible: panel.clearable >= 1 && panel.isConfirming
                text: qsTr("remove")
                onClicked: {
                    CatalogEditor.clearLearnedSources()
                    panel.isConfirming = false
                }
            }

            CaptionButton {
                objectName: "clear"
                visible: panel.clearable >= 1 && !panel.isConfirming
                text: qsTr("clear")
                onClicked: panel.isConfirming = true
            }
        }

        Text {
            textFormat: Text.PlainText
            visible: panel.isConfirming
            text: qsTr("Only outlets the list collected on its own. Seeded and hand-added ones keep their row, since a seeded one deleted here could never come back.")
            font: PanelFonts.panelNote
            color: PanelPalette.ink3
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Hairline { }
}
