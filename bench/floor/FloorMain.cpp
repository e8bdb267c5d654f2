// The floor the panel's start is measured against: a minimal Qt Quick
// program that starts, draws its first frame, saves it as the panel's
// snapshot switch does, and quits.
#include "Snapshot.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/QuickFloor/floor/Main.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    Snapshot::save(window, qEnvironmentVariable("PELMOR_DEBUG_SNAPSHOT"));
    return QGuiApplication::exec();
}
