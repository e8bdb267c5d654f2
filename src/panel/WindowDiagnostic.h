#pragma once

#include <QList>
#include <QString>

class QWindow;

// PELMOR_DEBUG_WINDOW: a few seconds after start, the ids of the
// application's windows and the title of the title-bar menu on standard error.
namespace WindowDiagnostic {

// "winid=" and the window ids joined by ",", a line break, "menu=" and the
// menu's title ("none" without one), a line break.
QString text(const QList<QWindow *> &windows, const QString &menuTitle);

// Writes the text 2.5 seconds from now, reading the menu's title from the
// panel window's titleBarMenu property.
void schedule(QWindow *panel);

}
