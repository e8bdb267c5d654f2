import QtQuick
import QtQuick.Layouts

// One line of plain text in a row layout: as wide as its text while there is
// room, cut at its end when the row is short, so that what follows it keeps
// its place. (The natural width is rounded up: a layout rounds widths down,
// which would cut the last letter of a text that fits.)
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    Layout.fillWidth: true
    Layout.minimumWidth: 0
    Layout.maximumWidth: Math.ceil(implicitWidth)
}
