import QtQuick
import Pelmor

// Shows the current route's screen over the company list: a new route key
// slides a new screen in while the old one slides away.
Item {
    id: host

    required property Navigation navigation

    // A RouteScreen. Its screens are compiled when the first one is shown,
    // not while the panel draws its first frame.
    property Item current: null
    property Component screenComponent: null
    // While a screen is over the list, the list takes no input: Qt offers
    // every press to the pointer handlers beneath an item that accepted it,
    // so the screen's own catch-all alone would let a tap reach a row.
    readonly property bool isCovering: current !== null
    // Off while the panel is being built, so that a screen opened from the
    // start (a demonstration switch) is there in the first frame.
    property bool animates: false

    function show() {
        if (current && current.routeKey === navigation.routeKey)
            return
        if (current)
            animates ? current.dismiss() : current.destroy()
        current = null
        if (navigation.route !== Navigation.Route.companies) {
            if (!screenComponent)
                screenComponent = Qt.createComponent("RouteScreen.qml")
            current = screenComponent.createObject(host, {
                navigation: navigation,
                route: navigation.route,
                routeId: navigation.routeId,
                routeKey: navigation.routeKey,
                offset: animates ? 1 : 0,
            })
        }
    }

    Connections {
        target: host.navigation
        function onStackChanged() {
            host.show()
        }
    }

    Component.onCompleted: {
        show()
        // After the rest of the panel is complete, with its demonstration switches.
        Qt.callLater(() => animates = true)
    }
}
