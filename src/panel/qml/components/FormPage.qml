import QtQuick
import QtQuick.Layouts
import Pelmor

// The frame of a form or a settings page: its fields (children, stacked
// `spacing` apart; give them Layout.fillWidth) in a scrolling body with 12
// points of margin, and the action bar under them unless `hasBar` is false.
// The bar is set through `bar` (bar.title, bar.hint, ...). Escape emits
// cancel(), as the bar's hint does; Return and Enter emit accept(), as its
// button does, while the button is enabled.
Rectangle {
    id: page

    default property alias fields: column.data
    property alias spacing: column.spacing
    property bool hasBar: true
    readonly property alias scroll: scroll
    readonly property alias bar: bar

    signal cancel()
    signal accept()

    color: PanelPalette.bg

    Keys.onEscapePressed: cancel()
    Keys.onReturnPressed: if (bar.isEnabled) accept()
    Keys.onEnterPressed: if (bar.isEnabled) accept()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FormScroll {
            id: scroll

            objectName: "scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: column.implicitHeight + 24

            ColumnLayout {
                id: column

                x: 12
                y: 12
                width: scroll.width - 24
                spacing: 12
            }
        }

        FormActionBar {
            id: bar

            objectName: "bar"
            Layout.fillWidth: true
            visible: page.hasBar
            canCancel: true
            onCancel: page.cancel()
            onAction: page.accept()
        }
    }
}
