// The feed forms' access, through the model, with the secrets in a real
// secret store: kept there alone, replaced and removed there, and gone with
// their feed or company.
#include "SecretServiceTesting.h"

#include "ModelTesting.h"
#include "PelmorProcess.h"

#include <QFile>
#include <QSignalSpy>

namespace AccessOutcomes {

inline void PrintTo(AccessOutcome outcome, std::ostream *out)
{
    *out << QMetaEnum::fromType<AccessOutcome>().valueToKey(static_cast<int>(outcome));
}

}

namespace {

class FeedAccessModel : public ModelTest
{
protected:
    // What the model says of the request, once it has.
    AccessOutcome settled(const std::function<int()> &request)
    {
        QSignalSpy saved(&feeds(), &FeedEditor::accessSaved);
        const int number = request();
        EXPECT_TRUE(waitUntil([&] { return !saved.isEmpty(); }));
        if (saved.isEmpty())
            return AccessOutcome::notStored;
        EXPECT_EQ(saved.first().at(0).toInt(), number);
        return saved.first().at(1).value<AccessOutcome>();
    }

    AccessOutcome add(qint64 companyId, const QString &url, SourceAuth auth, const FeedSecret &secret)
    {
        return settled([&] {
            return feeds().addFeedWithAccess(companyId, SourceKind::wire, url, "Wire", auth, secret.name, secret.secret);
        });
    }

    AccessOutcome update(const SourceRecord &feed, SourceAuth auth, const FeedSecret &secret)
    {
        return settled([&] {
            return feeds().updateFeedWithAccess(*feed.id, SourceKind::wire, feed.url, feed.title, auth, secret.name,
                                                secret.secret);
        });
    }

    std::optional<SourceRecord> stored(const QString &url)
    {
        for (const SourceRecord &feed : t.store->sources()) {
            if (feed.url == url)
                return feed;
        }
        return std::nullopt;
    }

    // Everything the database keeps on disk.
    QByteArray databaseFiles() const
    {
        QByteArray bytes;
        for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
            QFile file(t.path() + suffix);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll();
        }
        return bytes;
    }

    PelmorRun run(const QStringList &arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PELMOR_DB"), t.path());
        return runPelmor(arguments, environment);
    }

    void TearDown() override
    {
        // The scans the actions start end before the scanner does.
        EXPECT_TRUE(waitUntil([&] { return !schedule().isScanning(); }));
    }

    SecretStore &secrets() { return scanner.secrets(); }
    const qint64 acme = addCompany("Acme", "acme.example");
};

} // namespace

// A feed added with access keeps its kind in the database and its secret in
// the secret store alone: neither the database file, a feed list written
// from it nor the feed list on the command line holds the secret.
TEST_F(FeedAccessModel, AFeedsSecretIsKeptInTheSecretStoreAlone)
{
    const FeedSecret token{{}, "t-7f3a9c51e2"};
    const FeedSecret password{"alice", "pw-91c2d8e4b6"};
    ASSERT_EQ(add(acme, "https://wire.example/acme", SourceAuth::bearer, token), AccessOutcome::saved);
    ASSERT_EQ(add(acme, "https://ir.example/acme", SourceAuth::basic, password), AccessOutcome::saved);

    for (const auto &[url, auth, secret] : {std::tuple("https://wire.example/acme", SourceAuth::bearer, token),
                                            std::tuple("https://ir.example/acme", SourceAuth::basic, password)}) {
        const std::optional<SourceRecord> feed = stored(QString::fromLatin1(url));
        ASSERT_TRUE(feed) << url;
        EXPECT_EQ(feed->auth, auth);
        EXPECT_TRUE(feed->enabled);
        const SecretRead kept = readSecret(secrets(), *feed->id);
        EXPECT_EQ(kept.status, SecretStatus::done);
        EXPECT_EQ(kept.secret, secret);
    }

    const PelmorRun list = run({"--list"});
    const PelmorRun exported = run({"--export-opml"});
    EXPECT_TRUE(list.out.contains("https://wire.example/acme  [bearer]")) << list.out.toStdString();
    EXPECT_TRUE(list.out.contains("https://ir.example/acme  [basic]")) << list.out.toStdString();
    EXPECT_TRUE(exported.out.contains("https://wire.example/acme")) << exported.out.toStdString();
    for (const QString &secret : {token.secret, password.secret}) {
        EXPECT_FALSE(databaseFiles().contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_FALSE(list.out.contains(secret) || list.err.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(exported.out.contains(secret) || exported.err.contains(secret)) << secret.toStdString();
    }
}

// The edit form's secret: none typed keeps the kept one, one typed replaces
// it whole, a new kind needs its own, and an open feed's is removed.
TEST_F(FeedAccessModel, EditingKeepsReplacesOrRemovesTheSecret)
{
    ASSERT_EQ(add(acme, "https://wire.example/acme", SourceAuth::bearer, {{}, "t-1"}), AccessOutcome::saved);
    const struct {
        const char *what;
        SourceAuth auth;
        FeedSecret typed;
        AccessOutcome outcome;
        SourceAuth storedAuth;
        std::optional<FeedSecret> kept; // none: the store holds no secret for it
    } steps[] = {
        {"nothing typed", SourceAuth::bearer, {}, AccessOutcome::saved, SourceAuth::bearer, FeedSecret{{}, "t-1"}},
        {"a new token", SourceAuth::bearer, {{}, "t-2"}, AccessOutcome::saved, SourceAuth::bearer, FeedSecret{{}, "t-2"}},
        {"another kind, nothing typed", SourceAuth::apiKey, {}, AccessOutcome::notSendable, SourceAuth::bearer,
         FeedSecret{{}, "t-2"}},
        {"another kind with its key", SourceAuth::apiKey, {"X-Wire-Key", "k-1"}, AccessOutcome::saved,
         SourceAuth::apiKey, FeedSecret{"X-Wire-Key", "k-1"}},
        {"a key that cannot be sent", SourceAuth::apiKey, {{}, "k 2"}, AccessOutcome::notSendable, SourceAuth::apiKey,
         FeedSecret{"X-Wire-Key", "k-1"}},
        {"a header name without its key", SourceAuth::apiKey, {"X-Other-Key", {}}, AccessOutcome::notSendable,
         SourceAuth::apiKey, FeedSecret{"X-Wire-Key", "k-1"}},
        {"an OAuth app", SourceAuth::oauth, {{}, "client"}, AccessOutcome::notSendable, SourceAuth::apiKey,
         FeedSecret{"X-Wire-Key", "k-1"}},
        {"an open feed", SourceAuth::none, {}, AccessOutcome::saved, SourceAuth::none, std::nullopt},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        const SourceRecord feed = *stored("https://wire.example/acme");
        EXPECT_EQ(update(feed, step.auth, step.typed), step.outcome);
        EXPECT_EQ(stored(feed.url)->auth, step.storedAuth);
        const SecretRead kept = readSecret(secrets(), *feed.id);
        EXPECT_EQ(kept.status, step.kept ? SecretStatus::done : SecretStatus::missing);
        if (step.kept) {
            EXPECT_EQ(kept.secret, *step.kept);
        }
    }
}

// A feed's secret goes with the feed, and with its company, from the panel
// and from the command line; other feeds keep theirs.
TEST_F(FeedAccessModel, RemovingAFeedOrItsCompanyRemovesItsSecret)
{
    const qint64 bolt = addCompany("Bolt", "bolt.example");
    const qint64 coil = addCompany("Coil", "coil.example");
    ASSERT_EQ(add(acme, "https://wire.example/acme", SourceAuth::bearer, {{}, "t-1"}), AccessOutcome::saved);
    ASSERT_EQ(add(acme, "https://ir.example/acme", SourceAuth::basic, {"alice", "pw"}), AccessOutcome::saved);
    ASSERT_EQ(add(bolt, "https://wire.example/bolt", SourceAuth::apiKey, {{}, "k-1"}), AccessOutcome::saved);
    ASSERT_EQ(add(coil, "https://wire.example/coil", SourceAuth::contactEmail, {{}, "news@coil.example"}),
              AccessOutcome::saved);
    const qint64 acmeWire = *stored("https://wire.example/acme")->id;
    const qint64 acmeIr = *stored("https://ir.example/acme")->id;
    const qint64 boltWire = *stored("https://wire.example/bolt")->id;
    const qint64 coilWire = *stored("https://wire.example/coil")->id;
    const auto kept = [&](qint64 id) { return readSecret(secrets(), id).status == SecretStatus::done; };

    feeds().removeFeed(acmeWire);
    EXPECT_TRUE(waitUntil([&] { return !kept(acmeWire); }));
    EXPECT_TRUE(kept(acmeIr));

    model().reload();
    companies().removeCompany(company("Acme")->id);
    EXPECT_TRUE(waitUntil([&] { return !kept(acmeIr); }));
    EXPECT_TRUE(kept(boltWire));

    const PelmorRun removed = run({"--remove", "bolt.example"});
    EXPECT_EQ(removed.out, "removed Bolt\n");
    EXPECT_FALSE(kept(boltWire));
    EXPECT_TRUE(kept(coilWire));
}

// A locked store keeps nothing, and nothing of the feed is stored or changed.
TEST_F(FeedAccessModel, ALockedStoreKeepsNothing)
{
    ASSERT_EQ(add(acme, "https://wire.example/acme", SourceAuth::bearer, {{}, "t-1"}), AccessOutcome::saved);
    const SourceRecord feed = *stored("https://wire.example/acme");
    ASSERT_EQ(lockSecretService(), QString());

    EXPECT_EQ(add(acme, "https://ir.example/acme", SourceAuth::basic, {"alice", "pw"}), AccessOutcome::locked);
    EXPECT_FALSE(stored("https://ir.example/acme"));
    EXPECT_EQ(update(feed, SourceAuth::bearer, {{}, "t-2"}), AccessOutcome::locked);
    EXPECT_EQ(update(feed, SourceAuth::none, {}), AccessOutcome::locked);
    EXPECT_EQ(stored(feed.url)->auth, SourceAuth::bearer);
}

// An address the company has already is left as it is.
TEST_F(FeedAccessModel, AnAddressTheCompanyHasIsRefused)
{
    addFeed(acme, "https://wire.example/acme");
    EXPECT_EQ(add(acme, "https://wire.example/acme", SourceAuth::bearer, {{}, "t-1"}), AccessOutcome::alreadyThere);
    EXPECT_EQ(stored("https://wire.example/acme")->auth, SourceAuth::none);
}
