/*
 * Tests how items are stored and read back. It covers inserts that skip repeated addresses and
 * roll back as a whole, per-fetch outcomes in a recordFetches batch, and time-window marking and
 * pruning with strict cuts. It also covers read and hidden flags, concurrent callers, severity
 * regrading, the items version, and the one-pass read of a time window. The StoreItems fixture
 * creates two companies with one feed each. item() builds a record for either company with its
 * title and cluster key derived from its address, and urls() lists the acme company's stored items
 * newest first, optionally filtered.
 */
#include "TemporaryStore.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

class StoreItems : public testing::Test
{
protected:
    void SetUp() override
    {
        acme = *t.store->addCompany(QStringLiteral("Acme"), QStringLiteral("acme.com"), 0, {}, 60, QStringLiteral("high")).id;
        other = *t.store->addCompany(QStringLiteral("Other"), QStringLiteral("other.com"), 0, {}, 60, QStringLiteral("high")).id;
        t.store->addSource(acme, SourceKind::press, QStringLiteral("https://acme.com/feed"), {});
        t.store->addSource(other, SourceKind::press, QStringLiteral("https://other.com/feed"), {});
        // sources() with no argument lists both companies' feeds, and each feed id is put into its
        // field by the feed's company id.
        for (const SourceRecord &feed : t.store->sources())
            (feed.companyId == acme ? acmeFeed : otherFeed) = *feed.id;
    }

    // Any companyId other than other's id, including the default 0, makes an item for the acme
    // company and its feed.
    ItemRecord item(const QString &url, const QDateTime &publishedAt, qint64 companyId = 0)
    {
        const bool forOther = companyId == other;
        return {
            .sourceId = forOther ? otherFeed : acmeFeed,
            .companyId = forOther ? other : acme,
            .url = url,
            .title = QStringLiteral("Title of ") + url,
            .summary = std::nullopt,
            .publishedAt = publishedAt,
            .discoveredAt = t.now,
            .clusterKey = url,
            .severity = QStringLiteral("none"),
        };
    }

    // Reads up to 1000 of the acme company's items in the store's newest-first order and keeps the
    // addresses that pass keep; the default keeps all of them.
    QStringList urls(bool (*keep)(const ItemRecord &) = [](const ItemRecord &) { return true; })
    {
        QStringList result;
        for (const ItemRecord &stored : t.store->items(acme, 1000)) {
            if (keep(stored))
                result.append(stored.url);
        }
        return result;
    }

    TemporaryStore t;
    qint64 acme = 0, other = 0, acmeFeed = 0, otherFeed = 0;
};

} // namespace

TEST_F(StoreItems, InsertStoresNewItemsAndWritesTheirIdsBack)
{
    QList<ItemRecord> batch{item(QStringLiteral("https://a/1"), t.now.addSecs(-60)),
                            item(QStringLiteral("https://a/2"), t.now)};
    batch[1].summary = QStringLiteral("Summary");
    batch[1].publisher = QStringLiteral("reuters.com");
    // insert returns how many rows it added and writes each new id into the batch, which is why
    // the batch is passed as a modifiable list.
    EXPECT_EQ(t.store->insert(batch), 2);
    ASSERT_TRUE(batch[0].id && batch[1].id);
    // Newest first, and every field comes back equal, including the optional summary and publisher
    // set above.
    EXPECT_EQ(t.store->items(acme, 10), QList<ItemRecord>({batch[1], batch[0]})) << "newest first, fields intact";
    EXPECT_EQ(t.store->items(acme, 1).size(), 1);
    EXPECT_EQ(t.store->itemCount(acme), 2);
}

TEST_F(StoreItems, InsertSkipsUrlsAlreadyStoredInTheBatchOrForAnyCompany)
{
    QList<ItemRecord> first{item(QStringLiteral("https://shared/1"), t.now, other)};
    ASSERT_EQ(t.store->insert(first), 1);

    // Of these four, the repeated a/1 and shared/1, already stored for the other company, are
    // skipped; A/1 differs only in case and is kept, giving 2.
    QList<ItemRecord> batch{item(QStringLiteral("https://a/1"), t.now), item(QStringLiteral("https://a/1"), t.now),
                            item(QStringLiteral("https://shared/1"), t.now),
                            item(QStringLiteral("https://A/1"), t.now)};
    EXPECT_EQ(t.store->insert(batch), 2) << "exact, case-sensitive comparison";
    EXPECT_TRUE(batch[0].id && batch[3].id);
    EXPECT_FALSE(batch[1].id || batch[2].id);
    EXPECT_EQ(t.store->itemCount(other), 1);
}

TEST_F(StoreItems, AFailedInsertRollsBackTheWholeBatch)
{
    QList<ItemRecord> batch{item(QStringLiteral("https://a/1"), t.now), item(QStringLiteral("https://a/2"), t.now)};
    // A source id with no feed row breaks a foreign key, so the insert throws.
    batch[1].sourceId = 999; // a feed deleted meanwhile
    EXPECT_THROW(t.store->insert(batch), DatabaseError);
    // The rollback also leaves the first item's id unset, not only its row absent.
    EXPECT_FALSE(batch[0].id.has_value());
    EXPECT_EQ(t.store->itemCount(acme), 0);
}

// A batch of fetches is stored fetch by fetch inside one transaction: one
// whose items cannot be stored fails alone, and is recorded as failed.
TEST_F(StoreItems, AFetchWhoseItemsFailFailsAloneInItsBatch)
{
    // Four fetches: a good one, one whose second item breaks a foreign key, one repeating a/1
    // beside a new a/3, and one that failed before giving any items.
    QList<FeedFetch> fetches{
        {.sourceId = acmeFeed,
         .items = {item(QStringLiteral("https://a/1"), t.now), item(QStringLiteral("https://a/2"), t.now)}},
        {.sourceId = otherFeed,
         .items = {item(QStringLiteral("https://o/1"), t.now, other), item(QStringLiteral("https://o/2"), t.now, other)}},
        {.sourceId = acmeFeed, .items = {item(QStringLiteral("https://a/1"), t.now), item(QStringLiteral("https://a/3"), t.now)}},
        {.sourceId = otherFeed, .error = QStringLiteral("HTTP 500")},
    };
    fetches[1].items[1].sourceId = 999; // a feed deleted meanwhile

    // recordFetches fills in each fetch's stored count and error in place.
    t.store->recordFetches(fetches);

    QList<int> stored;
    QList<std::optional<QString>> errors;
    for (const FeedFetch &fetch : std::as_const(fetches)) {
        stored.append(fetch.stored);
        errors.append(fetch.error);
    }
    // 2 new items; 0 because every item of the failed fetch is rolled back; 1 because a/1 is
    // already stored; 0 for a fetch with no items.
    EXPECT_EQ(stored, QList<int>({2, 0, 1, 0}));
    EXPECT_EQ(errors[0], std::nullopt);
    // A storage failure puts its error text on the fetch, and here that text names the foreign
    // key.
    EXPECT_TRUE(errors[1] && errors[1]->contains(QStringLiteral("FOREIGN KEY"))) << errors[1].value_or("").toStdString();
    EXPECT_EQ(errors[2], std::nullopt);
    EXPECT_EQ(errors[3], QStringLiteral("HTTP 500"));
    EXPECT_TRUE(fetches[0].items[0].id && fetches[0].items[1].id && fetches[2].items[1].id);
    EXPECT_FALSE(fetches[1].items[0].id || fetches[2].items[0].id);
    EXPECT_EQ(urls(), QStringList({"https://a/1", "https://a/2", "https://a/3"}));
    EXPECT_EQ(t.store->itemCount(other), 0);
    for (const SourceRecord &feed : t.store->sources()) {
        if (feed.id == otherFeed) {
            // otherFeed has fetches 1 and 3, both failures, so its count is 2 and its last error
            // is the later one.
            EXPECT_EQ(feed.failureCount, 2) << "the failed items and the failed fetch";
            EXPECT_EQ(feed.lastError, QStringLiteral("HTTP 500"));
        } else {
            EXPECT_EQ(feed.failureCount, 0);
            EXPECT_EQ(feed.lastFetchAt, t.now);
        }
    }
    QStringList found;
    // Every title begins with "Title of", so this search matches every indexed item; the
    // rolled-back items are absent from the index too.
    for (const ItemRecord &match : t.store->search(SearchQuery(u"title"), std::nullopt, 10))
        found.append(match.url);
    found.sort();
    EXPECT_EQ(found, QStringList({"https://a/1", "https://a/2", "https://a/3"})) << "indexed as they were stored";
}

TEST_F(StoreItems, MarkUnreadAndPruneCutStrictly)
{
    const QDateTime dayAgo = t.now.addSecs(-24 * 3600);
    const QDateTime monthAgo = t.now.addDays(-30);
    // Each window has one item just inside its edge and one exactly on it: day-1ms is just under
    // 24 hours old, and day is exactly 24 hours old.
    QList<ItemRecord> batch{item(QStringLiteral("day-1ms"), dayAgo.addMSecs(1)), item(QStringLiteral("day"), dayAgo),
                            item(QStringLiteral("month"), monthAgo),
                            item(QStringLiteral("month+1ms"), monthAgo.addMSecs(-1))};
    for (ItemRecord &each : batch)
        each.isRead = true;
    t.store->insert(batch);

    // Only items newer than 24 hours become unread; the one exactly 24 hours old stays read.
    t.store->markUnread(24);
    EXPECT_EQ(urls([](const ItemRecord &i) { return !i.isRead; }), QStringList{"day-1ms"});
    // Pruning at 30 days removes only month+1ms, which is older than the cut; the item exactly 30
    // days old stays.
    t.store->prune(30);
    EXPECT_EQ(urls(), QStringList({"day-1ms", "day", "month"}));
}

TEST_F(StoreItems, HugeWindowsReachBackToTheBeginningWithoutOverflow)
{
    // An item from the year 1200 shows that a qint64 maximum window reaches back before it rather
    // than wrapping around.
    QList<ItemRecord> batch{item(QStringLiteral("ancient"), QDateTime(QDate(1200, 1, 1), QTime(0, 0), Qt::UTC))};
    t.store->insert(batch);
    t.store->markUnread(std::numeric_limits<qint64>::max());
    EXPECT_EQ(urls([](const ItemRecord &i) { return !i.isRead; }), QStringList{"ancient"});
    // With the maximum window nothing is older than the cut, so pruning removes nothing.
    t.store->prune(std::numeric_limits<qint64>::max());
    EXPECT_EQ(urls(), QStringList{"ancient"});
}

TEST_F(StoreItems, ReadAndHiddenMarks)
{
    QList<ItemRecord> batch{item(QStringLiteral("1"), t.now), item(QStringLiteral("2"), t.now.addSecs(-1)),
                            item(QStringLiteral("3"), t.now.addSecs(-2))};
    t.store->insert(batch);
    EXPECT_EQ(t.store->hiddenItemCount(), 0);

    // Empty id lists are accepted and change nothing.
    t.store->markRead({});
    t.store->setHidden(true, {});
    t.store->markRead({*batch[0].id, *batch[2].id});
    t.store->setHidden(true, {*batch[1].id, *batch[2].id});
    EXPECT_EQ(urls([](const ItemRecord &i) { return i.isRead; }), QStringList({"1", "3"}));
    EXPECT_EQ(urls([](const ItemRecord &i) { return i.isHidden; }), QStringList({"2", "3"}));
    // hiddenItemCount counts across the whole store, here items 2 and 3.
    EXPECT_EQ(t.store->hiddenItemCount(), 2);

    t.store->markAllRead();
    t.store->unhideAllItems();
    EXPECT_EQ(urls([](const ItemRecord &i) { return i.isRead; }).size(), 3);
    EXPECT_EQ(t.store->hiddenItemCount(), 0);

    EXPECT_EQ(t.store->totalItemCount(), 3);
    t.store->deleteAllItems();
    EXPECT_EQ(t.store->itemCount(acme), 0);
    EXPECT_EQ(t.store->totalItemCount(), 0);
}

TEST_F(StoreItems, CallersOnSeveralThreadsTakeTurns)
{
    QList<QThread *> threads;
    // Four threads each insert 50 different addresses and read between inserts; all 200 arriving
    // shows that no insert was lost between overlapping calls.
    for (int thread = 0; thread < 4; ++thread) {
        threads.append(QThread::create([this, thread] {
            for (int i = 0; i < 50; ++i) {
                QList<ItemRecord> batch{item(QStringLiteral("https://t%1/%2").arg(thread).arg(i), t.now)};
                t.store->insert(batch);
                t.store->items(acme, 10);
            }
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        // Each thread is waited on before it is deleted, because destroying a QThread that is
        // still running aborts the program.
        thread->wait();
        delete thread;
    }
    EXPECT_EQ(t.store->itemCount(acme), 200);
}

TEST_F(StoreItems, RehashGradesEveryItemFromItsTitle)
{
    // On an empty store, rehash reports that it graded 0 items.
    EXPECT_EQ(t.store->rehash(), 0);
    QList<ItemRecord> batch{item(QStringLiteral("https://a/1"), t.now),
                            item(QStringLiteral("https://a/2"), t.now.addSecs(-1)),
                            item(QStringLiteral("https://b/1"), t.now, other)};
    batch[0].title = QStringLiteral("Acme raises $40M Series B");
    batch[1].title = QStringLiteral("Second quarter results");
    batch[2].title = QStringLiteral("Weekly update");
    // rehash grades from the title alone, so this stored "urgent" becomes "routine".
    batch[2].severity = QStringLiteral("urgent");
    t.store->insert(batch);

    // rehash returns how many items it graded: all 3, across both companies.
    EXPECT_EQ(t.store->rehash(), 3);
    // Newest first: index 0 is a/1, published now, and index 1 is a/2, one second earlier.
    EXPECT_EQ(t.store->items(acme, 10)[0].severity, QStringLiteral("high"));
    EXPECT_EQ(t.store->items(acme, 10)[1].severity, QStringLiteral("notable"));
    EXPECT_EQ(t.store->items(other, 10)[0].severity, QStringLiteral("routine"));
}

// Readers keep items while the version stays: every write that may change
// items moves it, writes of anything else leave it, and so does reading.
TEST_F(StoreItems, TheItemsVersionMovesWithEveryChangeToItems)
{
    // 400 days old, so prune(90) below has an item to remove.
    QList<ItemRecord> stored{item(QStringLiteral("https://a/1"), t.now.addDays(-400))};
    t.store->insert(stored);
    const qint64 id = *stored.first().id;
    // Each entry names one call that changes items and runs it; the loop checks that every one
    // moves the version. Later entries act on what earlier ones left.
    const std::pair<const char *, std::function<void(Store &)>> itemWrites[] = {
        {"insert", [&](Store &store) {
             QList<ItemRecord> batch{item(QStringLiteral("https://a/2"), t.now)};
             store.insert(batch);
         }},
        {"markRead", [&](Store &store) { store.markRead({id}); }},
        {"markUnread", [](Store &store) { store.markUnread(24); }},
        {"markAllRead", [](Store &store) { store.markAllRead(); }},
        {"setHidden", [&](Store &store) { store.setHidden(true, {id}); }},
        {"unhideAllItems", [](Store &store) { store.unhideAllItems(); }},
        {"rehash", [](Store &store) { store.rehash(); }},
        {"prune", [](Store &store) { store.prune(90); }},
        {"deleteAllItems", [](Store &store) { store.deleteAllItems(); }},
        {"removeCompany", [&](Store &store) { store.removeCompany(other, QStringLiteral("other.com")); }},
    };
    for (const auto &[name, write] : itemWrites) {
        const ItemsVersion before = t.store->itemsVersion();
        write(*t.store);
        EXPECT_NE(t.store->itemsVersion(), before) << name;
    }

    // A read, a catalog switch, a failed fetch and a company rename change no item, so the version
    // must hold.
    const ItemsVersion before = t.store->itemsVersion();
    t.store->items(acme, 10);
    t.store->setCatalogEnabled(false, t.store->catalog().first().id.value_or(0));
    t.store->recordFetch(acmeFeed, std::nullopt, std::nullopt, QStringLiteral("no response"));
    t.store->updateCompany(acme, QStringLiteral("Acme Works"), 0, {});
    EXPECT_EQ(t.store->itemsVersion(), before);

    // Another connection's commit, of anything, moves it too.
    Store elsewhere(t.path());
    elsewhere.setSourceEnabled(false, acmeFeed);
    EXPECT_NE(t.store->itemsVersion(), before);
}

// The one-pass read of a time window gives, for each company, what filtering
// its own newest items by that time gives: same items, same order (of items
// of the same time, the one stored first), the limit counted within the
// window.
TEST_F(StoreItems, AWindowReadMatchesFilteringEachCompanysItems)
{
    QList<ItemRecord> batch;
    // The acme company gets 12 items, two for each 10-minute step (i / 2), so pairs share a time.
    // At i = 0, 3, 6 and 9 the other company gets one item 1 second past i times 10 minutes back.
    for (int i = 0; i < 12; ++i) {
        // Pairs share a time, so ties are ordered too; the other company's
        // items interleave with Acme's.
        batch.append(item(QStringLiteral("https://a/%1").arg(i), t.now.addSecs(-600 * (i / 2))));
        if (i % 3 == 0)
            batch.append(item(QStringLiteral("https://o/%1").arg(i), t.now.addSecs(-600 * i - 1), other));
    }
    ASSERT_EQ(t.store->insert(batch), batch.size());

    // Reference result: a company's newest-first list kept where publishedAt is strictly later
    // than the cut, stopping at the limit.
    const auto filtered = [&](qint64 company, const QDateTime &after, int limit) {
        QList<ItemRecord> result;
        for (const ItemRecord &stored : t.store->items(company, 1000)) {
            if (stored.publishedAt > after && result.size() < limit)
                result.append(stored);
        }
        return result;
    };
    const struct {
        int minutesBack;
        int limit;
    } cases[] = {{0, 100}, {25, 100}, {45, 100}, {45, 3}, {10000, 100}, {10000, 1}};
    for (const auto &each : cases) {
        const QDateTime after = t.now.addSecs(-60 * each.minutesBack);
        const QHash<qint64, QList<ItemRecord>> window = t.store->itemsPublishedAfter(after, each.limit);
        for (const qint64 company : {acme, other}) {
            EXPECT_EQ(window.value(company), filtered(company, after, each.limit))
                << each.minutesBack << " minutes back, at most " << each.limit;
        }
        // Companies with nothing in the window must be absent from the hash; value() of a missing
        // key is empty, so the check above alone would not show this.
        EXPECT_EQ(window.contains(other), !filtered(other, after, 1).isEmpty()) << "only companies with items in the window";
    }
}
