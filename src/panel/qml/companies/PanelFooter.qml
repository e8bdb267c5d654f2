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
    // The counts and the next scan, from the model unless set.
    property int failing: hasCompany ? company.failingFeeds : AppModel.failingCount
    property int companyCount: AppModel.companyCount
    property int feedCount: hasCompany ? company.feedCount : AppModel.feedCount
    property date nextScan: AppModel.nextScan
    readonly property string summary: hasCompany ? feedCount + " feeds · edit"
                                                 : companyCount + " companies · " + feedCount + " feeds"
    readonly property string summaryHelp: hasCompany
        ? feedCount + " feed URLs polled for " + company.name
        : feedCount + " feed URLs polled across " + companyCount + " companies"
    readonly property string nextScanText: isNaN(nextScan) || !nextScan
                                           ? "—" : "next " + Qt.formatTime(nextScan, "HH:mm")
    // The time the age of the last scan counts to, taken when the pointer
    // comes over the next-scan text.
    property date now: new Date()
    readonly property string scanHelp: ScanHelp.text(AppModel.isScanning, AppModel.lastScan, now,
                                                     "every " + AppModel.scanIntervalMinutes + "m")

    implicitHeight: 22
    color: PanelPalette.hdr

    Hairline {
        edge: Qt.TopEdge
        color: PanelPalette.line
    }

    RowLayout {
        id: row

        // What the texts on the left may take: the next-scan text and the
        // gear always fit, the failing count gives way after the summary.
        // (The spacer between them and the next scan counts in the gaps.)
        readonly property real textRoom: width - statusDot.width - nextScanLabel.implicitWidth - settings.width
                                         - spacing * (failingText.visible ? 5 : 4)
        readonly property real failingWidth: failingText.visible
                                             ? Math.min(failingText.implicitWidth, Math.max(0, textRoom)) : 0

        anchors { fill: parent; leftMargin: 9; rightMargin: 5 }
        spacing: 7

        Rectangle {
            id: statusDot

            objectName: "statusDot"
            implicitWidth: 5
            implicitHeight: 5
            radius: 2.5
            color: footer.failing > 0 ? PanelPalette.amber
                                      : PanelPalette.green
            Accessible.role: Accessible.Indicator
            Accessible.name: footer.failing > 0 ? "Some feeds failing" : "All feeds working"
        }

        FooterText {
            objectName: "summary"
            Layout.preferredWidth: Math.min(implicitWidth, Math.max(0, row.textRoom - row.failingWidth))
            text: footer.summary
            help: footer.summaryHelp
            clickable: footer.hasCompany
            onActivated: footer.openFeeds()
        }

        FooterText {
            id: failingText

            objectName: "failing"
            Layout.preferredWidth: row.failingWidth
            visible: footer.failing > 0
            text: "· " + footer.failing + " failing"
            help: "What is failing, and why"
            color: PanelPalette.amber
            dotted: true
            clickable: true
            onHoveredChanged: footer.hoverFailing(hovered)
            onActivated: footer.hoverFailing(true)
        }

        Item {
            Layout.fillWidth: true
        }

        FooterText {
            id: nextScanLabel

            objectName: "nextScan"
            text: footer.nextScanText
            help: footer.scanHelp
            onHoveredChanged: if (hovered) footer.now = new Date()
        }

        PanelButton {
            id: settings

            objectName: "settings"
            look: "symbol"
            implicitWidth: 16
            implicitHeight: 16
            symbol: "gearshape"
            symbolSize: 10
            help: "Settings"
            onClicked: footer.openSettings()
        }
    }
}
