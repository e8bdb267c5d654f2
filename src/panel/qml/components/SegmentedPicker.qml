import QtQuick
import QtQuick.Layouts
import Pelmor

// The panel's pick-one control: side by side, one segment per choice
// ({ value, text }, and optionally name, help and objectName). The segment
// whose value is `value` is current and lit; pressing another emits
// chose(value), pressing the current one nothing. Each segment is a radio
// button named with its text. Framed, the segments sit in a frame with
// words in the UI font; bare, they are small fixed-font words on nothing.
// `evenly` shares the picker's width out equally.
Rectangle {
    id: picker

    property var choices: []
    property var value
    property string name
    property bool framed: true
    property bool evenly: false
    property real segmentHeight: framed ? 20 : 15
    property real segmentPadding: framed ? 10 : 5
    property real segmentRadius: framed ? 4 : 3
    property int segmentFocusPolicy: Qt.StrongFocus
    property color currentFill: PanelPalette.selection
    property font font: framed ? PanelFonts.panelControl : PanelFonts.panelDetail
    property font currentFont: font
    property color textColor: framed ? PanelPalette.ink2 : PanelPalette.withAlpha(PanelPalette.ink3, 0.7)
    property color currentTextColor: PanelPalette.ink

    signal chose(var value)

    readonly property real inset: framed ? 1 : 0

    implicitWidth: row.implicitWidth + 2 * inset
    implicitHeight: segmentHeight + 2 * inset
    radius: 5
    color: framed ? PanelPalette.bg : "transparent"
    border.width: framed ? 1 : 0
    border.color: PanelPalette.line

    Accessible.role: Accessible.Grouping
    Accessible.name: name

    RowLayout {
        id: row

        anchors { fill: parent; margins: picker.inset }
        spacing: picker.framed ? 0 : 1

        Repeater {
            model: picker.choices

            PanelButton {
                required property var modelData
                readonly property bool isCurrent: modelData.value === picker.value

                objectName: modelData.objectName ?? "segment-" + modelData.value
                look: "segment"
                Layout.fillWidth: picker.evenly
                Layout.preferredWidth: picker.evenly ? 1 : implicitWidth
                implicitHeight: picker.segmentHeight
                horizontalPadding: picker.segmentPadding
                focusPolicy: picker.segmentFocusPolicy
                radius: picker.segmentRadius
                fill: isCurrent ? picker.currentFill : "transparent"
                font: isCurrent ? picker.currentFont : picker.font
                textColor: isCurrent ? picker.currentTextColor : picker.textColor
                text: modelData.text
                name: modelData.name ?? text
                help: modelData.help ?? ""
                onClicked: if (!isCurrent) picker.chose(modelData.value)
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: isCurrent
            }
        }
    }
}
