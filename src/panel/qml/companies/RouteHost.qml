import QtQuick
import Pelmor

// Shows the current route's screen over the company list: a new route key
// slides a new screen in while the old one slides away.
Item {
    id: host

    required property Navigation navigation

    property RouteScreen current: null

    function show() {
        if (current && current.routeKey === navigation.routeKey)
            return
        if (current)
            current.dismiss()
        current = null
        if (navigation.route !== Navigation.Route.companies) {
            current = screenComponent.createObject(host, {
                navigation: navigation,
                route: navigation.route,
                routeId: navigation.routeId,
                routeKey: navigation.routeKey,
            })
        }
    }

    Component {
        id: screenComponent
        RouteScreen {}
    }

    Connections {
        target: host.navigation
        function onStackChanged() {
            host.show()
        }
    }

    Component.onCompleted: show()
}
