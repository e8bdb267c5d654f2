// Qt Quick Test cases of the panel's QML module: every tst_*.qml file in
// tests/panel/qml runs against the module the application links, over a
// model of a fresh database (the PanelFixture singleton of PelmorTest).
#include "PanelEngine.h"
#include "PanelFixture.h"
#include "PanelTypes.h"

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
        qmlRegisterSingletonType<PanelFixture>("PelmorTest", 1, 0, "PanelFixture",
                                               [this](QQmlEngine *, QJSEngine *) -> QObject * {
                                                   QJSEngine::setObjectOwnership(m_fixture.get(),
                                                                                 QJSEngine::CppOwnership);
                                                   return m_fixture.get();
                                               });
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        PanelEngine::prepare(*engine);
        // Each test file starts from an empty database.
        m_fixture.reset();
        m_fixture = std::make_unique<PanelFixture>();
        AppModelSingleton::setInstance(&m_fixture->model());
    }

    void cleanupTestCase() { m_fixture.reset(); }

private:
    std::unique_ptr<PanelFixture> m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(panel, PanelQmlSetup)

#include "PanelQmlTests.moc"
