import QtQuick

// The whole content of the panel window.
Item {
}
