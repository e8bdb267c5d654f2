import QtQuick
import QtQuick.Layouts
import Pelmor

// The whole content of the panel window, top to bottom: the time-window
// bar, the three summary lines, the navigation header, the search field
// when open, the company list with the current route's screen and the
// search results over it, the coverage note, the source bar and the footer.
Rectangle {
    id: panel

    readonly property alias navigation: navigation
    readonly property int companyCount: AppModel.companyCount

    color: PanelPalette.bg

    Navigation {
        id: navigation
        appModel: AppModel
    }

    function applyDemoFlags() {
        navigation.applyDemoFlags()
    }

    Component.onCompleted: {
        applyDemoFlags()
        // Pictures of the panel open the search holding a demonstration's words.
        if (DemoSwitches.isPresent("PELMOR_DEMO_SEARCH")) {
            searchField.open()
            searchField.text = DemoSwitches.value("PELMOR_DEMO_SEARCH")
        }
    }
    onCompanyCountChanged: applyDemoFlags()

    // Opens the search field above the company list.
    function openSearch() {
        searchField.open()
    }

    // Escape leaves the search first, then the screens one by one.
    Shortcut {
        sequence: "Escape"
        onActivated: searchField.visible ? searchField.close() : navigation.pop()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TimeWindowBar {
            Layout.fillWidth: true
        }

        SectionBar {
            Layout.fillWidth: true
            label: qsTr("Top")
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Accessible.role: Accessible.List
            Accessible.name: qsTr("Top stories")

            Repeater {
                model: TopSlotListModel {
                    appModel: AppModel
                }

                TopSlotRow {
                    Layout.fillWidth: true
                }
            }
        }

        NavigationHeader {
            objectName: "navigationHeader"
            Layout.fillWidth: true
            navigation: navigation
        }

        SearchField {
            id: searchField
            Layout.fillWidth: true
        }

        Item {
            objectName: "mainArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            CompanyList {
                anchors.fill: parent
                enabled: !routeHost.isCovering
                navigation: navigation
            }

            RouteHost {
                id: routeHost

                objectName: "routeHost"
                anchors.fill: parent
                navigation: navigation
            }

            SearchResults {
                anchors.fill: parent
                visible: text.trim().length > 0
                text: searchField.text
            }
        }

        CoverageNote {
            Layout.fillWidth: true
            visible: text.length > 0
            companies: AppModel.thinCompanies
        }

        // The outlets of the drilled company, or of all companies.
        SourceBar {
            objectName: "sourceBar"
            Layout.fillWidth: true
            companyId: navigation.drilledId
            onOpenSources: navigation.toggle(Navigation.Route.sources)
            onOpenDisplayed: navigation.toggle(Navigation.Route.displayed)
        }

        PanelFooter {
            Layout.fillWidth: true
            companyId: navigation.drilledId
            onOpenFeeds: navigation.toggle(Navigation.Route.feeds, navigation.drilledId)
            onOpenSettings: navigation.toggle(Navigation.Route.settings)
            onHoverFailing: isInside => navigation.hoverFailing(isInside)
        }
    }
}
