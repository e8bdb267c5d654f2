/*
 * Builds one diagnostic block of the top-level window ids and the title-bar menu's title, and
 * prints it to standard error after a delay.
 */
#include "WindowDiagnostic.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace WindowDiagnostic {

QString text(const QList<QWindow *> &windows, const QString &menuTitle)
{
    QStringList ids;
    for (const QWindow *window : windows)
        ids.append(QString::number(window->winId()));
    return QStringLiteral("winid=") + ids.join(u',') + QStringLiteral("\nmenu=")
        + (menuTitle.isEmpty() ? QStringLiteral("none") : menuTitle) + u'\n';
}

void schedule(QWindow *panel)
{
    // The QPointer becomes null if the panel is destroyed during the 2.5 seconds; the menu then
    // stays null, the title empty, and the text says "none".
    QTimer::singleShot(2500, qApp, [panel = QPointer<QWindow>(panel)] {
        const auto *menu = panel ? panel->property("titleBarMenu").value<QObject *>() : nullptr;
        const QString title = menu ? menu->property("title").toString() : QString();
        std::fputs(text(QGuiApplication::topLevelWindows(), title).toUtf8().constData(), stderr);
        std::fflush(stderr);
    });
}

}
