// One panel per session, on a private session bus (the test runs under
// dbus-run-session): in process over two connections, and as the program.
#include "PanelInstance.h"

#include "PelmorProcess.h"
#include "ProjectAddresses.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The name the in-process tests register on the private session bus.
const QString applicationId = QStringLiteral("invalid.oxbell.pelmor-test");

TEST(PanelInstance, TheSecondStartShowsTheFirstAndLeaves)
{
    // Two named connections to one bus get two unique names, as two processes would.
    QDBusConnection firstBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("first"));
    QDBusConnection secondBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second"));
    ASSERT_TRUE(firstBus.isConnected());
    PanelInstance first(firstBus, applicationId);
    PanelInstance second(secondBus, applicationId);
    QSignalSpy activated(&first, &PanelInstance::activated);

    EXPECT_EQ(first.start(), PanelInstance::Start::first);
    // The first answers from the event loop, which the second's blocking
    // call keeps running on this thread.
    EXPECT_EQ(second.start(), PanelInstance::Start::handedOver);
    // The signal may already have arrived during the second's blocking call, so the count is
    // checked before waiting up to 5 s.
    EXPECT_TRUE(activated.count() == 1 || activated.wait(5000));
    // After the handover the name still belongs to the first connection.
    EXPECT_EQ(firstBus.interface()->serviceOwner(applicationId).value(), firstBus.baseService());
}

TEST(PanelInstance, WithoutASessionBusEveryPanelRuns)
{
    // A connection under a name that was never connected has no bus, which stands for a missing
    // session bus; start must still report first.
    PanelInstance alone(QDBusConnection(QStringLiteral("no bus")), applicationId);
    EXPECT_EQ(alone.start(), PanelInstance::Start::first);
}

TEST(PanelInstance, ObjectPathsFollowTheId)
{
    EXPECT_EQ(PanelInstance::objectPath("invalid.oxbell.pelmor"), "/invalid/oxbell/pelmor");
    // Dots become slashes and hyphens become underscores, since a D-Bus object path element may
    // hold only letters, digits and underscores.
    EXPECT_EQ(PanelInstance::objectPath("org.my-site.pelmor"), "/org/my_site/pelmor");
}

// The program: a panel runs; a second start exits 0 and the first hears of
// it; a command word still runs as the command line.
TEST(PanelInstance, ASecondProgramHandsOverAndCommandsStillRun)
{
    QTemporaryDir directory;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PELMOR_DB", directory.filePath("pelmor.sqlite"));
    environment.insert("XDG_CONFIG_HOME", directory.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", directory.path());
    // Turns on the info messages of the pelmor.instance category, so the first process writes its
    // handover line to standard error.
    environment.insert("QT_LOGGING_RULES", "pelmor.instance.info=true");
    // No scan reaches anyone.
    environment.insert("PELMOR_DEBUG_CONNECT_TO", "*=127.0.0.1:9");

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(PELMOR_BINARY), {});
    ASSERT_TRUE(first.waitForStarted());
    const QString name = QString::fromUtf8(ProjectAddresses::applicationId);
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QDeadlineTimer deadline(30000);
    // Checks every 50 ms for up to 30 s; waitForFinished serves as the pause and returns early if
    // the program exits.
    while (!bus->isServiceRegistered(name).value() && !deadline.hasExpired())
        first.waitForFinished(50);
    ASSERT_TRUE(bus->isServiceRegistered(name).value()) << first.readAllStandardError().toStdString();

    // Same environment, so the second run finds the name taken and should exit 0.
    const PelmorRun second = runPelmor({}, environment);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    QByteArray firstErr;
    const QDeadlineTimer told(10000);
    // The first's standard error is read piece by piece until the line appears or 10 s pass.
    while (!firstErr.contains("asked to show the panel") && !told.hasExpired()) {
        first.waitForReadyRead(100);
        firstErr += first.readAllStandardError();
    }
    EXPECT_TRUE(firstErr.contains("asked to show the panel")) << firstErr.toStdString();

    // Command words don't hand over: they run and exit while the first still holds the name.
    const PelmorRun version = runPelmor({"--version"}, environment);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_FALSE(version.out.isEmpty());
    const PelmorRun items = runPelmor({"--items"}, environment);
    EXPECT_EQ(items.exitCode, 0) << items.err.toStdString();

    first.terminate();
    // If terminating takes longer than 10 s, the process is killed.
    if (!first.waitForFinished(10000))
        first.kill();
}

}
