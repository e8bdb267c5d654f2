// Feeds that need access on a session bus where no secret store runs.
#include "SecretServiceTesting.h"

#include "QtPrinters.h"
#include "Scanner.h"
#include "TemporaryStore.h"
#include "TestHttpServer.h"

#include <gtest/gtest.h>

TEST(MissingSecretStore, NothingIsKeptAndEveryRequestSaysSo)
{
    SecretStore store(QStringLiteral("pelmor-tests"));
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
    const qint64 acme = *t.store->addCompany("Acme", "acme.example", 0, {}, 60, "high").id;
    const QString site = "http://127.0.0.1:" + QString::number(server.port());
    const qint64 locked = t.store->addSourceNeedingAccess(acme, SourceKind::press, site + "/wire", {}, SourceAuth::apiKey)
                              .value_or(0);
    t.store->setSourceEnabled(true, locked);
    t.store->addSource(acme, SourceKind::press, site + "/open", {});

    EXPECT_EQ(QCoro::waitFor(scanner.scanAll()), (ScanReport{.newItems = 1, .scanned = 2, .failed = 1}));
    for (const SourceRecord &feed : t.store->sources(acme)) {
        EXPECT_EQ(feed.lastError, feed.id == locked ? std::optional<QString>("No access: no secret store is running")
                                                    : std::nullopt);
    }
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path(), "/open");
}
