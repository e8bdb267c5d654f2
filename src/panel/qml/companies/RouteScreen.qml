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

    // The company the route is about, while the model still has it.
    readonly property var company: {
        switch (route) {
        case Navigation.Route.company:
        case Navigation.Route.feeds:
        case Navigation.Route.addFeed:
        case Navigation.Route.editCompany:
            for (const each of AppModel.companies) {
                if (each.id === routeId)
                    return each
            }
        }
        return undefined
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

    // Swallows the pointer, so that the list underneath stays still.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Loader {
        anchors.fill: parent
        active: screen.route === Navigation.Route.company && screen.company !== undefined
        sourceComponent: CompanyDetail {
            company: screen.company
            navigation: screen.navigation
        }
    }
}
