import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The bottom line: whether feeds are failing, how many feeds are polled
// (for the drilled company, or for all), when the next scan runs, and the
// settings button.
Rectangle {
    id: footer

    // The drilled company, or undefined for all companies.
    property var company

    signal openFeeds()
    signal openSettings()
    signal hoverFailing(bool isInside)

    readonly property bool hasCompany: company !== undefined && company !== null
    readonly property int failing: hasCompany ? company.failingFeeds : AppModel.failingCount
    readonly property int companyCount: AppModel.companies.length
    readonly property string summary: hasCompany ? company.feedCount + " feeds · edit"
                                                 : companyCount + " companies · " + AppModel.feedCount + " feeds"
    readonly property string summaryHelp: hasCompany
        ? company.feedCount + " feed URLs polled for " + company.name
        : AppModel.feedCount + " feed URLs polled across " + companyCount + " companies"
    readonly property string nextScanText: isNaN(AppModel.nextScan) || !AppModel.nextScan
                                           ? "—" : "next " + Qt.formatTime(AppModel.nextScan, "HH:mm")
    readonly property string scanHelp: {
        const period = "every " + AppModel.scanIntervalMinutes + "m"
        if (AppModel.isScanning)
            return "Scanning now"
        if (isNaN(AppModel.lastScan) || !AppModel.lastScan)
            return "Not scanned yet · " + period
        return "Scanned " + AgeText.shortAgeSince(AppModel.lastScan) + " ago · " + period
    }

    implicitHeight: 22
    color: PanelPalette.hdr

    Hairline {
        edge: Qt.TopEdge
        color: PanelPalette.line
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 9; rightMargin: 5 }
        spacing: 7

        Rectangle {
            objectName: "statusDot"
            implicitWidth: 5
            implicitHeight: 5
            radius: 2.5
            color: footer.failing > 0 ? Qt.rgba(214 / 255, 154 / 255, 56 / 255, 1)
                                      : Qt.rgba(79 / 255, 168 / 255, 106 / 255, 1)
            Accessible.role: Accessible.Indicator
            Accessible.name: footer.failing > 0 ? "Some feeds failing" : "All feeds working"
        }

        FooterText {
            objectName: "summary"
            text: footer.summary
            help: footer.summaryHelp
            clickable: footer.hasCompany
            onActivated: footer.openFeeds()
        }

        FooterText {
            objectName: "failing"
            visible: footer.failing > 0
            text: "· " + footer.failing + " failing"
            help: "What is failing, and why"
            color: Qt.rgba(214 / 255, 154 / 255, 56 / 255, 1)
            dotted: true
            clickable: true
            onHoveredChanged: footer.hoverFailing(hovered)
            onActivated: footer.hoverFailing(true)
        }

        Item {
            Layout.fillWidth: true
        }

        FooterText {
            objectName: "nextScan"
            text: footer.nextScanText
            help: footer.scanHelp
        }

        AbstractButton {
            objectName: "settings"
            implicitWidth: 16
            implicitHeight: 16
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: "Settings"
            Accessible.onPressAction: footer.openSettings()
            onClicked: footer.openSettings()
            Keys.onReturnPressed: footer.openSettings()
            Keys.onEnterPressed: footer.openSettings()

            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: "gearshape"
                    size: 10
                    color: PanelPalette.ink3
                }
            }
            background: FocusRing {}

            HoverHandler {
                id: settingsHover
                cursorShape: Qt.PointingHandCursor
            }
            ToolTip.visible: settingsHover.hovered
            ToolTip.text: "Settings"
            ToolTip.delay: 600
        }
    }
}
