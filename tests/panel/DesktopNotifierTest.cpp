// The notifier against a stand-in notification service on a private session
// bus (the test runs under dbus-run-session).
#include "DesktopNotifier.h"
#include "ModelTesting.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>

namespace {

// Records what it is asked to show, as a desktop's notification server would.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // One Notify call as received, keeping the fields the tests check and dropping replaces, hints
    // and timeout.
    struct Shown {
        QString application;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Shown> shown;
    // GetCapabilities answers with capabilities, which a test sets before creating a notifier;
    // capabilityQuestions counts how often it was asked.
    QStringList capabilities{"actions", "body"};
    int capabilityQuestions = 0;

public Q_SLOTS:
    QStringList GetCapabilities()
    {
        ++capabilityQuestions;
        return capabilities;
    }

    uint Notify(const QString &application, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(replaces)
        Q_UNUSED(hints)
        Q_UNUSED(timeout)
        shown.append({application, icon, summary, body, actions});
        // Ids start at 1 and rise with each notice, so the n-th notice shown has id n, the id the
        // tests pass when they emit ActionInvoked or NotificationClosed.
        return uint(shown.size());
    }

Q_SIGNALS:
    // Exported through ExportAllSignals, so emitting these from a test reaches the notifier as the
    // server's report of a click or a closed notice.
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);
};

// Takes the addresses the panel hands to the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

// Shared with collectWarnings, which as a plain message handler cannot reach the fixture; it is
// cleared before each use.
QList<QString> warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Keeps only warnings from the notifications category, so unrelated Qt warnings leave the
    // count alone.
    if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("pelmor.notifications"))
        warnings.append(message);
}

class DesktopNotifierTest : public ModelTest
{
protected:
    void SetUp() override
    {
        // The fixture's own bus connection owns the notification service name and exports
        // FakeNotifications at its standard path, so calls to that name reach it.
        ASSERT_TRUE(service.isConnected()) << "run under dbus-run-session";
        ASSERT_TRUE(service.registerService("org.freedesktop.Notifications"));
        ASSERT_TRUE(service.registerObject("/org/freedesktop/Notifications", &fake,
                                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        // Story addresses open through the https handler, which records them in browser instead of
        // launching anything.
        QDesktopServices::setUrlHandler("https", &browser, "open");
        // Two items with the same headline from two outlets form one Acme story with two sources.
        const qint64 acme = addCompany("Acme", "acme.example");
        addItem(acme, "Acme recalls every widget", "reuters.com", 10, Severity::high);
        addItem(acme, "Acme recalls every widget", "apnews.com", 12, Severity::high);
    }

    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("https");
        // Releases the name so it is free for the next test to register.
        service.unregisterService("org.freedesktop.Notifications");
    }

    // Read afresh on each call, so isRead reflects the model after settle.
    Story story() { return company("Acme")->stories.first(); }

    QDBusConnection service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "notification-service");
    FakeNotifications fake;
    UrlCatcher browser;
};

} // namespace

TEST_F(DesktopNotifierTest, AStoryNoticeIsShownAndOpensTheStory)
{
    DesktopNotifier notifier(model());
    // Each arrival gives a summary, a body and an optional story; with a story attached, the
    // notice's default action opens it.
    Q_EMIT model().storiesArrived({{"Acme", "Acme recalls every widget — 2 outlets", story()}});
    ASSERT_TRUE(waitUntil([&] { return fake.shown.size() == 1; }));

    const FakeNotifications::Shown &shown = fake.shown.first();
    EXPECT_EQ(shown.application, "Oxbell");
    EXPECT_EQ(shown.icon, "pelmor");
    EXPECT_EQ(shown.summary, "Acme");
    EXPECT_EQ(shown.body, "Acme recalls every widget — 2 outlets");
    EXPECT_TRUE(shown.actions.contains("default"));

    // Id 1 is this first notice; its default action opens the story's first source and marks the
    // story read.
    Q_EMIT fake.ActionInvoked(1, "default");
    ASSERT_TRUE(waitUntil([&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(browser.opened, QList<QUrl>{story().sources.first().url()});
    settle();
    EXPECT_TRUE(story().isRead);
}

TEST_F(DesktopNotifierTest, AGatheredNoticeAsksForThePanel)
{
    DesktopNotifier notifier(model());
    bool panelRequested = false;
    QObject::connect(&notifier, &DesktopNotifier::panelRequested, [&] { panelRequested = true; });
    // With no story attached, the default action asks for the panel instead of opening an address.
    Q_EMIT model().storiesArrived({{"4 new stories for Acme", "One\nTwo\nThree", std::nullopt}});
    ASSERT_TRUE(waitUntil([&] { return fake.shown.size() == 1; }));

    // A close for an id this notifier never showed must be ignored, leaving notice 1 still
    // clickable.
    Q_EMIT fake.NotificationClosed(7, 2); // another program's notice
    Q_EMIT fake.ActionInvoked(1, "default");

    ASSERT_TRUE(waitUntil([&] { return panelRequested; }));
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_FALSE(story().isRead);
}

// Only the notice's own default action opens its story, and only while the
// notice is shown. A later notice's action, answered in order on the bus,
// shows that the ones before it have been seen.
TEST_F(DesktopNotifierTest, OtherActionsAndClosedNoticesOpenNothing)
{
    DesktopNotifier notifier(model());
    bool panelRequested = false;
    QObject::connect(&notifier, &DesktopNotifier::panelRequested, [&] { panelRequested = true; });
    Q_EMIT model().storiesArrived({{"Acme", "Acme recalls every widget — 2 outlets", story()}});
    ASSERT_TRUE(waitUntil([&] { return fake.shown.size() == 1; }));

    // Notice 1 gets a non-default action, then a close, then a default action after the close;
    // none of these may open the story.
    Q_EMIT fake.ActionInvoked(1, "snooze");
    Q_EMIT fake.NotificationClosed(1, 2);
    Q_EMIT fake.ActionInvoked(1, "default");
    Q_EMIT model().storiesArrived({{"4 new stories for Acme", "One\nTwo\nThree", std::nullopt}});
    ASSERT_TRUE(waitUntil([&] { return fake.shown.size() == 2; }));
    Q_EMIT fake.ActionInvoked(2, "default");
    ASSERT_TRUE(waitUntil([&] { return panelRequested; }));

    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_FALSE(story().isRead);
}

// A headline is shown as written: a server that reads markup in the body
// gets it escaped, one that does not gets it as it is; the summary is plain
// text by the protocol either way. The server is asked once.
TEST_F(DesktopNotifierTest, HeadlineMarkupIsNeverInterpreted)
{
    const QString hostile = R"(Beta recall: AT&T <b>bold</b> <a href="https://x.test">click</a> <img src="file:///etc/passwd"> — 1 outlet)";
    // Only &, < and > become entities; quotes and the dash stay as they are.
    const QString escaped = R"(Beta recall: AT&amp;T &lt;b&gt;bold&lt;/b&gt; &lt;a href="https://x.test"&gt;click&lt;/a&gt; &lt;img src="file:///etc/passwd"&gt; — 1 outlet)";
    const struct {
        const char *server;
        QStringList capabilities;
        QString body;
        QString ampersand;
    } cases[] = {
        {"reads markup", {"actions", "body", "body-markup", "body-hyperlinks", "body-images"}, escaped, "AT&amp;T"},
        {"shows plain text", {"actions", "body"}, hostile, "AT&T"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.server);
        fake.shown.clear();
        fake.capabilityQuestions = 0;
        fake.capabilities = c.capabilities;
        DesktopNotifier notifier(model());
        // Two notices from one arrival, one with a story and one without, then a third from a
        // later arrival: every body is treated alike, and the third reuses the capabilities learnt
        // for the first.
        Q_EMIT model().storiesArrived({{"Beta <b>&amp;</b>", hostile, story()}, {"Beta", "AT&T", std::nullopt}});
        ASSERT_TRUE(waitUntil([&] { return fake.shown.size() == 2; }));
        Q_EMIT model().storiesArrived({{"Beta", hostile, std::nullopt}});
        ASSERT_TRUE(waitUntil([&] { return fake.shown.size() == 3; }));

        // The summary keeps its markup characters literally in both cases.
        EXPECT_EQ(fake.shown[0].summary, "Beta <b>&amp;</b>");
        EXPECT_EQ(fake.shown[0].body, c.body);
        EXPECT_EQ(fake.shown[1].body, c.ampersand);
        EXPECT_EQ(fake.shown[2].body, c.body);
        EXPECT_EQ(fake.capabilityQuestions, 1);
    }
}

TEST_F(DesktopNotifierTest, WithoutAServiceNothingIsShownAndThatIsLoggedOnce)
{
    // Releasing the name before the notifier exists leaves no server to answer.
    service.unregisterService("org.freedesktop.Notifications");
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    {
        DesktopNotifier notifier(model());
        // Three arrivals, each failing to reach a server, must yield a single warning between
        // them.
        for (int n = 0; n < 3; ++n)
            Q_EMIT model().storiesArrived({{"Acme", "Acme recalls every widget", story()}});
        // The condition never holds, so this waits the full 500 ms, giving the failed calls time
        // to come back.
        waitUntil([] { return false; }, std::chrono::milliseconds(500));
    }
    // Restored only after the notifier's scope ends, so a warning during its destruction is
    // counted too.
    qInstallMessageHandler(previous);

    EXPECT_TRUE(fake.shown.isEmpty());
    EXPECT_EQ(warnings.size(), 1) << warnings.join(" | ").toStdString();
}

#include "DesktopNotifierTest.moc"
