import QtQuick
import Pelmor

// An outlet's paywall: "$/M" for metered, "$" for hard, and nothing at all
// (no space either) for none. `paywall` is a Paywall value or its name
// ("metered").
SourceBadge {
    property var paywall

    readonly property bool isMetered: paywall === Paywall.Paywall.metered || paywall === "metered"
    readonly property bool isHard: paywall === Paywall.Paywall.hard || paywall === "hard"

    visible: isMetered || isHard
    text: isHard ? qsTr("$") : qsTr("$/M")
    tint: isHard ? PanelPalette.accent : PanelPalette.ink3
    help: isHard ? qsTr("Needs a subscription to read.")
                 : qsTr("A few articles free, then it asks you to subscribe.")

}
