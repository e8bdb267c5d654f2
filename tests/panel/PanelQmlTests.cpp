// Qt Quick Test cases of the panel's QML module: every tst_*.qml file in
// tests/panel/qml runs against the module the application links, over a
// model of a fresh database (the PanelFixture singleton of PelmorTest).
// A QML warning (a broken binding, a type error, a binding loop) fails the
// test function it happens in, and the run.
#include "PanelEngine.h"
#include "PanelFixture.h"
#include "PanelTranslation.h"
#include "PanelTypes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQmlError>
#include <QTest>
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
        // The panel's English, whatever the machine's language.
        PanelTranslation::install(*QCoreApplication::instance(), QLocale(QLocale::English));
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
        PanelParts::setInstance(&m_fixture->parts());
        connect(engine, &QQmlEngine::warnings, this, &PanelQmlSetup::failOnWarnings);
    }

    void cleanupTestCase() { m_fixture.reset(); }

public:
    [[nodiscard]] int warningCount() const { return m_warningCount; }

private:
    void failOnWarnings(const QList<QQmlError> &warnings)
    {
        for (const QQmlError &warning : warnings) {
            ++m_warningCount;
            const QByteArray file = warning.url().toString().toUtf8();
            QTest::qFail(("QML warning: " + warning.toString()).toUtf8().constData(), file.constData(),
                         warning.line());
        }
    }

    std::unique_ptr<PanelFixture> m_fixture;
    int m_warningCount = 0;
};

// QUICK_TEST_MAIN_WITH_SETUP, but a warning outside any test function
// (while a file loads) fails the run too.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    PanelQmlSetup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "panel", QUICK_TEST_SOURCE_DIR, &setup);
    return failures != 0 || setup.warningCount() != 0 ? 1 : 0;
}

#include "PanelQmlTests.moc"
