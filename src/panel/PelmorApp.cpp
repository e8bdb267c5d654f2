#include "PelmorApp.h"

#include "AppModel.h"
#include "DesktopNotifier.h"
#include "PanelTypes.h"
#include "Scanner.h"
#include "Snapshot.h"
#include "Store.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace PelmorApp {

int run(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Oxbell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pelmor"));

    // Nothing runs without a database: a broken one stops here, before any window.
    AppModel model(Store::shared(), Scanner::shared());
    AppModelSingleton::setInstance(&model);

    QQmlApplicationEngine engine;
    // The static module's files and qmldir live in the resources under /Pelmor.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Pelmor/qml/shell/Main.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;

    // Stories worth telling reach the desktop while the panel runs; the
    // command line never notifies.
    DesktopNotifier notifier(model);
    QObject::connect(&notifier, &DesktopNotifier::panelRequested, window, [window] {
        window->show();
        window->raise();
        window->requestActivate();
    });

    const QString snapshot = qEnvironmentVariable("PELMOR_DEBUG_SNAPSHOT");
    if (!snapshot.isEmpty())
        Snapshot::saveFirstFrame(window, snapshot);

    return QGuiApplication::exec();
}

}
