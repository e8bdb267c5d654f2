// Qt Quick Test cases of the panel's QML module: every tst_*.qml file in
// tests/panel/qml runs against the module the application links.
#include "PanelTypes.h"
#include "QmlTestDatabase.h"

#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(PelmorPlugin)

class PanelQmlSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        qmlRegisterSingletonType<QmlTestDatabase>("PelmorTest", 1, 0, "TestDatabase",
                                                  [this](QQmlEngine *, QJSEngine *) -> QObject * {
                                                      QJSEngine::setObjectOwnership(m_database.get(),
                                                                                    QJSEngine::CppOwnership);
                                                      return m_database.get();
                                                  });
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The static module's files and qmldir live in the resources under /Pelmor.
        engine->addImportPath(QStringLiteral("qrc:/"));
        // Each test file starts from an empty database.
        m_database.reset();
        m_database = std::make_unique<QmlTestDatabase>();
        AppModelSingleton::setInstance(&m_database->model());
    }

    void cleanupTestCase() { m_database.reset(); }

private:
    std::unique_ptr<QmlTestDatabase> m_database;
};

QUICK_TEST_MAIN_WITH_SETUP(panel, PanelQmlSetup)

#include "PanelQmlTests.moc"
