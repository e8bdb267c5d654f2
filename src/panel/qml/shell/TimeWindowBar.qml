import QtQuick

// The row of time-window buttons at the top of the panel.
Item {
    implicitHeight: 26
}
