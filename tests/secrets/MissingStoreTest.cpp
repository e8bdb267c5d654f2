// Feeds that need access on a session bus where no secret store runs.
#include "SecretServiceTesting.h"

#include "ModelTesting.h"

#include <QSignalSpy>

TEST(MissingSecretStore, NothingIsKeptAndEveryRequestSaysSo)
{
    SecretStore store(QStringLiteral("pelmor-tests"));
    // With no store on the bus, write, read and remove for feed 1 all answer unavailable.
    EXPECT_EQ(writeSecret(store, 1, {{}, QStringLiteral("token")}), SecretStatus::unavailable);
    EXPECT_EQ(readSecret(store, 1).status, SecretStatus::unavailable);
    EXPECT_EQ(removeSecret(store, 1), SecretStatus::unavailable);
}

TEST(MissingSecretStore, AScanSaysWhyAFeedNeedingAccessWasNotRead)
{
    TemporaryStore t;
    TestHttpServer server;
    server.setFallback([](const TestHttpRequest &) {
        return TestHttpReply::text("<rss version=\"2.0\"><channel><item><title>Acme news</title>"
                                   "<link>https://acme.example/news</link></item></channel></rss>");
    });
    SecretStore secrets(QStringLiteral("pelmor-tests"));
    Scanner scanner(*t.store, secrets);
    // addCompany's result holds an optional id, taken here without a check.
    const qint64 acme = *t.store->addCompany("Acme", "acme.example", 0, {}, 60, "high").id;
    const QString site = "http://127.0.0.1:" + QString::number(server.port());
    // Switched on by hand so the scan tries it even though no secret could be kept for it.
    const qint64 locked = t.store->addSourceNeedingAccess(acme, SourceKind::press, site + "/wire", {}, SourceAuth::apiKey)
                              .value_or(0);
    t.store->setSourceEnabled(true, locked);
    t.store->addSource(acme, SourceKind::press, site + "/open", {});

    // Both feeds count as scanned; the locked one is the single failure and the open one gives the
    // single item.
    EXPECT_EQ(QCoro::waitFor(scanner.scanAll()), (ScanReport{.newItems = 1, .scanned = 2, .failed = 1}));
    for (const SourceRecord &feed : t.store->sources(acme)) {
        EXPECT_EQ(feed.lastError, feed.id == locked ? std::optional<QString>("No access: no secret store is running")
                                                    : std::nullopt);
    }
    // Only /open reached the server, so the locked feed is stopped before any request is sent.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path(), "/open");
}

// Empty fixture that gives ModelTest's setup its own suite name.
class MissingSecretStoreModel : public ModelTest
{
};

// Without a secret store the form is told so, and nothing is stored.
TEST_F(MissingSecretStoreModel, AFeedNeedingAccessIsNotAdded)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    QSignalSpy saved(&feeds(), &FeedEditor::accessSaved);
    feeds().addFeedWithAccess(acme, SourceKind::wire, "https://wire.example/acme", "Wire", SourceAuth::bearer, {},
                              "t-1");
    ASSERT_TRUE(waitUntil([&] { return !saved.isEmpty(); }));
    // accessSaved carries the outcome as its second argument; the wait fails the test if the
    // signal never comes.
    EXPECT_EQ(saved.first().at(1).value<AccessOutcome>(), AccessOutcome::noSecretStore);
    EXPECT_TRUE(t.store->sources(acme).isEmpty());
}
