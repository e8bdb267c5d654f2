/*
 * Tests the list models that sit on AppModel. Each list comes from `listOver`, which attaches it
 * to the fixture's model and to a fatal `QAbstractItemModelTester`. A `Recorder` counts what a
 * list tells its views during a step. `SetUp` stores three companies and four items; each test
 * then drives the AppModel or its parts, calls `settle` or `reload`, and reads rows through roles.
 * Most checks demand row-by-row changes, inserts, removals or moves, with no reset, for every
 * change of data, sort or filter.
 */
#include "CompanyListModel.h"
#include "Emphasis.h"
#include "FeedListModel.h"
#include "ModelTesting.h"
#include "OutletListModel.h"
#include "PublisherListModel.h"
#include "SearchResultListModel.h"
#include "SortMode.h"
#include "StoryListModel.h"
#include "TopSlotListModel.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>

#include <gtest/gtest.h>

namespace {

// Everything a model told its views during one step; it stops listening when
// it goes.
class Recorder
{
public:
    // Each connection uses `m_listening` as its context object, so Qt drops them all when the
    // Recorder is destroyed. A Recorder made inside a loop step therefore counts only that step.
    explicit Recorder(QAbstractItemModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_listening,
                         [this](const QModelIndex &from, const QModelIndex &to) { changedRows.append({from.row(), to.row()}); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_listening, [this] { ++inserts; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_listening, [this] { ++removals; });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &m_listening, [this] { ++moves; });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_listening, [this] { ++resets; });
        // A layout change redraws the whole list just as a reset does, so it counts as one.
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &m_listening, [this] { ++resets; });
    }

    // Each `dataChanged` is kept as its first and last row, so {1, 1} means exactly row 1 changed.
    QList<std::pair<int, int>> changedRows;
    int inserts = 0;
    int removals = 0;
    int moves = 0;
    int resets = 0;

private:
    QObject m_listening;
};

// Reads one role from column 0 of every row as a string.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), role).toString());
    return values;
}

class ListModels : public ModelTest
{
protected:
    // Three companies: Acme with three stories, Zeta with one, beta with none.
    void SetUp() override
    {
        acme = addCompany("Acme", "acme.example");
        zeta = addCompany("Zeta", "zeta.example");
        addCompany("beta", "beta.example");
        // The fourth argument orders items by recency: a smaller one counts as newer, as the
        // newest sort below shows (10 before 30 before 90).
        acmeMerger = addItem(acme, "Acme agrees merger", "reuters.com", 30, Severity::high);
        addItem(acme, "Acme opens a plant", "reuters.com", 10);
        addItem(acme, "Acme names a chief", "bloomberg.com", 90, Severity::notable);
        addItem(zeta, "Zeta ships", "reuters.com", 5);
    }

    template<typename ListModel>
    std::unique_ptr<ListModel> listOver()
    {
        // Each list is attached to the fixture's model; its tester is kept in `testers` and checks
        // it for the rest of the test.
        auto list = std::make_unique<ListModel>();
        list->setAppModel(&model());
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            list.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return list;
    }

    qint64 acme = 0;
    qint64 zeta = 0;
    qint64 acmeMerger = 0;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(ListModels, RolesCarryTheViewValues)
{
    const auto companies = listOver<CompanyListModel>();
    ASSERT_EQ(companies->rowCount(), 3);
    const QModelIndex first = companies->index(0);
    const QHash<int, QByteArray> roles = companies->roleNames();
    const auto value = [&](const char *name) { return companies->data(first, roles.key(name)); };
    // Row 0 is Acme. `roles.key(name)` turns a role name into its number, so these reads go
    // through the names views use.
    EXPECT_EQ(value("name").toString(), "Acme");
    EXPECT_EQ(value("companyId").toLongLong(), acme);
    EXPECT_EQ(value("domain").toString(), "acme.example");
    EXPECT_EQ(value("severity").value<Severity>(), Severity::high);
    EXPECT_EQ(value("storyCount").toInt(), 3);
    EXPECT_EQ(value("feedCount").toInt(), 1);
    EXPECT_EQ(value("feedsReading").toInt(), -1);
    EXPECT_EQ(value("company").value<Company>().name, "Acme");

    const auto stories = listOver<StoryListModel>();
    stories->setCompanyId(acme);
    const QHash<int, QByteArray> storyRoles = stories->roleNames();
    const auto storyValue = [&](const char *name) { return stories->data(stories->index(0), storyRoles.key(name)); };
    EXPECT_EQ(storyValue("title").toString(), "Acme agrees merger");
    EXPECT_EQ(storyValue("severity").value<Severity>(), Severity::high);
    // The merger story holds only its one item, the id kept from `SetUp`.
    EXPECT_EQ(storyValue("itemIDs").value<QList<qint64>>(), QList<qint64>{acmeMerger});
    EXPECT_EQ(storyValue("sourceCount").toInt(), 1);
    EXPECT_EQ(storyValue("sources").value<QList<SourceHit>>().first().domain, "reuters.com");
    EXPECT_FALSE(storyValue("isRead").toBool());

    const auto topSlots = listOver<TopSlotListModel>();
    EXPECT_EQ(column(*topSlots, TopSlotListModel::SlotIdRole), QStringList({"7d", "24h", "1h"}));
    EXPECT_EQ(column(*topSlots, TopSlotListModel::TitleRole).first(), "Acme agrees merger");
}

TEST_F(ListModels, SearchResultsAreTheShownStoriesWithAMatchingItem)
{
    const auto results = listOver<SearchResultListModel>();
    // With no text typed, no story is listed.
    EXPECT_EQ(results->rowCount(), 0) << "nothing typed, nothing listed";
    results->setText("a");
    // "a" matches words that start with it (Acme, agrees, a), so all three Acme stories match.
    // "Zeta ships" has no such word.
    EXPECT_EQ(column(*results, SearchResultListModel::CompanyNameRole), QStringList({"Acme", "Acme", "Acme"}));
    results->setText("SHIPS");
    EXPECT_EQ(column(*results, SearchResultListModel::CompanyNameRole), QStringList{"Zeta"});
    // The match ignores case, yet the headline keeps its own case with the matched word in bold.
    EXPECT_EQ(column(*results, SearchResultListModel::HeadlineRole), QStringList{"Zeta <b>ships</b>"});
    const Story ships = results->data(results->index(0), SearchResultListModel::StoryRole).value<Story>();
    EXPECT_EQ(ships.title, "Zeta ships");

    // Follows every reload: a hidden item's story leaves the results.
    const Recorder events(*results);
    // Hiding the Zeta story's items takes its row out by one removal once the reload runs.
    model().setHidden(true, ships.itemIDs);
    settle();
    EXPECT_EQ(events.removals, 1);
    // Text made of query signs yields an empty list rather than an error.
    results->setText("\" NEAR( * -");
    EXPECT_EQ(results->rowCount(), 0);
}

TEST(Emphasis, MatchingWordsAreBoldAndTheRestEscaped)
{
    // Each case is a headline, what was typed, and the expected HTML. Matching ignores case and
    // accents ("cafe" marks "Café"), "recall" marks "recalls", each word of a quoted phrase is
    // marked, "NEAR(" marks only the word, and all other markup is escaped.
    const std::tuple<QString, QString, QString> cases[] = {
        {"Acme recalls <b>brakes</b> & pads", "recall", "Acme <b>recalls</b> &lt;b&gt;brakes&lt;/b&gt; &amp; pads"},
        {"Café opens in ZÜRICH", "cafe zurich", "<b>Café</b> opens in <b>ZÜRICH</b>"},
        {"Brake pads, brake discs", "\"brake pads\"", "<b>Brake</b> <b>pads</b>, <b>brake</b> discs"},
        {"Nothing here", "recall", "Nothing here"},
        {"NEAR(term) \"quoted\"", "NEAR(", "<b>NEAR</b>(term) &quot;quoted&quot;"},
    };
    for (const auto &[headline, typed, styled] : cases)
        EXPECT_EQ(Emphasis::emphasised(headline, SearchQuery(typed)), styled) << headline.toStdString();
}

TEST_F(ListModels, AReloadThatChangesOneStoryChangesOneRow)
{
    const auto companies = listOver<CompanyListModel>();
    const auto stories = listOver<StoryListModel>();
    stories->setCompanyId(acme);
    const Recorder companyEvents(*companies);
    const Recorder storyEvents(*stories);

    // Marking the merger read alters one story, so the story list and the company list each change
    // only row 0.
    model().markRead({acmeMerger});
    settle();

    EXPECT_EQ(storyEvents.changedRows, (QList<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(storyEvents.inserts + storyEvents.removals + storyEvents.moves + storyEvents.resets, 0);
    EXPECT_TRUE(stories->data(stories->index(0), StoryListModel::IsReadRole).toBool());
    // Acme's row changes with its story; Zeta's and beta's do not.
    EXPECT_EQ(companyEvents.changedRows, (QList<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(companyEvents.inserts + companyEvents.removals + companyEvents.moves + companyEvents.resets, 0);

    // A reload after the mark finds nothing new.
    model().requestReload();
    settle();
    // The sizes stay at 1, so a reload that finds equal data sends no `dataChanged`.
    EXPECT_EQ(storyEvents.changedRows.size(), 1);
    EXPECT_EQ(companyEvents.changedRows.size(), 1);
}

// Steps of a test of a list model: what is done, then the list's rows as
// one of its columns.
struct ListStep {
    const char *name;
    std::function<void()> act;
    QStringList rows;
};

TEST_F(ListModels, FeedListsHoldTheirScopesFeedsRowByRow)
{
    const qint64 acmeFeed = addFeed(acme, "https://acme.example/feed");
    const qint64 zetaFeed = addFeed(zeta, "https://zeta.example/feed");
    // Stores a failed fetch with an "HTTP 500" error for the feed, then reloads so the lists see
    // it.
    const auto fail = [&](qint64 feed) {
        t.store->recordFetch(feed, std::nullopt, std::nullopt, QStringLiteral("HTTP 500"));
        model().reload();
    };
    model().reload();
    const auto acmeFeeds = listOver<FeedListModel>();
    acmeFeeds->setCompanyId(acme);
    const auto failing = listOver<FeedListModel>();
    failing->setFailing(true);
    const Recorder acmeEvents(*acmeFeeds);
    const Recorder failingEvents(*failing);
    const auto feedOf = [](const QAbstractItemModel &list, int row) {
        return list.data(list.index(row, 0), FeedListModel::FeedRole).value<SourceRecord>();
    };

    // The first row of Acme's list has an address built from Acme's id, stored ahead of the feed
    // added here.
    const QString acmeItems = "https://feeds.example/" + QString::number(acme);
    const ListStep acmeSteps[] = {
        {"as stored, in the model's order", [] {}, {acmeItems, "https://acme.example/feed"}},
        {"another company's feed fails", [&] { fail(zetaFeed); }, {acmeItems, "https://acme.example/feed"}},
        {"switched off", [&] { feeds().setFeedEnabled(*feedOf(*acmeFeeds, 1).id, false); },
         {acmeItems, "https://acme.example/feed"}},
    };
    for (const ListStep &step : acmeSteps) {
        step.act();
        EXPECT_EQ(column(*acmeFeeds, FeedListModel::FeedIdRole).size(), step.rows.size()) << step.name;
        QStringList urls;
        for (int row = 0; row < acmeFeeds->rowCount(); ++row)
            urls.append(feedOf(*acmeFeeds, row).url);
        EXPECT_EQ(urls, step.rows) << step.name;
    }
    // The switch changed its row on the click, and only its row.
    EXPECT_FALSE(feedOf(*acmeFeeds, 1).enabled);
    // Only row 1 changed, on the switch, with no inserts, removals, moves or resets along the way.
    EXPECT_EQ(acmeEvents.changedRows, (QList<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(acmeEvents.inserts + acmeEvents.removals + acmeEvents.moves + acmeEvents.resets, 0);

    const ListStep failingSteps[] = {
        {"one failing", [] {}, {"Zeta"}},
        {"most failures first", [&] {
             // Two failures for Acme against Zeta's one put Acme at the top of the failing list.
             fail(acmeFeed);
             fail(acmeFeed);
         }, {"Acme", "Zeta"}},
        {"a retried feed leaves", [&] {
             // Row 0 is Acme's feed; once retried it leaves the failing list. `processEvents` lets
             // pending events run before the rows are read.
             feeds().retry(*feedOf(*failing, 0).id);
             QCoreApplication::processEvents();
         }, {"Zeta"}},
    };
    for (const ListStep &step : failingSteps) {
        step.act();
        EXPECT_EQ(column(*failing, FeedListModel::CompanyNameRole), step.rows) << step.name;
    }
    // Failing feeds come and go by row steps, never by a reset.
    EXPECT_EQ(failingEvents.resets, 0);
}

TEST_F(ListModels, PublisherListsRankTheirScopesOutletsAndHideAtOnce)
{
    const auto all = listOver<PublisherListModel>();
    const auto acmes = listOver<PublisherListModel>();
    acmes->setCompanyId(acme);
    const auto firstOne = listOver<PublisherListModel>();
    firstOne->setLimit(1);
    const Recorder acmeEvents(*acmes);

    // Each scope gives its list, the domains expected in rank order, and its total. Reuters, with
    // more items, comes first.
    const struct {
        const PublisherListModel *list;
        QStringList rows;
        int total;
    } scopes[] = {
        {all.get(), {"reuters.com", "bloomberg.com"}, 2},
        {acmes.get(), {"reuters.com", "bloomberg.com"}, 2},
        {firstOne.get(), {"reuters.com"}, 2},
    };
    for (const auto &scope : scopes) {
        EXPECT_EQ(column(*scope.list, PublisherListModel::DomainRole), scope.rows);
        // The limit cuts rows only: the list limited to one still reports a total of 2.
        EXPECT_EQ(scope.list->total(), scope.total);
        EXPECT_EQ(scope.list->shownCount(), scope.total);
    }

    const Publisher bloomberg = acmes->data(acmes->index(1), PublisherListModel::PublisherRole).value<Publisher>();
    // Hiding Bloomberg keeps its row, turns its shown role off and lowers the shown count by one,
    // all as a change to row 1.
    model().setDisplayed(false, {bloomberg.id});
    settle();
    EXPECT_FALSE(acmes->data(acmes->index(1), PublisherListModel::IsShownRole).toBool());
    EXPECT_EQ(acmes->shownCount(), 1);
    EXPECT_EQ(acmeEvents.changedRows, (QList<std::pair<int, int>>{{1, 1}}));
    model().requestReload();
    settle();
    // The reload that follows finds nothing new and sends no further change.
    EXPECT_EQ(acmeEvents.changedRows.size(), 1) << "the reload finds nothing new";
    EXPECT_EQ(acmeEvents.inserts + acmeEvents.removals + acmeEvents.moves + acmeEvents.resets, 0);
}

TEST_F(ListModels, TheOutletListFollowsTheCatalogAndTheSearch)
{
    const auto outlets = listOver<OutletListModel>();
    const ListStep steps[] = {
        {"a search by name", [&] { outlets->setQuery("reuters"); }, {"Reuters"}},
        {"a search by domain, ignoring case", [&] { outlets->setQuery("APNEWS.COM"); }, {"AP News"}},
        {"a new custom outlet", [&] {
             outlets->setQuery("acme news");
             // The query is set before the outlet exists; after `settle` the list already holds
             // the new custom outlet.
             parts().catalog.addCustomSource("acme-news.example", "Acme News", SourceCategory::trade);
             settle();
         }, {"Acme News"}},
    };
    for (const ListStep &step : steps) {
        step.act();
        EXPECT_EQ(column(*outlets, OutletListModel::LabelRole), step.rows) << step.name;
    }

    // A switch changes its row on the click.
    const Recorder events(*outlets);
    const int enabled = model().enabledCatalogCount();
    // Switching off the first outlet changes its row at once and lowers the enabled count by one.
    parts().catalog.setCatalogEnabled(false, outlets->data(outlets->index(0), OutletListModel::RecordIdRole).toLongLong());
    EXPECT_FALSE(outlets->data(outlets->index(0), OutletListModel::EnabledRole).toBool());
    EXPECT_EQ(events.changedRows, (QList<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(model().enabledCatalogCount(), enabled - 1);
}

TEST_F(ListModels, NewAndRemovedRowsAreInsertedAndRemoved)
{
    const auto companies = listOver<CompanyListModel>();
    const auto stories = listOver<StoryListModel>();
    stories->setCompanyId(acme);
    const Recorder companyEvents(*companies);
    const Recorder storyEvents(*stories);

    addItem(acme, "Acme recalls a product", "reuters.com", 1, Severity::high);
    model().reload();
    // The new high-severity story arrives as one insert and comes first in Acme's list.
    EXPECT_EQ(storyEvents.inserts, 1);
    EXPECT_EQ(column(*stories, StoryListModel::TitleRole).first(), "Acme recalls a product");

    // Removing Zeta removes one company row; neither list is reset.
    parts().companies.removeCompany(company("Zeta")->id);
    settle();
    EXPECT_EQ(companyEvents.removals, 1);
    EXPECT_EQ(column(*companies, CompanyListModel::NameRole), QStringList({"Acme", "beta"}));
    EXPECT_EQ(companyEvents.resets + storyEvents.resets, 0);
}

TEST_F(ListModels, SortModesOrderRowsByMoving)
{
    const auto companies = listOver<CompanyListModel>();
    const auto stories = listOver<StoryListModel>();
    stories->setCompanyId(acme);
    const Recorder companyEvents(*companies);

    const struct {
        SortMode mode;
        QStringList companies;
        QStringList stories;
    } cases[] = {
        // Gravest first; more stories break a tie; the model's order (by name) after that.
        {SortMode::score, {"Acme", "Zeta", "beta"}, {"Acme agrees merger", "Acme names a chief", "Acme opens a plant"}},
        // Most recent first; a company with nothing in view last.
        {SortMode::newest, {"Zeta", "Acme", "beta"}, {"Acme opens a plant", "Acme agrees merger", "Acme names a chief"}},
        // Code point order: upper case before lower case.
        {SortMode::alphabetical, {"Acme", "Zeta", "beta"}, {"Acme agrees merger", "Acme names a chief", "Acme opens a plant"}},
    };
    for (const auto &c : cases) {
        companies->setSortMode(c.mode);
        stories->setSortMode(c.mode);
        EXPECT_EQ(column(*companies, CompanyListModel::NameRole), c.companies) << QMetaEnum::fromType<SortMode>().valueToKey(int(c.mode));
        EXPECT_EQ(column(*stories, StoryListModel::TitleRole), c.stories) << QMetaEnum::fromType<SortMode>().valueToKey(int(c.mode));
    }
    // Reordering is done only by moves, never by reset, insert or removal.
    EXPECT_GT(companyEvents.moves, 0);
    EXPECT_EQ(companyEvents.resets + companyEvents.inserts + companyEvents.removals, 0);
}

TEST_F(ListModels, StoriesFollowTheirCompanyAndLimit)
{
    const auto stories = listOver<StoryListModel>();
    // With no company set, the list is empty.
    EXPECT_EQ(stories->rowCount(), 0); // no company chosen yet
    stories->setCompanyId(acme);
    stories->setLimit(2);
    // The limit of 2 keeps the first two stories in the list's order.
    EXPECT_EQ(column(*stories, StoryListModel::TitleRole), QStringList({"Acme agrees merger", "Acme names a chief"}));
    stories->setCompanyId(zeta);
    EXPECT_EQ(column(*stories, StoryListModel::TitleRole), QStringList({"Zeta ships"}));
    // An id of no stored company gives an empty list.
    stories->setCompanyId(12345);
    EXPECT_EQ(stories->rowCount(), 0);
}

// Opening and closing rows changes just their open role; rows keep their
// mark across a reload, and a row that comes later arrives marked.
TEST_F(ListModels, OpenRowsAreARoleThatChangesRowByRow)
{
    const auto companies = listOver<CompanyListModel>();
    const auto stories = listOver<StoryListModel>();
    stories->setCompanyId(acme);
    const QString merger = stories->data(stories->index(0), StoryListModel::StoryIdRole).toString();

    const auto openRows = [](const QAbstractItemModel &list, int role) {
        QList<int> open;
        for (int row = 0; row < list.rowCount(); ++row) {
            if (list.data(list.index(row, 0), role).toBool())
                open.append(row);
        }
        return open;
    };
    // Each step gives the open ids to set, the open rows expected in each list, and how many
    // `dataChanged` signals each list should send for it.
    const struct {
        const char *step;
        QVariantList companyIds;
        QStringList storyIds;
        QList<int> openCompanies, openStories;
        int changedCompanies, changedStories;
    } steps[] = {
        {"nothing open", {}, {}, {}, {}, 0, 0},
        {"Acme and its merger", {acme}, {merger}, {0}, {0}, 1, 1},
        {"Zeta as well", {acme, zeta}, {merger}, {0, 1}, {0}, 1, 0},
        {"an unknown id changes no row", {acme, zeta, 999}, {merger, "gone"}, {0, 1}, {0}, 0, 0},
        {"all closed", {}, {}, {}, {}, 2, 1},
    };
    for (const auto &step : steps) {
        const Recorder companyChanges(*companies), storyChanges(*stories);
        companies->setOpenIds(step.companyIds);
        stories->setOpenIds(step.storyIds);
        EXPECT_EQ(openRows(*companies, CompanyListModel::IsOpenRole), step.openCompanies) << step.step;
        EXPECT_EQ(openRows(*stories, StoryListModel::IsExpandedRole), step.openStories) << step.step;
        EXPECT_EQ(companyChanges.changedRows.size(), step.changedCompanies) << step.step;
        EXPECT_EQ(storyChanges.changedRows.size(), step.changedStories) << step.step;
    }

    // Gamma does not exist yet when its id is opened; after the reload it sorts between Acme and
    // Zeta and arrives with its open mark, and Zeta keeps its own.
    companies->setOpenIds({zeta});
    const qint64 gamma = addCompany("Gamma", "gamma.example");
    addItem(gamma, "Gamma wins", "reuters.com", 1, Severity::high);
    companies->setOpenIds({zeta, gamma});
    model().reload();
    EXPECT_EQ(column(*companies, CompanyListModel::NameRole), QStringList({"Acme", "Gamma", "Zeta", "beta"}));
    EXPECT_EQ(openRows(*companies, CompanyListModel::IsOpenRole), QList<int>({1, 2}));
}


}
