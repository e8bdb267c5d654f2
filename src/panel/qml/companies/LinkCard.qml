import QtQuick
import Pelmor

// One stored link of a company as a small coloured square: a symbol for
// the site links, the service's mark for the others.
PlainButton {
    id: card

    required property var link

    readonly property var style: {
        switch (link.kind) {
        case LinkKind.LinkKind.website: return { colour: "#4A7DB5", symbol: "globe" }
        case LinkKind.LinkKind.press: return { colour: "#5A6270", symbol: "doc.text" }
        case LinkKind.LinkKind.blog: return { colour: "#6B5B95", symbol: "text.alignleft" }
        case LinkKind.LinkKind.ir: return { colour: "#3E7C3E", symbol: "chart.line.uptrend.xyaxis" }
        case LinkKind.LinkKind.linkedin: return { colour: "#0A66C2", symbol: "" }
        case LinkKind.LinkKind.x: return { colour: "#33383F", symbol: "" }
        case LinkKind.LinkKind.facebook: return { colour: "#1877F2", symbol: "" }
        case LinkKind.LinkKind.instagram: return { colour: "#E1306C", symbol: "" }
        case LinkKind.LinkKind.youtube: return { colour: "#FF0000", symbol: "" }
        case LinkKind.LinkKind.github: return { colour: "#2B3137", symbol: "" }
        case LinkKind.LinkKind.crunchbase: return { colour: "#146AFF", symbol: "" }
        }
        return { colour: "#5A6270", symbol: "link" }
    }

    implicitWidth: 24
    implicitHeight: 24
    help: LinkEntries.title(link.kind, link.label) + " · " + link.url
    onClicked: Browser.openUrl(link.url)

    Rectangle {
        anchors.fill: parent
        radius: 5.28
        color: card.style.colour

        Symbol {
            anchors.centerIn: parent
            visible: card.style.symbol.length > 0
            glyph: card.style.symbol
            size: 12.48
            color: "white"
        }

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: card.style.symbol.length === 0
            text: card.link.mark
            color: "white"
            font: PanelFonts.system(card.link.mark.length <= 2 ? 12 : 8.64, Font.Bold)
        }
    }
}
