import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The panel's settings: the scan interval, how long headlines reveal
// themselves, the reading actions, how long items stay, the database file,
// clearing every stored item (after a confirmation) and a few counts about
// scanning. Every control writes at once through the model.
FormPage {
    id: view

    // "Clear all stories" waits for "Delete all" or "Keep".
    property bool confirmingClear: false
    // Hidden items in the store, read whenever the model changes; 0 also
    // when the count cannot be read, which hides the row that offers them.
    property int hiddenCount: 0
    // Every stored item, shown or not, as "Delete all" deletes them: read
    // like hiddenCount, and again when the question is asked.
    property int totalCount: 0
    // The clock "Last scan" is measured against.
    property date now: new Date()

    readonly property var intervalChoices: [5, 15, 30, 60, 240].map(
        minutes => ({ value: minutes, label: SettingsLabels.minutes(minutes) }))
    readonly property var revealChoices: [
        { value: HoverReveal.HoverReveal.scroll, label: qsTr("Slide the headline") },
        { value: HoverReveal.HoverReveal.tooltip, label: qsTr("Show a tooltip") },
    ]
    readonly property var retentionChoices: [7, 30, 90, 180, 365, 0].map(
        days => ({ value: days, label: SettingsLabels.retention(days) }))

    function readCounts() {
        hiddenCount = AppModel.hiddenItemCount()
        totalCount = AppModel.totalItemCount()
    }

    hasBar: false
    spacing: 14
    Component.onCompleted: readCounts()

    Connections {
        target: AppModel
        function onCompaniesChanged() { view.readCounts() }
        function onStoredItemCountChanged() { view.readCounts() }
    }

    Timer {
        interval: 15000
        repeat: true
        running: view.visible
        onTriggered: view.now = new Date()
    }

    FormSection {
        label: qsTr("Scan every")
        note: qsTr("Feeds send a conditional request, so an unchanged one costs almost nothing. Five minutes is only worth it if you are watching something break.")
        Layout.fillWidth: true

        ChoicePicker {
            objectName: "intervalPicker"
            name: qsTr("Scan every")
            choices: view.intervalChoices
            value: Preferences.scanIntervalMinutes
            onChosen: value => Preferences.scanIntervalMinutes = value
        }
    }

    FormSection {
        label: qsTr("Long headlines")
        note: qsTr("A row too narrow for its headline either slides it under the pointer or floats it above. Doing both means the tooltip covers the line it is explaining.")
        Layout.fillWidth: true

        ChoicePicker {
            objectName: "revealPicker"
            name: qsTr("Long headlines")
            choices: view.revealChoices
            value: Preferences.hoverReveal
            onChosen: value => Preferences.hoverReveal = value
        }
    }

    FormSection {
        label: qsTr("Reading")
        Layout.fillWidth: true

        ColumnLayout {
            spacing: PanelUnits.wideGap
            Layout.fillWidth: true

            // The second button goes under the first where both do not fit
            // (longer words in other languages).
            Flow {
                spacing: PanelUnits.wideGap
                Layout.fillWidth: true

                PanelButton {
                    look: "bordered"
                    objectName: "markAllRead"
                    text: qsTr("Mark all read")
                    onClicked: AppModel.markAllRead()
                }

                PanelButton {
                    look: "bordered"
                    objectName: "markLastDayUnread"
                    text: qsTr("Mark last day unread")
                    onClicked: AppModel.markUnread(24)
                }
            }

            PanelButton {
                look: "bordered"
                objectName: "showHidden"
                visible: view.hiddenCount >= 1
                text: qsTr("Show %n hidden", "", view.hiddenCount)
                onClicked: {
                    AppModel.unhideAllItems()
                    view.readCounts()
                }
            }
        }
    }

    FormSection {
        label: qsTr("Keep items for")
        note: qsTr("Applied after every scan. What a feed still carries is a few days at most, so shortening this throws away history that will not come back.")
        Layout.fillWidth: true

        ChoicePicker {
            objectName: "retentionPicker"
            name: qsTr("Keep items for")
            choices: view.retentionChoices
            value: Preferences.retentionDays
            onChosen: value => Preferences.retentionDays = value
        }
    }

    FormSection {
        label: qsTr("Data")
        Layout.fillWidth: true

        ColumnLayout {
            spacing: PanelUnits.wideGap
            Layout.fillWidth: true

            PanelButton {
                look: "bordered"
                objectName: "showInFileManager"
                text: qsTr("Show in File Manager")
                onClicked: FileManager.showDatabase()
            }

            PanelButton {
                look: "bordered"
                objectName: "clearAll"
                visible: !view.confirmingClear
                text: qsTr("Clear all stories")
                onClicked: {
                    view.readCounts()
                    view.confirmingClear = true
                }
            }

            ColumnLayout {
                visible: view.confirmingClear
                spacing: PanelUnits.wideGap
                Layout.fillWidth: true

                Text {
                    textFormat: Text.PlainText
                    objectName: "clearQuestion"
                    text: qsTr("Delete all %n stored items? The next scan brings back only what the feeds still carry.", "",
                               view.totalCount)
                    font: PanelFonts.panelCaption
                    color: PanelPalette.ink
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                RowLayout {
                    spacing: PanelUnits.wideGap

                    PanelButton {
                        look: "bordered"
                        objectName: "deleteAll"
                        text: qsTr("Delete all")
                        onClicked: {
                            AppModel.deleteAllItems()
                            view.confirmingClear = false
                        }
                    }

                    PanelButton {
                        look: "bordered"
                        objectName: "keep"
                        text: qsTr("Keep")
                        onClicked: view.confirmingClear = false
                    }
                }
            }
        }
    }

    FormSection {
        label: qsTr("Scanning")
        Layout.fillWidth: true

        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true

            StatisticRow {
                label: qsTr("Companies")
                value: AppModel.companyCount
                Layout.fillWidth: true
            }
            StatisticRow {
                label: qsTr("Feeds polled")
                value: AppModel.feedCount
                Layout.fillWidth: true
            }
            StatisticRow {
                label: qsTr("Sources on")
                value: qsTr("%1 of %2").arg(AppModel.enabledCatalogCount).arg(AppModel.catalogCount)
                Layout.fillWidth: true
            }
            StatisticRow {
                label: qsTr("Stored items")
                value: AppModel.storedItemCount
                Layout.fillWidth: true
            }
            StatisticRow {
                objectName: "failingFeeds"
                visible: AppModel.failingCount >= 1
                label: qsTr("Failing feeds")
                value: AppModel.failingCount
                Layout.fillWidth: true
            }
            StatisticRow {
                objectName: "lastScan"
                label: qsTr("Last scan")
                value: SettingsLabels.lastScan(ScanSchedule.lastScan, view.now)
                Layout.fillWidth: true
            }
        }
    }
}
