import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The bottom line: whether feeds are failing, how many feeds are polled
// (for the drilled company, or for all), when the next scan runs, and the
// settings button.
Rectangle {
    id: footer

    // The drilled company's id, or 0 for all companies.
    property var companyId: 0

    signal openFeeds()
    signal openSettings()
    signal hoverFailing(bool isInside)

    readonly property var company: drilled.company
    readonly property bool hasCompany: company !== undefined
    // The counts and the next scan, from the model unless set.
    property int failing: hasCompany ? company.failingFeeds : AppModel.failingCount
    property int companyCount: AppModel.companyCount
    property int feedCount: hasCompany ? company.feedCount : AppModel.feedCount
    property date nextScan: ScanSchedule.nextScan
    readonly property string summary: hasCompany
        ? qsTr("%n feed(s) · edit", "", feedCount)
        : qsTr("%n company(s)", "", companyCount) + " · " + qsTr("%n feed(s)", "", feedCount)
    readonly property string summaryHelp: hasCompany
        ? qsTr("%n feed URL(s) polled for %1", "", feedCount).arg(company.name)
        : qsTr("%n feed URL(s) polled across %1", "", feedCount).arg(qsTr("%n company(s)", "", companyCount))
    readonly property string nextScanText: isNaN(nextScan) || !nextScan
                                           ? "—" : qsTr("next %1").arg(Qt.formatTime(nextScan, "HH:mm"))
    // The time the age of the last scan counts to, taken when the pointer
    // comes over the next-scan text.
    property date now: new Date()
    readonly property string scanHelp: ScanHelp.text(ScanSchedule.isScanning, ScanSchedule.lastScan, now,
                                                     qsTr("every %1m").arg(Preferences.scanIntervalMinutes))

    implicitHeight: 22
    color: PanelPalette.hdr

    CompanyLookup {
        id: drilled
        companyId: footer.companyId
    }

    Hairline {
        edge: Qt.TopEdge
        color: PanelPalette.line
    }

    // Only the summary gives way when the row is short: it is cut at its
    // end, while the failing count, the next scan and the gear stay whole
    // (at the window's narrowest, with four-digit counts, they still fit).
    RowLayout {
        anchors { fill: parent; leftMargin: 9; rightMargin: 5 }
        spacing: 7

        Rectangle {
            objectName: "statusDot"
            implicitWidth: 5
            implicitHeight: 5
            radius: 2.5
            color: footer.failing > 0 ? PanelPalette.amber
                                      : PanelPalette.green
            Accessible.role: Accessible.Indicator
            Accessible.name: footer.failing > 0 ? qsTr("Some feeds failing") : qsTr("All feeds working")
        }

        FooterText {
            objectName: "summary"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: footer.summary
            help: footer.summaryHelp
            clickable: footer.hasCompany
            onActivated: footer.openFeeds()
        }

        FooterText {
            objectName: "failing"
            visible: footer.failing > 0
            text: "· " + qsTr("%n failing", "", footer.failing)
            help: qsTr("What is failing, and why")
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
            objectName: "nextScan"
            text: footer.nextScanText
            help: footer.scanHelp
            onHoveredChanged: if (hovered) footer.now = new Date()
        }

        PanelButton {
            objectName: "settings"
            look: "symbol"
            implicitWidth: 16
            implicitHeight: 16
            symbol: "gearshape"
            symbolSize: 10
            help: qsTr("Settings")
            onClicked: footer.openSettings()
        }
    }
}
