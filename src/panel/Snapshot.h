#pragma once

#include <QString>

#include <functional>

class QQuickWindow;

// Saves a frame of a window as a PNG and quits the application, so that
// panel states can be looked at without a display.
namespace Snapshot {

// Saves the first frame; with busy given, the first frame drawn once busy()
// has turned false (work the window shows running in the background).
void save(QQuickWindow *window, const QString &path, std::function<bool()> busy = {});

}
