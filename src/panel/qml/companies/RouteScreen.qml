import QtQuick
import Pelmor

// The screen of one route, laid over the company list on an opaque
// background. It slides in from its edge when made and back out to it when
// dismissed, then destroys itself.
Rectangle {
    id: screen

    required property Navigation navigation
    required property int route
    required property var routeId
    required property string routeKey

    // Qt.BottomEdge, Qt.LeftEdge or Qt.RightEdge.
    readonly property int edge: {
        switch (route) {
        case Navigation.Route.addCompany:
        case Navigation.Route.editCompany:
        case Navigation.Route.failing:
            return Qt.BottomEdge
        case Navigation.Route.sources:
        case Navigation.Route.addSource:
            return Qt.LeftEdge
        }
        return Qt.RightEdge
    }
    // 1 is off screen at the edge, 0 in place.
    property real offset: 1
    property bool isLeaving

    function dismiss() {
        isLeaving = true
        offset = 1
    }

    // The company or feed the route is about, while the model still has it.
    readonly property bool isAboutCompany: [Navigation.Route.company, Navigation.Route.feeds,
                                            Navigation.Route.addFeed, Navigation.Route.editCompany].includes(route)
    property var company: isAboutCompany ? AppModel.company(routeId) : undefined
    property var feed: route === Navigation.Route.editFeed ? AppModel.feed(routeId) : undefined

    Connections {
        target: AppModel
        function onCompaniesChanged() {
            if (screen.isAboutCompany)
                screen.company = AppModel.company(screen.routeId)
        }
        function onFeedsChanged() {
            if (screen.route === Navigation.Route.editFeed)
                screen.feed = AppModel.feed(screen.routeId)
        }
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    x: edge === Qt.LeftEdge ? -width * offset : edge === Qt.RightEdge ? width * offset : 0
    y: edge === Qt.BottomEdge ? height * offset : 0
    color: PanelPalette.bg

    Behavior on offset {
        NumberAnimation { duration: 220; easing.type: Easing.InOutQuad }
    }

    onOffsetChanged: if (isLeaving && offset === 1) destroy()
    Component.onCompleted: offset = 0

    // Takes every press, release, wheel turn and hover over the screen's
    // blank space and its disabled controls, so that nothing underneath
    // reacts (the host also switches the list off beneath a screen).
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (screen.route) {
            case Navigation.Route.company:
                return screen.company !== undefined ? companyScreen : null
            case Navigation.Route.feeds:
                return screen.company !== undefined ? feedsScreen : null
            case Navigation.Route.addFeed:
                return screen.company !== undefined ? addFeedScreen : null
            case Navigation.Route.editFeed:
                return screen.feed !== undefined && screen.navigation.isDrilled ? editFeedScreen : null
            case Navigation.Route.editCompany:
                return screen.company !== undefined ? editCompanyScreen : null
            case Navigation.Route.addCompany:
                return addCompanyScreen
            case Navigation.Route.sources:
                return sourcesScreen
            case Navigation.Route.addSource:
                return addSourceScreen
            case Navigation.Route.displayed:
                return displayedScreen
            case Navigation.Route.settings:
                return settingsScreen
            case Navigation.Route.failing:
                return failingScreen
            }
            return null
        }
    }

    // The screens. The demonstration switches (pictures of the panel) are
    // read here and handed in, so that every view starts plain.
    Component {
        id: companyScreen
        CompanyDetail {
            companyId: screen.routeId
            navigation: screen.navigation
            pinsBackHandle: DemoSwitches.isOn("PELMOR_DEMO_EDGE")
        }
    }

    Component {
        id: feedsScreen
        FeedsView {
            company: screen.company
            onAddFeed: screen.navigation.push(Navigation.Route.addFeed, screen.company.id)
            onEditFeed: feed => screen.navigation.push(Navigation.Route.editFeed, feed.id)
        }
    }

    Component {
        id: addFeedScreen
        AddFeedForm {
            company: screen.company
            onDone: screen.navigation.pop()
        }
    }

    Component {
        id: editFeedScreen
        EditFeedForm {
            feed: screen.feed
            company: AppModel.company(screen.navigation.drilledId)
            onDone: screen.navigation.pop()
        }
    }

    Component {
        id: editCompanyScreen
        EditCompanyView {
            company: screen.company
            editingLogo: DemoSwitches.isOn("PELMOR_DEMO_LOGO")
            confirmingRemoval: DemoSwitches.isOn("PELMOR_DEMO_REMOVE")
            onCancel: screen.navigation.pop()
            onDone: screen.navigation.pop()
            onDeleted: screen.navigation.backToCompanies()
        }
    }

    Component {
        id: addCompanyScreen
        AddCompanyView {
            domain: DemoSwitches.value("PELMOR_DEMO_DOMAIN")
            discoversAtOnce: DemoSwitches.isOn("PELMOR_DEMO_DISCOVER")

            onCancel: screen.navigation.pop()
            onDone: screen.navigation.pop()
        }
    }

    Component {
        id: sourcesScreen
        SourcesView {
            query: DemoSwitches.value("PELMOR_DEMO_SOURCE_SEARCH")
            isEditing: DemoSwitches.isOn("PELMOR_DEMO_EDIT_SOURCES")

            onAddSource: screen.navigation.push(Navigation.Route.addSource)
        }
    }

    Component {
        id: addSourceScreen
        AddSourceForm {
            onDone: screen.navigation.pop()
        }
    }

    Component {
        id: displayedScreen
        DisplayedSourcesView {
            companyId: screen.navigation.drilledId
        }
    }

    Component {
        id: settingsScreen
        SettingsView {}
    }

    Component {
        id: failingScreen
        FailingView {
            onHoverChanged: inside => screen.navigation.hoverFailing(inside)
        }
    }
}
