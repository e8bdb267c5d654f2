import QtQuick
import Pelmor

// A company's square tile: its stored logo (the file name `logoPath` in the
// logos directory) covering a rounded square, or, when there is no logo or
// it cannot be read, the `letter` in white on the `tint`.
Item {
    id: tile

    property string letter
    property color tint: PanelPalette.ink3
    property real size: 30
    property string logoPath

    readonly property bool showsLogo: logo.available

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "letterTile"
        anchors.fill: parent
        visible: !tile.showsLogo
        radius: 0.22 * tile.size
        color: tile.tint

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: tile.letter
            color: "white"
            font: PanelFonts.system(Math.max(0.45 * tile.size, 1), Font.Bold)
        }
    }

    LogoImage {
        id: logo
        objectName: "logo"
        anchors.fill: parent
        visible: available
        logoPath: tile.logoPath
        radius: 0.22 * tile.size
    }
}
