import QtQuick
import Pelmor

// How a feed is delivered: "GN" for a Google News search, "RSS" for a feed
// the site publishes. `kind` is a SourceKind value or its name ("googleNews").
SourceBadge {
    property var kind

    // Loose equality: a kind read from a list model row comes as the enumeration, not a number.
    readonly property bool isGoogleNews: kind == SourceKind.SourceKind.googleNews || kind === "googleNews"

    text: isGoogleNews ? qsTr("GN") : qsTr("RSS")
    tint: isGoogleNews ? PanelPalette.ink3 : PanelPalette.ink2
    help: isGoogleNews ? qsTr("Google News search results. Links go through Google's redirector.")
                       : qsTr("A feed published by the site itself.")

}
