// Feeds that need access, scanned from a loopback server that lets in only
// the right secret, with the secrets in a real secret store.
#include "SecretServiceTesting.h"

#include "Scanner.h"
#include "TemporaryStore.h"
#include "TestHttpServer.h"
#include "Version.h"

#include <gtest/gtest.h>

namespace {

// The exact last error of a feed whose secret is absent; the cases given no secret compare against
// it.
constexpr auto noSecret = "No access: the secret store holds no secret for this feed";

// A one-item RSS 2.0 feed whose item links to the given address, so each path served gives its own
// item.
QByteArray rss(const QByteArray &link)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Feed</title><item><title>Acme news</title>"
           "<link>"
        + link + "</link></item></channel></rss>";
}

TestHttpReply feedReply(const QByteArray &link)
{
    return TestHttpReply::text(rss(link), "application/rss+xml");
}

// Every feed on one loopback host: the scanner's spacing of requests to a
// host is skipped.
class ScanningWithAccess : public testing::Test
{
protected:
    // The store's time is now, and the scanner's wait function returns at once, so spacing
    // requests to the one host costs no time.
    void SetUp() override
    {
        t.now = QDateTime::currentDateTimeUtc();
        scanner.setClock([] { return QDateTime::currentDateTimeUtc(); },
                         [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; });
    }

    // Two servers on loopback differ only by port, which is what makes a redirect between them
    // lead to another site.
    QString address(const TestHttpServer &on, const QByteArray &path) const
    {
        return "http://127.0.0.1:" + QString::number(on.port()) + QString::fromLatin1(path);
    }

    // A feed of Acme at the path, with that access, switched on as it is
    // once its secret is kept (or, for an open feed, at once).
    qint64 feed(const QByteArray &path, SourceAuth auth)
    {
        // If the store refuses the feed, 0 is switched on and returned instead of stopping the
        // test.
        const std::optional<qint64> id = t.store->addSourceNeedingAccess(acme, SourceKind::press, address(server, path),
                                                                          {}, auth);
        t.store->setSourceEnabled(true, id.value_or(0));
        return id.value_or(0);
    }

    // A feed not found is reported as a failure, since the nullopt returned would otherwise pass
    // for a feed with no error.
    std::optional<QString> lastError(qint64 feedId)
    {
        for (const SourceRecord &each : t.store->sources(acme)) {
            if (each.id == feedId)
                return each.lastError;
        }
        ADD_FAILURE() << "no feed " << feedId;
        return std::nullopt;
    }

    // Picks the server's recorded requests by path, so a test can see whether a feed was asked for
    // at all.
    QList<TestHttpRequest> requestsFor(const QByteArray &path) const
    {
        QList<TestHttpRequest> found;
        for (const TestHttpRequest &request : server.requests()) {
            if (request.path() == path)
                found.append(request);
        }
        return found;
    }

    ScanReport scanAll() { return QCoro::waitFor(scanner.scanAll()); }

    TemporaryStore t;
    TestHttpServer server;
    // A second loopback server, the target of redirects to another port.
    TestHttpServer elsewhere;
    SecretStore secrets{QStringLiteral("pelmor-tests")};
    // Members start in declaration order, so t and secrets must come before scanner, which is
    // built from both, and t before acme.
    Scanner scanner{*t.store, secrets};
    qint64 acme = *t.store->addCompany(QStringLiteral("Acme"), QStringLiteral("acme.example"), 0, {}, 60,
                                       QStringLiteral("high"))
                       .id;
};

} // namespace

// Each kind of access, with the right secret, a wrong one and none: only
// the right one is let in, a wrong one is refused by the site, and a feed
// whose secret is missing is not asked for at all.
TEST_F(ScanningWithAccess, EachKindSendsItsSecretAndOnlyTheRightOneIsLetIn)
{
    // The contact kind must send the contact address in From and in a User-Agent built with the
    // marketing version.
    const QByteArray agent = QByteArray("Oxbell/") + Version::marketingVersion + " (news@acme.example)";
    // An unnamed API key is expected under X-Api-Key, a named one under its own header, and basic
    // access as Base64 of user:password.
    const struct {
        const char *what;
        SourceAuth auth;
        FeedSecret right;
        FeedSecret wrong;
        HttpHeaders wanted; // what the site lets in
    } kinds[] = {
        {"contact", SourceAuth::contactEmail, {{}, "news@acme.example"}, {{}, "someone@else.example"},
         {{"From", "news@acme.example"}, {"User-Agent", agent}}},
        {"key", SourceAuth::apiKey, {{}, "k-123"}, {{}, "k-999"}, {{"X-Api-Key", "k-123"}}},
        {"named-key", SourceAuth::apiKey, {"X-Wire-Key", "k-123"}, {"X-Wire-Key", "k-999"}, {{"X-Wire-Key", "k-123"}}},
        {"bearer", SourceAuth::bearer, {{}, "t-123"}, {{}, "t-999"}, {{"Authorization", "Bearer t-123"}}},
        {"basic", SourceAuth::basic, {"alice", "open sesame"}, {"alice", "open says me"},
         {{"Authorization", "Basic " + QByteArray("alice:open sesame").toBase64()}}},
    };
    // Cast to int in each path, so right, wrong and none give 0, 1 and 2; /bearer/1 is the bearer
    // feed given the wrong secret.
    enum class Given { right, wrong, none };
    struct Case {
        QByteArray path;
        qint64 feedId;
        Given given;
    };
    QList<Case> cases;
    for (const auto &kind : kinds) {
        for (const Given given : {Given::right, Given::wrong, Given::none}) {
            const QByteArray path = QByteArray("/") + kind.what + '/' + QByteArray::number(int(given));
            const HttpHeaders wanted = kind.wanted;
            // Every wanted header must match exactly, else 401; the item link carries the path, so
            // each feed let in adds a distinct item.
            server.route("127.0.0.1", path, [wanted, path](const TestHttpRequest &request) {
                for (const auto &[name, value] : wanted) {
                    if (request.header(name) != value)
                        return TestHttpReply::withStatus(401);
                }
                return feedReply("https://acme.example" + path);
            });
            const qint64 id = feed(path, kind.auth);
            // For none the feed is switched on but the store holds nothing for it.
            if (given != Given::none) {
                ASSERT_EQ(writeSecret(secrets, id, given == Given::right ? kind.right : kind.wrong), SecretStatus::done);
            }
            cases.append({path, id, given});
        }
    }
    const qint64 open = feed("/open", SourceAuth::none);
    server.route("127.0.0.1", "/open", feedReply("https://acme.example/open"));

    const ScanReport report = scanAll();

    // Five kinds with three cases each, plus the open feed, make 16 scanned, refused ones
    // included; only the five right secrets and the open feed add items.
    EXPECT_EQ(report.scanned, cases.size() + 1);
    EXPECT_EQ(report.newItems, std::size(kinds) + 1);
    for (const Case &each : cases) {
        SCOPED_TRACE(each.path.toStdString());
        switch (each.given) {
        case Given::right:
            EXPECT_EQ(lastError(each.feedId), std::nullopt);
            break;
        case Given::wrong:
            EXPECT_EQ(lastError(each.feedId), QStringLiteral("HTTP 401"));
            break;
        case Given::none:
            EXPECT_EQ(lastError(each.feedId), QString::fromLatin1(noSecret));
            EXPECT_TRUE(requestsFor(each.path).isEmpty()) << "not asked for without its secret";
            break;
        }
    }
    EXPECT_EQ(lastError(open), std::nullopt);
    const QList<TestHttpRequest> openRequests = requestsFor("/open");
    ASSERT_EQ(openRequests.size(), 1);
    // The open feed sends no access headers and keeps the plain User-Agent, not the contact one.
    for (const char *field : {"Authorization", "From", "X-Api-Key", "X-Wire-Key"})
        EXPECT_TRUE(openRequests.first().header(field).isEmpty()) << field;
    EXPECT_TRUE(openRequests.first().header("User-Agent").startsWith("pelmor/"));
}

// A redirect to another port of the same loopback host leads to another
// site: the secret stays behind, and so does the contact address.
TEST_F(ScanningWithAccess, ARedirectToAnotherPortCarriesNoSecret)
{
    const qint64 bearer = feed("/bearer", SourceAuth::bearer);
    const qint64 contact = feed("/contact", SourceAuth::contactEmail);
    ASSERT_EQ(writeSecret(secrets, bearer, {{}, "t-123"}), SecretStatus::done);
    ASSERT_EQ(writeSecret(secrets, contact, {{}, "news@acme.example"}), SecretStatus::done);
    for (const QByteArray path : {"/bearer", "/contact"}) {
        // Each feed answers 302 to the same path plus /moved on the other server, which serves the
        // feed there.
        server.route("127.0.0.1", path, TestHttpReply::redirect(302, address(elsewhere, path + "/moved").toLatin1()));
        elsewhere.route("127.0.0.1", path + "/moved", feedReply("https://acme.example" + path));
    }

    // Both redirects are followed: two items and no failure.
    EXPECT_EQ(scanAll(), (ScanReport{.newItems = 2, .scanned = 2, .failed = 0}));

    ASSERT_EQ(requestsFor("/bearer").size(), 1);
    EXPECT_EQ(requestsFor("/bearer").first().header("Authorization"), "Bearer t-123");
    EXPECT_EQ(requestsFor("/contact").first().header("From"), "news@acme.example");
    // Both moved requests arrive without Authorization or From and with the plain User-Agent,
    // though the first hop carried them.
    ASSERT_EQ(elsewhere.requests().size(), 2);
    for (const TestHttpRequest &moved : elsewhere.requests()) {
        SCOPED_TRACE(moved.target.toStdString());
        EXPECT_TRUE(moved.header("Authorization").isEmpty());
        EXPECT_TRUE(moved.header("From").isEmpty());
        EXPECT_TRUE(moved.header("User-Agent").startsWith("pelmor/"));
    }
}

// A locked store stops the feeds that need a secret, each saying why, and
// the scan goes on with the others.
TEST_F(ScanningWithAccess, ALockedStoreStopsOnlyTheFeedsThatNeedIt)
{
    const qint64 bearer = feed("/bearer", SourceAuth::bearer);
    const qint64 basic = feed("/basic", SourceAuth::basic);
    ASSERT_EQ(writeSecret(secrets, bearer, {{}, "t-123"}), SecretStatus::done);
    ASSERT_EQ(writeSecret(secrets, basic, {"alice", "open sesame"}), SecretStatus::done);
    const qint64 open = feed("/open", SourceAuth::none);
    server.setFallback([](const TestHttpRequest &request) { return feedReply("https://acme.example" + request.path()); });
    // The lock must report no error text; the secrets were written before it.
    ASSERT_EQ(lockSecretService(), QString());

    // Locked feeds still count as scanned and each as a failure; only the open feed gives an item.
    EXPECT_EQ(scanAll(), (ScanReport{.newItems = 1, .scanned = 3, .failed = 2}));

    EXPECT_EQ(lastError(bearer), QStringLiteral("No access: the secret store is locked"));
    EXPECT_EQ(lastError(basic), QStringLiteral("No access: the secret store is locked"));
    EXPECT_EQ(lastError(open), std::nullopt);
    // The server saw only /open, so nothing was asked for without its secret.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path(), "/open");
}
