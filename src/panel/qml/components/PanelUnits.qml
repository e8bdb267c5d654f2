pragma Singleton
import QtQuick

// The few distances the panel's rows and forms share, named once.
QtObject {
    // Between texts and controls set side by side or stacked: close,
    // usual and loose.
    readonly property int smallGap: 4
    readonly property int gap: 6
    readonly property int wideGap: 8
    // Between a row's content and the side of the window.
    readonly property int inset: 10
}
