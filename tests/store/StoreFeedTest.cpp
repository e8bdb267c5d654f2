/*
 * Exercises a company's feed records in the store. It covers adding feeds and skipping repeated
 * addresses, the run of failures that switches a feed off, and the ways health is reset by a
 * success, a retry or an edit. It also covers the per-company feed limit, feeds stored to wait for
 * an access secret, and removal. The StoreFeeds fixture creates one company with one feed in a
 * TemporaryStore before each test and keeps both ids. Checks reread the stored row through feed()
 * rather than holding a copy.
 */
#include "TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

class StoreFeeds : public testing::Test
{
protected:
    void SetUp() override
    {
        companyId = *t.store->addCompany(QStringLiteral("Acme"), QStringLiteral("acme.com"), 0, {}, 60,
                                         QStringLiteral("high"))
                         .id;
        t.store->addSource(companyId, SourceKind::googleNews, QStringLiteral("https://news.example/rss"),
                           QStringLiteral("News"));
        // addSource reports only whether the feed is kept, so the new feed's id is read back from
        // the stored list.
        feedId = *feed().id;
    }

    // Rereads the company's first listed feed on every call, so each check sees the row as it is
    // stored now.
    SourceRecord feed() { return t.store->sources(companyId).first(); }

    void fail(int times)
    {
        // Each call records a fetch with no validators and an error text, which the store counts
        // as one more failure in a row.
        for (int i = 0; i < times; ++i)
            t.store->recordFetch(feedId, std::nullopt, std::nullopt, QStringLiteral("HTTP 500"));
    }

    TemporaryStore t;
    qint64 companyId = 0;
    qint64 feedId = 0;
};

} // namespace

TEST_F(StoreFeeds, AddingStoresAnEnabledFeedOnce)
{
    // Same address with a different kind and title: the add changes nothing, so the kind stays
    // google_news and the title stays News.
    t.store->addSource(companyId, SourceKind::press, QStringLiteral("https://news.example/rss"), QStringLiteral("Again"));
    const QList<SourceRecord> feeds = t.store->sources(companyId);
    ASSERT_EQ(feeds.size(), 1);
    EXPECT_EQ(feeds.first().kind, QStringLiteral("google_news"));
    EXPECT_EQ(feeds.first().title, QStringLiteral("News"));
    EXPECT_TRUE(feeds.first().enabled);
    EXPECT_EQ(feeds.first().failureCount, 0);
    EXPECT_FALSE(feeds.first().lastFetchAt.has_value());
}

TEST_F(StoreFeeds, TwoCompaniesMayShareAnAddress)
{
    const qint64 other = *t.store->addCompany(QStringLiteral("Other"), QStringLiteral("other.com"), 0, {}, 60,
                                              QStringLiteral("high"))
                              .id;
    t.store->addSource(other, SourceKind::press, QStringLiteral("https://news.example/rss"), {});
    // Addresses are unique per company only: two companies with one address give two rows in the
    // unfiltered list.
    EXPECT_EQ(t.store->sources().size(), 2);
    EXPECT_EQ(t.store->sources(other).size(), 1);
}

TEST_F(StoreFeeds, TheEighthFailureInARowSwitchesTheFeedOff)
{
    // Seven failures leave the feed on and the eighth switches it off, so the threshold is eight.
    fail(7);
    EXPECT_EQ(feed().failureCount, 7);
    EXPECT_TRUE(feed().enabled);
    fail(1);
    EXPECT_EQ(feed().failureCount, 8);
    EXPECT_FALSE(feed().enabled);
    EXPECT_EQ(feed().lastError, QStringLiteral("HTTP 500"));
    // A failed fetch still stamps lastFetchAt with the store's clock, t.now.
    EXPECT_EQ(feed().lastFetchAt, t.now);
}

TEST_F(StoreFeeds, SwitchingOnAgainKeepsTheCountSoOneMoreFailureSwitchesOff)
{
    fail(8);
    // Switching on does not clear the count: from 8, the next failure makes 9, still at or past
    // the threshold, so the feed goes off again.
    t.store->setSourceEnabled(true, feedId);
    EXPECT_TRUE(feed().enabled);
    EXPECT_EQ(feed().failureCount, 8);
    fail(1);
    EXPECT_FALSE(feed().enabled);
    EXPECT_EQ(feed().failureCount, 9);
}

TEST_F(StoreFeeds, ASuccessResetsTheCountAndReplacesTheValidators)
{
    t.store->recordFetch(feedId, QStringLiteral("\"v1\""), QStringLiteral("Tue, 05 Mar 2024 14:30:00 GMT"),
                         std::nullopt);
    fail(3);
    EXPECT_EQ(feed().etag, QStringLiteral("\"v1\"")) << "a failure keeps the validators";
    // Moving the clock shows that lastFetchAt comes from the later success, not the first one.
    t.now = t.now.addSecs(60);
    // A success replaces both validators together: an absent lastModified clears the stored one
    // instead of keeping it.
    t.store->recordFetch(feedId, QStringLiteral("\"v2\""), std::nullopt, std::nullopt);
    const SourceRecord after = feed();
    EXPECT_EQ(after.failureCount, 0);
    EXPECT_FALSE(after.lastError.has_value());
    EXPECT_EQ(after.etag, QStringLiteral("\"v2\""));
    EXPECT_FALSE(after.lastModified.has_value());
    EXPECT_EQ(after.lastFetchAt, t.now);
}

TEST_F(StoreFeeds, RetryResetsEverythingAndSwitchesOn)
{
    t.store->recordFetch(feedId, QStringLiteral("\"v1\""), QStringLiteral("yesterday"), std::nullopt);
    fail(8);
    // Retry clears the count, the error and both validators, and switches the feed on.
    t.store->retry(feedId);
    const SourceRecord after = feed();
    EXPECT_TRUE(after.enabled);
    EXPECT_EQ(after.failureCount, 0);
    EXPECT_FALSE(after.lastError.has_value());
    EXPECT_FALSE(after.etag.has_value());
    EXPECT_FALSE(after.lastModified.has_value());
}

TEST_F(StoreFeeds, EditingResetsHealthButNotTheSwitch)
{
    fail(8);
    // Editing the kind, address and title resets the count and the error but leaves the feed off
    // after its 8 failures; lastFetchAt equals t.now here because the failures were stamped at
    // that same clock value.
    t.store->updateFeed(feedId, SourceKind::blog, QStringLiteral("https://acme.com/blog.xml"), QStringLiteral("Blog"));
    const SourceRecord after = feed();
    EXPECT_FALSE(after.enabled);
    EXPECT_EQ(after.failureCount, 0);
    EXPECT_FALSE(after.lastError.has_value());
    EXPECT_EQ(after.lastFetchAt, t.now);
    EXPECT_EQ(after.kind, QStringLiteral("blog"));
    EXPECT_EQ(after.url, QStringLiteral("https://acme.com/blog.xml"));
}

// A company keeps at most maxFeedsPerCompany feeds, whichever way they
// come: one by one, or many at once from a feed list, where what is already
// stored counts and is never reported as left out.
TEST_F(StoreFeeds, ACompanyKeepsAtMostItsMostFeeds)
{
    const auto address = [](int i) -> QString { return QStringLiteral("https://acme.com/feed/") + QString::number(i); };
    // Starts at 1 because the fixture's feed already counts, so after the loop the company holds
    // exactly maxFeedsPerCompany feeds.
    for (int i = 1; i < Store::maxFeedsPerCompany; ++i)
        EXPECT_TRUE(t.store->addSource(companyId, SourceKind::press, address(i), QString()));
    EXPECT_FALSE(t.store->addSource(companyId, SourceKind::press, address(1000), QString()));
    // An address already stored still reports true at the limit, because nothing new is added.
    EXPECT_TRUE(t.store->addSource(companyId, SourceKind::press, address(1), QString())) << "already there";
    EXPECT_EQ(t.store->sources(companyId).size(), Store::maxFeedsPerCompany);

    ImportedCompany listed;
    // The listed company has the stored company's domain, so its feeds merge into it; only the
    // copy under other.com counts as a new company.
    listed.name = listed.domain = QStringLiteral("acme.com");
    for (int i = 1; i <= 250; ++i) {
        ImportedFeed feed;
        feed.url = address(i);
        listed.feeds.append(feed);
    }
    ImportedCompany other = listed;
    other.name = other.domain = QStringLiteral("other.com");
    const ImportCounts counts = t.store->importCompanies({listed, other});
    EXPECT_EQ(counts.companies, 1);
    EXPECT_EQ(counts.feeds, Store::maxFeedsPerCompany);
    // Worked through with a limit of 200: Acme holds its feed plus addresses 1 to 199, so of its
    // 250 listed, 200 to 250 are 51 left out. Other.com keeps 200 of its 250 and leaves out 50.
    // All 200 feeds counted come from other.com.
    EXPECT_EQ(counts.feedsLeftOut, 51 + 50) << "the 199 of Acme's already stored are not left out";
    EXPECT_EQ(t.store->sources(companyId).size(), Store::maxFeedsPerCompany);
    EXPECT_EQ(t.store->sources().size(), 2 * Store::maxFeedsPerCompany);
}

// A feed that needs access is stored switched off, with its kind of access
// alone, until its secret is kept; an address the company has, or a company
// with its most feeds, gets none.
TEST_F(StoreFeeds, AFeedNeedingAccessWaitsSwitchedOffForItsSecret)
{
    // Unlike addSource's plain flag, this returns the new row's id, or nothing when no feed is
    // stored.
    const std::optional<qint64> id = t.store->addSourceNeedingAccess(
        companyId, SourceKind::wire, QStringLiteral("https://wire.example/acme"), QStringLiteral("Wire"),
        SourceAuth::bearer);
    ASSERT_TRUE(id);
    const QList<SourceRecord> feeds = t.store->sources(companyId);
    // The new feed is found by its id, so the test does not rely on list order.
    const auto added = std::ranges::find(feeds, id, &SourceRecord::id);
    ASSERT_NE(added, feeds.end());
    EXPECT_EQ(added->auth, SourceAuth::bearer);
    EXPECT_FALSE(added->enabled);
    EXPECT_EQ(added->kind, QStringLiteral("wire"));

    // An address the company already has gives no id, and the existing feed's access stays none.
    EXPECT_FALSE(t.store->addSourceNeedingAccess(companyId, SourceKind::press, QStringLiteral("https://news.example/rss"),
                                                 {}, SourceAuth::apiKey))
        << "the company has that address";
    EXPECT_EQ(feed().auth, SourceAuth::none);

    // Starting at 2 counts the fixture feed and the wire feed, so the loop fills the company
    // exactly to its limit.
    for (int i = 2; i < Store::maxFeedsPerCompany; ++i)
        t.store->addSource(companyId, SourceKind::press, QStringLiteral("https://acme.com/") + QString::number(i), {});
    EXPECT_FALSE(t.store->addSourceNeedingAccess(companyId, SourceKind::press, QStringLiteral("https://acme.com/more"),
                                                 {}, SourceAuth::basic));
    EXPECT_EQ(t.store->sources(companyId).size(), Store::maxFeedsPerCompany);
}

TEST_F(StoreFeeds, AccessChangesAndAFeedGoesWithItsItems)
{
    // Access can be changed on an existing feed and set back to none.
    t.store->setSourceAuth(SourceAuth::contactEmail, feedId);
    EXPECT_EQ(feed().auth, SourceAuth::contactEmail);
    t.store->setSourceAuth(SourceAuth::none, feedId);
    EXPECT_EQ(feed().auth, SourceAuth::none);

    // A second feed shows that removal takes only the named feed.
    t.store->addSource(companyId, SourceKind::press, QStringLiteral("https://acme.com/feed"), {});
    QList<ItemRecord> items{{.sourceId = feedId, .companyId = companyId, .url = QStringLiteral("https://acme.com/1"),
                             .title = QStringLiteral("One"), .publishedAt = t.now, .discoveredAt = t.now,
                             .clusterKey = QStringLiteral("one"), .severity = QStringLiteral("routine")}};
    ASSERT_EQ(t.store->insert(items), 1);

    // Removing a feed removes its items too, so the company's item count drops to zero.
    t.store->removeSource(feedId);
    const QList<SourceRecord> left = t.store->sources(companyId);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().url, QStringLiteral("https://acme.com/feed"));
    EXPECT_EQ(t.store->itemCount(companyId), 0);
}
