// Qt Quick Test cases of the panel's QML module: every tst_*.qml file in
// tests/panel/qml runs against the module the application links.
#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(PelmorPlugin)

class PanelQmlSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The static module's files and qmldir live in the resources under /Pelmor.
        engine->addImportPath(QStringLiteral("qrc:/"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(panel, PanelQmlSetup)

#include "PanelQmlTests.moc"
