import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Every outlet that carried the stories in view, each with a switch that
// hides or shows it, and one button that shows them all or hides them all.
// Hiding changes only what is shown; the outlet list decides what counts.
Rectangle {
    id: view

    // A company value, or null for every company.
    property var scopeCompany: null
    property var publishers: scopeCompany ? publishersOf(scopeCompany, AppModel.publishers) : AppModel.publishers
    property string scope: scopeCompany ? scopeCompany.name : "all companies"

    function isShown(publisher) {
        return writes.value(publisher.domain, publisher.isShown)
    }

    readonly property int shownCount: publishers.filter(publisher => isShown(publisher)).length
    readonly property bool allShown: shownCount === publishers.length

    function setAll() {
        // "all" shows every outlet, "none" hides every one.
        const shown = !allShown
        const all = publishers
        writes.set(all.map(publisher => publisher.domain), shown, () => AppModel.setDisplayed(shown, all))
    }

    color: PanelPalette.bg

    // The company's outlets. The model's whole list is passed only so that
    // a binding reads them again whenever the model's outlets change.
    function publishersOf(company, allPublishers) {
        return AppModel.publishersFor(company)
    }

    PendingWrites {
        id: writes
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 24
            color: PanelPalette.sectionBand

            RowLayout {
                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                spacing: 6

                Text {
                    textFormat: Text.PlainText
                    objectName: "title"
                    text: "SHOWING IN " + view.scope.toUpperCase()
                    font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
                    color: PanelPalette.ink3
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: "Showing in " + view.scope
                }

                Text {
                    textFormat: Text.PlainText
                    objectName: "counts"
                    text: view.shownCount + "/" + view.publishers.length
                    font: PanelFonts.panelDetail
                    color: PanelPalette.ink3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: view.shownCount + " of " + view.publishers.length + " shown"
                }

                PanelButton {
                    font: PanelFonts.panelCaption
                    implicitHeight: 15
                    horizontalPadding: 3
                    radius: 3
                    objectName: "allOrNone"
                    text: view.allShown ? "none" : "all"
                    enabled: view.publishers.length > 0
                    onClicked: view.setAll()
                }
            }
        }

        Flickable {
            id: scroller

            objectName: "list"
            visible: view.publishers.length > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: rows.implicitHeight + 4
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Accessible.role: Accessible.List
            Accessible.name: "Sources showing in " + view.scope

            Column {
                id: rows

                y: 2
                width: scroller.width

                Repeater {
                    model: view.publishers

                    DisplayedSourceRow {
                        required property var modelData

                        objectName: "row:" + modelData.domain
                        width: rows.width
                        publisher: modelData
                        isShown: view.isShown(modelData)
                        onSwitched: shown => {
                            const publisher = modelData
                            writes.set(publisher.domain, shown, () => AppModel.setDisplayed(shown, [publisher]))
                        }
                        onActiveFocusChanged: {
                            if (!activeFocus)
                                return
                            if (y < scroller.contentY)
                                scroller.contentY = y
                            else if (y + height > scroller.contentY + scroller.height)
                                scroller.contentY = y + height - scroller.height + 4
                        }
                    }
                }
            }
        }

        Item {
            objectName: "empty"
            visible: view.publishers.length === 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                anchors.centerIn: parent
                spacing: 4

                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Nothing has published yet"
                    font: PanelFonts.panelBody
                    color: PanelPalette.ink3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Sources with no items do not appear here."
                    font: PanelFonts.panelSecondary
                    color: PanelPalette.ink3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            leftPadding: 10
            rightPadding: 10
            topPadding: 7
            bottomPadding: 7
            text: "Hiding a source here only affects what you see. To stop searching it, use the sources list."
            font: PanelFonts.panelNote
            color: PanelPalette.ink3
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
