import QtQuick
import Pelmor

// An outlet's paywall: "$/M" for metered, "$" for hard, and nothing at all
// (no space either) for none. `paywall` takes the Paywall enum's value
// (none 0, metered 1, hard 2) or its name ("metered").
SourceBadge {
    property var paywall

    readonly property string paywallName: typeof paywall === "string" ? paywall
                                                                       : (["none", "metered", "hard"][paywall] ?? "none")

    visible: paywallName === "metered" || paywallName === "hard"
    text: paywallName === "hard" ? "$" : "$/M"
    tint: paywallName === "hard" ? PanelPalette.accent : PanelPalette.ink3
    help: paywallName === "hard" ? "Needs a subscription to read."
                                 : "A few articles free, then it asks you to subscribe."
}
