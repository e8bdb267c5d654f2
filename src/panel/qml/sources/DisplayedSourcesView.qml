import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Every outlet that carried the stories in view, each with a switch that
// hides or shows it, and one button that shows them all or hides them all.
// Hiding changes only what is shown; the outlet list decides what counts.
Rectangle {
    id: view

    // A company's id, or 0 for every company.
    property var companyId: 0
    property string scope: scoped.company ? scoped.company.name : qsTr("all companies")

    readonly property bool allShown: publishers.shownCount === publishers.total

    function setAll() {
        // "all" shows every outlet, "none" hides every one.
        AppModel.setDisplayed(!allShown, publishers.allIds())
    }

    color: PanelPalette.bg

    PublisherListModel {
        id: publishers

        appModel: AppModel
        companyId: view.companyId
    }

    CompanyLookup {
        id: scoped
        companyId: view.companyId
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 24
            color: PanelPalette.sectionBand

            RowLayout {
                anchors { fill: parent; leftMargin: PanelUnits.inset; rightMargin: PanelUnits.inset }
                spacing: PanelUnits.gap

                Text {
                    textFormat: Text.PlainText
                    objectName: "title"
                    text: qsTr("Showing in %1").arg(view.scope).toUpperCase()
                    font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
                    color: PanelPalette.ink3
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: qsTr("Showing in %1").arg(view.scope)
                }

                Text {
                    textFormat: Text.PlainText
                    objectName: "counts"
                    text: publishers.shownCount + "/" + publishers.total
                    font: PanelFonts.panelDetail
                    color: PanelPalette.ink3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("%1 of %2 shown").arg(publishers.shownCount).arg(publishers.total)
                }

                PanelButton {
                    font: PanelFonts.panelCaption
                    implicitHeight: 15
                    horizontalPadding: 3
                    radius: 3
                    objectName: "allOrNone"
                    text: view.allShown ? qsTr("none") : qsTr("all")
                    enabled: publishers.total > 0
                    onClicked: view.setAll()
                }
            }
        }

        Flickable {
            id: scroller

            objectName: "list"
            visible: publishers.total > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: rows.implicitHeight + 4
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Sources showing in %1").arg(view.scope)

            Column {
                id: rows

                y: 2
                width: scroller.width

                Repeater {
                    model: publishers

                    DisplayedSourceRow {
                        required property string domain
                        required publisher
                        required isShown

                        objectName: "row:" + domain
                        width: rows.width
                        onSwitched: shown => AppModel.setDisplayed(shown, [publisher.id])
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
            visible: publishers.total === 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                anchors.centerIn: parent
                spacing: PanelUnits.smallGap

                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Nothing has published yet")
                    font: PanelFonts.panelBody
                    color: PanelPalette.ink3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Sources with no items do not appear here.")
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
            leftPadding: PanelUnits.inset
            rightPadding: PanelUnits.inset
            topPadding: 7
            bottomPadding: 7
            text: qsTr("Hiding a source here only affects what you see. To stop searching it, use the sources list.")
            font: PanelFonts.panelNote
            color: PanelPalette.ink3
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
