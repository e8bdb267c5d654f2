#include "Snapshot.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace Snapshot {

namespace {

void grabAndQuit(QQuickWindow *window, const QString &path)
{
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "could not write the snapshot %s\n", qPrintable(path));
        QCoreApplication::exit(1);
        return;
    }
    QCoreApplication::quit();
}

// Background work has no common signal for its end, so the window is asked
// again until it is idle; grabWindow() then draws the state the work left.
void grabWhenIdle(QQuickWindow *window, const QString &path, const std::function<bool()> &busy)
{
    auto *poll = new QTimer(window);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, window, [window, path, busy, poll] {
        if (busy())
            return;
        poll->stop();
        grabAndQuit(window, path);
    });
    poll->start();
}

}

void save(QQuickWindow *window, const QString &path, std::function<bool()> busy)
{
    // Start after the first frame is on screen, once, outside the render pass.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, path, busy = std::move(busy)] {
            QTimer::singleShot(0, window, [window, path, busy] {
                if (busy)
                    grabWhenIdle(window, path, busy);
                else
                    grabAndQuit(window, path);
            });
        },
        Qt::SingleShotConnection);
}

}
