/*
 * Tests of how AppModel rebuilds what it shows from the store on reload: which outlets and stories
 * appear, the time window, thin-coverage notes, feed counts and lookups, catalog figures, and
 * behaviour when a read fails. The AppModelReload fixture adds helpers that list a company's story
 * titles and publisher domains, and one that changes the database file through a separate SQLite
 * connection to mimic outside edits or damage. KeptItemsGiveWhatAFreshReadGives is the broadest
 * check: after each of a long series of changes, it compares the long-lived model with a new model
 * built from the same store.
 */
#include "ModelTesting.h"

#include <QSignalSpy>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

class AppModelReload : public ModelTest
{
protected:
    // Titles of the company's stories in the model's order; an empty list when no company has that
    // name.
    QStringList storyTitles(const QString &companyName)
    {
        QStringList titles;
        if (const Company *found = company(companyName)) {
            for (const Story &story : found->stories)
                titles.append(story.title);
        }
        return titles;
    }

    static QStringList domains(const QList<Publisher> &publishers)
    {
        QStringList list;
        for (const Publisher &publisher : publishers)
            list.append(publisher.domain);
        return list;
    }

    // Changes the file behind the store's back, as a damaged database would.
    void executeBehindTheStore(const char *sql)
    {
        // Opens its own connection to the store's file, so the store's cached state knows nothing
        // of the change.
        sqlite3 *connection = nullptr;
        // ASSERT_EQ leaves this helper early on failure, so exec is never called on a connection
        // that did not open.
        ASSERT_EQ(sqlite3_open(t.path().toUtf8().constData(), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }
};

TEST_F(AppModelReload, OnlyListedOutletsAreShown)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    // Only reuters.com is a listed, switched-on outlet. The other three stories come from an
    // unlisted domain, no domain, and wsj.com, which is switched off just below.
    addItem(acme, "Acme on the wire", "reuters.com", 10);
    addItem(acme, "Acme in a paper the catalog lacks", "smallpaper.example", 20);
    addItem(acme, "Acme from nowhere", "", 30);
    addItem(acme, "Acme in a switched-off outlet", "wsj.com", 40);
    for (const CatalogRecord &row : t.store->catalog()) {
        if (row.domain == "wsj.com")
            t.store->setCatalogEnabled(false, *row.id);
    }

    model().reload();

    EXPECT_EQ(storyTitles("Acme"), QStringList({"Acme on the wire"}));
    EXPECT_EQ(domains(model().publishers()), QStringList({"reuters.com"}));
    // Only the shown story counts as stored here.
    EXPECT_EQ(model().storedItemCount(), 1);
    // The note counts every outlet collected, listed or not, the empty one too.
    EXPECT_EQ(model().thinCompanies(), QStringList({"Acme"}));
}

TEST_F(AppModelReload, HiddenOutletsLeaveTheStoriesButNotTheSourceBar)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    addItem(acme, "Acme on the wire", "reuters.com", 10);
    addItem(acme, "Acme in the journal", "wsj.com", 20);
    model();
    const Publisher reuters = model().publishers().first();
    ASSERT_EQ(reuters.domain, "reuters.com");

    model().toggleDisplay(reuters.id);
    // toggleDisplay reorders publishers at once, moving the hidden one last, before the reload
    // that filters the stories.
    EXPECT_EQ(domains(model().publishers()), QStringList({"wsj.com", "reuters.com"})) << "the outlets move at once";
    settle();
    EXPECT_EQ(storyTitles("Acme"), QStringList({"Acme in the journal"}));
    EXPECT_EQ(domains(model().publishers()), QStringList({"wsj.com", "reuters.com"}));
    // The hidden outlet stays in both the overall and the per-company source bar, and its story
    // still counts as stored.
    EXPECT_EQ(domains(model().publishersFor(company("Acme")->id)), QStringList({"wsj.com", "reuters.com"}));
    EXPECT_EQ(model().storedItemCount(), 2);

    model().toggleDisplay(reuters.id);
    EXPECT_EQ(domains(model().publishers()), QStringList({"reuters.com", "wsj.com"})) << "the outlets move at once";
    settle();
    EXPECT_EQ(storyTitles("Acme").size(), 2);

    model().setDisplayed(false, {"reuters.com", "wsj.com"});
    settle();
    EXPECT_TRUE(storyTitles("Acme").isEmpty());
    // Passing reuters' id unhides it, leaving only wsj.com in the hidden set.
    model().setDisplayed(true, {reuters.id});
    EXPECT_EQ(model().hiddenPublishers(), QSet<QString>({"wsj.com"}));
}

TEST_F(AppModelReload, TheWindowDecidesWhatIsInView)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    // The last argument is how many minutes ago the story was published: 70 minutes, two days and
    // a year. The hidden story at 5 minutes never counts.
    addItem(acme, "Acme an hour and a bit ago", "reuters.com", 70, Severity::high);
    addItem(acme, "Acme two days ago", "wsj.com", 2 * 1440);
    addItem(acme, "Acme a year ago", "ft.com", 365 * 1440);
    t.store->setHidden(true, {addItem(acme, "Acme but hidden", "ft.com", 5)});

    const struct {
        TimeWindow window;
        qsizetype stories;
    } cases[] = {{TimeWindow::hour, 0}, {TimeWindow::day, 1}, {TimeWindow::week, 2}, {TimeWindow::all, 3}};
    for (const auto &c : cases) {
        model().setWindow(c.window);
        settle();
        EXPECT_EQ(storyTitles("Acme").size(), c.stories) << toText(c.window).toStdString();
    }
    // The top lines follow the window.
    model().setWindow(TimeWindow::hour);
    settle();
    // With nothing in the hour, the first top slot is quiet. Widening to a day brings in the
    // high-severity story.
    EXPECT_TRUE(model().topSlots().first().isQuiet);
    model().setWindow(TimeWindow::day);
    settle();
    EXPECT_EQ(model().topSlots().first().title, "Acme an hour and a bit ago");
}

TEST_F(AppModelReload, ThinCoverageNamesTheFirstCompanyAndCountsTheOthers)
{
    // Acme shows 1 outlet of 4 collected, Bolt 2 of 3, Core all it collected.
    const qint64 acme = addCompany("Acme", "acme.example");
    const qint64 bolt = addCompany("Bolt", "bolt.example");
    const qint64 core = addCompany("Core", "core.example");
    addItem(acme, "Acme one", "reuters.com", 1);
    addItem(acme, "Acme two", "a.example", 2);
    addItem(acme, "Acme three", "b.example", 3);
    addItem(acme, "Acme four", "c.example", 4);
    addItem(bolt, "Bolt one", "reuters.com", 1);
    addItem(bolt, "Bolt two", "wsj.com", 2);
    addItem(bolt, "Bolt three", "d.example", 3);
    addItem(core, "Core one", "ft.com", 1);

    // Acme (one outlet of four shown) and Bolt (two of three) are thin, Acme listed first. Core's
    // single outlet is shown, so it is not.
    EXPECT_EQ(model().thinCompanies().size(), 2);
    EXPECT_EQ(model().thinCompanies().first(), "Acme");

    // Core gains an unlisted outlet, one of two shown, so all three are thin after the reload.
    addItem(core, "Core two", "e.example", 2);
    model().reload();
    EXPECT_EQ(model().thinCompanies().size(), 3);

    // With addDisabled learning, no company is reported thin.
    parts().preferences.setLearnSources(LearnSources::addDisabled);
    settle();
    EXPECT_TRUE(model().thinCompanies().isEmpty());
}

TEST_F(AppModelReload, CountsAndLookUpsOverEveryFeed)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    const qint64 bolt = addCompany("Bolt", "bolt.example");
    // This feed is switched off and then recorded as failing once.
    const qint64 off = addFeed(acme, "https://acme.example/off.xml");
    t.store->setSourceEnabled(false, off);
    t.store->recordFetch(off, {}, {}, QString("HTTP 500"));
    addFeed(acme, "https://acme.example/on.xml");
    addFeed(bolt, "https://bolt.example/feed");

    // feedCount counts only switched-on feeds, while failingCount includes the switched-off
    // failure. Per company, feedCountFor counts both of Acme's feeds, but the row's feedCount
    // counts only the enabled one.
    EXPECT_EQ(model().feedCount(), 2);
    EXPECT_EQ(model().failingCount(), 1);
    EXPECT_EQ(model().feedCountFor(company("Acme")->id), 2);
    EXPECT_EQ(company("Acme")->feedCount, 1);
    EXPECT_EQ(company("Acme")->failingFeeds, 1);
    for (const SourceRecord &feed : model().feeds()) {
        EXPECT_EQ(model().companyName(feed.companyId), feed.companyId == acme ? "Acme" : "Bolt");
        EXPECT_EQ(model().feed(feed.storedId()).value<SourceRecord>().url, feed.url);
    }
    EXPECT_EQ(model().company(bolt).value<Company>().name, "Bolt");
    // An unknown id gives an empty name and invalid QVariants rather than a default record.
    EXPECT_EQ(model().companyName(99), "");
    EXPECT_FALSE(model().company(99).isValid());
    EXPECT_FALSE(model().feed(99).isValid());
}

TEST_F(AppModelReload, FailingFeedsComeMostFailuresFirstInTheModelsOrder)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    const qint64 bolt = addCompany("Bolt", "bolt.example");
    struct Feed {
        qint64 company;
        const char *url;
        int failures;
    };
    const Feed feeds[] = {
        {acme, "https://acme.example/twice-a", 2}, {acme, "https://acme.example/fine", 0},
        {bolt, "https://bolt.example/once", 1},    {bolt, "https://bolt.example/twice-b", 2},
        {acme, "https://acme.example/off", 8},     {bolt, "https://bolt.example/twice-c", 2},
    };
    for (const Feed &feed : feeds) {
        const qint64 id = addFeed(feed.company, QString::fromUtf8(feed.url));
        // Each recorded fetch error adds one to the feed's failure count.
        for (int failure = 0; failure < feed.failures; ++failure)
            t.store->recordFetch(id, {}, {}, QString("HTTP 503"));
    }

    // Feeds with two failures, in the order model().feeds() lists them. failingFeeds must keep
    // that order among equal counts.
    QStringList twice;
    for (const SourceRecord &feed : model().feeds()) {
        if (feed.failureCount == 2)
            twice.append(feed.url);
    }
    // Expected order: eight failures first, then the ties at two, then the single failure. The
    // feed with no failures is left out.
    QStringList expected{"https://acme.example/off"};
    expected += twice;
    expected.append("https://bolt.example/once");
    QStringList failing;
    for (const SourceRecord &feed : model().failingFeeds())
        failing.append(feed.url);
    EXPECT_EQ(failing, expected);
    // The test never switches this feed off, yet after eight failures it is reported as not
    // enabled.
    EXPECT_FALSE(model().failingFeeds().first().enabled);
}

TEST_F(AppModelReload, CatalogFiguresForTheSourceList)
{
    t.store->addCatalogSource("learned.example", "learned.example", SourceCategory::uncategorised, false, false);
    t.store->addCatalogSource("mine.example", "Mine", SourceCategory::uncategorised, false, true);
    t.store->addCatalogSource("trade.example", "Trade", SourceCategory::trade, false, false);
    t.store->setPaywalledEnabled(false);

    // Of the three added outlets only one is clearable.
    EXPECT_EQ(model().clearableSourceCount(), 1);
    const PaywalledCoverage coverage = model().paywalledCoverage();
    // With paywalled outlets switched off none are on. At least 22 are listed, and after switching
    // them on and reloading all of them are.
    EXPECT_EQ(coverage.on, 0);
    EXPECT_GE(coverage.total, 22);
    t.store->setPaywalledEnabled(true);
    model().reload();
    EXPECT_EQ(model().paywalledCoverage().on, coverage.total);
}

// Whether a reload is waited for (the first frame's) or published when done.
class AFailedRead : public AppModelReload, public testing::WithParamInterface<bool>
{
};

// Renaming the catalog table makes the next read fail. The parameter picks reload(), which is
// waited for, or requestReload() followed by settle().
TEST_P(AFailedRead, EmptiesOnlyTheViewLists)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    addItem(acme, "Acme on the wire", "reuters.com", 10);
    addFeed(acme, "https://acme.example/feed");
    model();
    ASSERT_FALSE(model().companies().isEmpty());
    const QList<SourceRecord> feeds = model().feeds();
    const QList<CatalogRecord> catalog = model().catalog();
    const int feedCount = model().feedCount();
    QSignalSpy feedsChanged(&model(), &AppModel::feedsChanged);
    QSignalSpy catalogChanged(&model(), &AppModel::catalogChanged);

    executeBehindTheStore("ALTER TABLE catalog RENAME TO gone");
    if (GetParam()) {
        model().reload();
    } else {
        model().requestReload();
        settle();
    }

    // The view lists are emptied, while feeds, catalog and feedCount keep their earlier values and
    // emit no change signals.
    EXPECT_TRUE(model().companies().isEmpty());
    EXPECT_TRUE(model().topSlots().isEmpty());
    EXPECT_TRUE(model().publishers().isEmpty());
    EXPECT_EQ(model().feeds(), feeds);
    EXPECT_EQ(model().catalog(), catalog);
    EXPECT_EQ(model().feedCount(), feedCount);
    EXPECT_EQ(feedsChanged.count(), 0);
    EXPECT_EQ(catalogChanged.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(WaitedOrNot, AFailedRead, testing::Bool());

// A model that keeps its items between reloads publishes exactly what a new
// model, reading everything afresh, publishes after each kind of change:
// the panel's own clicks (built from the items as kept, with no reload), and
// changes to outlets, window and hidden publishers (items kept), and to
// items by this store or by another connection to the file (items read
// again), each followed by a reload.
TEST_F(AppModelReload, KeptItemsGiveWhatAFreshReadGives)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    const qint64 bolt = addCompany("Bolt", "bolt.example");
    const qint64 wire = addItem(acme, "Acme recalls its robot arms after a fault", "reuters.com", 30);
    addItem(acme, "Acme recalls robot arms after fault found", "wsj.com", 50, Severity::high);
    addItem(acme, "Acme opens a plant in Ohio", "techcrunch.com", 3 * 60);
    addItem(acme, "Acme hires a chief of staff", "bloomberg.com", 3 * 24 * 60);
    const qint64 boltNews = addItem(bolt, "Bolt raises money for bikes", "cnbc.com", 90);
    addItem(bolt, "Bolt in a paper the catalog lacks", "smallpaper.example", 100);
    model();

    // Looks up a catalog row id by domain; 0 when the domain is not listed.
    const auto catalogId = [&](const QString &domain) {
        for (const CatalogRecord &row : t.store->catalog()) {
            if (row.domain == domain)
                return *row.id;
        }
        return qint64{0};
    };
    // Finds the model's publisher entry for a domain, or a default Publisher when it is not shown.
    const auto publisher = [&](const QString &domain) {
        const auto found = std::ranges::find(model().publishers(), domain, &Publisher::domain);
        return found == model().publishers().end() ? Publisher{} : *found;
    };
    // The company's first feed, or a default record when it has none.
    const auto feedOf = [&](qint64 companyId) { return model().feedsFor(companyId).value(0); };
    // Clicks made through the model and only settled, never reloaded.
    const std::pair<const char *, std::function<void()>> clicks[] = {
        {"a story read", [&] { model().markRead({wire}); }},
        {"a story hidden", [&] { model().setHidden(true, {boltNews}); }},
        {"a story shown again", [&] { model().setHidden(false, {boltNews}); }},
        {"an outlet hidden", [&] { model().toggleDisplay(publisher("cnbc.com").id); }},
        {"an outlet shown again", [&] { model().toggleDisplay(publisher("cnbc.com").id); }},
        {"a feed switched off", [&] { feeds().setFeedEnabled(*feedOf(bolt).id, false); }},
        {"a window chosen", [&] { model().setWindow(TimeWindow::hour); }},
        {"a wider window chosen", [&] { model().setWindow(TimeWindow::day); }},
    };
    // Changes made through the store, the model or another connection, each followed by a reload.
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"an outlet switched off", [&] { t.store->setCatalogEnabled(false, catalogId("wsj.com")); }},
        {"the window", [&] { model().setWindow(TimeWindow::week); }},
        {"a hidden publisher", [&] { model().toggleDisplay(publisher("techcrunch.com").id); }},
        {"an outlet switched on", [&] { t.store->setCatalogEnabled(true, catalogId("wsj.com")); }},
        {"an item stored", [&] { addItem(bolt, "Bolt recalls bikes", "reuters.com", 5, Severity::high); }},
        {"an item read", [&] { t.store->markRead({wire}); }},
        {"an item hidden", [&] { t.store->setHidden(true, {boltNews}); }},
        {"a title changed by another connection",
         [&] { executeBehindTheStore("UPDATE item SET title = 'Acme names a chief' WHERE title LIKE '%staff%'"); }},
        {"an address and a date changed by another connection",
         [&] {
             // Moves wsj.com's stories to a new address and two days earlier through another
             // connection, so only a fresh read of items sees it.
             executeBehindTheStore("UPDATE item SET url = 'https://wsj.com/moved', "
                                   "publishedAt = strftime('%Y-%m-%d %H:%M:%f', publishedAt, '-2 days') "
                                   "WHERE publisher = 'wsj.com'");
         }},
        {"the widest window", [&] { model().setWindow(TimeWindow::all); }},
        {"everything read by another connection", [&] { executeBehindTheStore("UPDATE item SET isRead = 1"); }},
        {"an item deleted by another connection",
         [&] { executeBehindTheStore("DELETE FROM item WHERE publisher = 'cnbc.com'"); }},
        {"a company removed", [&] { t.store->removeCompany(bolt, "bolt.example"); }},
    };
    const auto expectAsFresh = [&](const char *change) {
        // A new model on the same store and preferences, given the long-lived model's window and
        // hidden publishers so both should show the same view.
        AppModel fresh(*t.store, parts().preferences);
        fresh.setWindow(model().window());
        const QSet<QString> &hidden = model().hiddenPublishers();
        fresh.setDisplayed(false, QStringList(hidden.cbegin(), hidden.cend()));
        settle();
        // The fresh model finishes reading in the background, so the comparison waits until it
        // reports settled.
        EXPECT_TRUE(waitUntil([&] { return fresh.isSettled(); }));
        SCOPED_TRACE(change);
        EXPECT_TRUE(model().companies() == fresh.companies());
        EXPECT_TRUE(model().topSlots() == fresh.topSlots());
        EXPECT_TRUE(model().publishers() == fresh.publishers());
        for (const Company &company : fresh.companies())
            EXPECT_TRUE(model().publishersFor(company.id) == fresh.publishersFor(company.id)) << company.name.toStdString();
        EXPECT_EQ(model().storedItemCount(), fresh.storedItemCount());
        EXPECT_EQ(model().thinCompanies(), fresh.thinCompanies());
        EXPECT_EQ(model().feeds(), fresh.feeds());
        EXPECT_EQ(model().catalog(), fresh.catalog());
    };
    for (const auto &[click, apply] : clicks) {
        apply();
        settle();
        expectAsFresh(click);
    }
    for (const auto &[change, apply] : changes) {
        apply();
        model().reload();
        expectAsFresh(change);
    }
    // The changes did change what is shown.
    EXPECT_EQ(storyTitles("Acme"), QStringList({"Acme recalls its robot arms after a fault", "Acme names a chief"}));
}

TEST_F(AppModelReload, ADemonstrationShowsTheFirstCompanyBeingFilled)
{
    // With this environment variable set, the first company row shows four feeds being read and
    // the last none, without any scan running.
    ScopedEnvironment populating{"PELMOR_DEMO_POPULATING", QString("1")};
    addCompany("Bolt", "bolt.example");
    addCompany("Acme", "acme.example");
    EXPECT_EQ(model().companies().first().feedsReading, 4);
    EXPECT_EQ(model().companies().last().feedsReading, -1);
}

TEST_F(AppModelReload, OwnSitesAreFiledAndRankFirst)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    addItem(acme, "Acme on the wire", "reuters.com", 10);
    addItem(acme, "Acme on the wire again", "reuters.com", 11);
    addItem(acme, "Acme says so itself", "news.acme.example", 12);
    // Marked as the company's own site, news.acme.example ranks ahead of reuters.com even though
    // reuters.com has two stories to its one.
    t.store->addCatalogSource("news.acme.example", "Acme news", SourceCategory::company, true, false);

    const QList<Publisher> publishers = model().publishers();
    EXPECT_EQ(domains(publishers), QStringList({"news.acme.example", "reuters.com"}));
    EXPECT_TRUE(publishers.first().isOwned);
    // Filing at start made the company's own domain an outlet.
    EXPECT_TRUE(std::ranges::any_of(model().catalog(), [](const CatalogRecord &row) {
        return row.domain == "acme.example" && row.category == toText(SourceCategory::company);
    }));
}

}
