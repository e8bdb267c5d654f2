#include "Database.h"
#include "TemporaryStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

// A few stored items of two companies, found again by what a user types.
class StoreSearch : public testing::Test
{
protected:
    void SetUp() override
    {
        acme = *t.store->addCompany(QStringLiteral("Acme"), QStringLiteral("acme.com"), 0, {}, 60, QStringLiteral("high")).id;
        other = *t.store->addCompany(QStringLiteral("Other"), QStringLiteral("other.com"), 0, {}, 60, QStringLiteral("high")).id;
        t.store->addSource(acme, SourceKind::press, QStringLiteral("https://acme.com/feed"), {});
        t.store->addSource(other, SourceKind::press, QStringLiteral("https://other.com/feed"), {});
        for (const SourceRecord &feed : t.store->sources())
            (feed.companyId == acme ? acmeFeed : otherFeed) = *feed.id;

        add(acme, "recall", "Acme announces a recall of its brake pads", "Owners should visit a dealer.", 5);
        add(acme, "cafe", "Acme opens a Café in Zürich", std::nullopt, 4);
        add(acme, "results", "Quarterly results beat estimates", "Recall costs weighed on the margin.", 3);
        add(acme, "near", "NEAR(term) and \"quotes\" in a headline", "Operators -like * these- are text.", 2);
        add(other, "other-recall", "Other Corp issues voluntary recall", "Brake pads again.", 1);
        add(other, "astral", "Other lists 𠀀 and 𐌰𐌱 marks", std::nullopt, 6);
    }

    // An item published `hoursAgo` hours before the store's now.
    void add(qint64 company, const char *slug, const QString &title, const std::optional<QString> &summary,
             int hoursAgo)
    {
        QList<ItemRecord> batch{{
            .sourceId = company == acme ? acmeFeed : otherFeed,
            .companyId = company,
            .url = QStringLiteral("https://news.example/") + QLatin1String(slug),
            .title = title,
            .summary = summary,
            .publishedAt = t.now.addSecs(-3600 * hoursAgo),
            .discoveredAt = t.now,
            .clusterKey = QLatin1String(slug),
            .severity = QStringLiteral("routine"),
        }};
        t.store->insert(batch);
    }

    // The slugs of the matching items, newest first.
    QStringList found(const QString &typed, std::optional<qint64> company = std::nullopt)
    {
        QStringList slugs;
        for (const ItemRecord &item : t.store->search(SearchQuery(typed), company, 200))
            slugs.append(item.url.section(u'/', -1));
        return slugs;
    }

    // How many stored items match, by the stored index.
    qint64 indexed(const QString &typed)
    {
        Database database(t.path());
        Statement row = database.prepareOnce("SELECT count(*) FROM item_search WHERE item_search MATCH ?");
        row.with(SearchQuery(typed).matchExpression());
        return row.step() ? row.int64(0) : -1;
    }

    TemporaryStore t;
    qint64 acme = 0, other = 0, acmeFeed = 0, otherFeed = 0;
};

} // namespace

TEST_F(StoreSearch, QueriesMatchWordsByPrefixWithoutCaseOrAccents)
{
    const struct {
        const char *typed;
        QStringList expected;
    } cases[] = {
        {"recall", {"other-recall", "results", "recall"}},      // titles and summaries, newest first
        {"RECALL brake", {"other-recall", "recall"}},           // every word must occur
        {"rec", {"other-recall", "results", "recall"}},         // a word matches by its start
        {"call", {}},                                           // but never by its middle
        {"cafe zurich", {"cafe"}},                              // accents do not matter either way
        {"Zürich CAFÉ", {"cafe"}},
        {"\"brake pads\"", {"other-recall", "recall"}},         // a phrase, words in order
        {"\"pads brake\"", {}},
        {"\"recall of\" acme", {"recall"}},                     // phrases and words together
        {"voluntary \"brake", {"other-recall"}},                // an unclosed quote runs to the end
        {"NEAR(", {"near"}},                                    // operators are only words
        {"NEAR(term)", {"near"}},
        {"\"quotes\"\"", {"near"}},
        {"OR AND NOT", {}},
        {"title:acme", {}},
        {"*", {}},
        {"-", {}},
        {"\"", {}},
        {"", {}},
        {"   ", {}},
        {"^acme", {"cafe", "recall"}},
        {"𐌰𐌱", {"astral"}},                                   // letters beyond the basic plane
        {"𠀀 other", {"astral"}},
    };
    for (const auto &query : cases)
        EXPECT_EQ(found(QString::fromUtf8(query.typed)), query.expected) << query.typed;
    // Controls only separate words: FTS5 would end a string at the NUL.
    EXPECT_EQ(found(u"brake" + QChar(0) + u"\"voluntary" + QChar(0x9b) + u"recall"), QStringList{"other-recall"});
}

// What is typed reaches the index as at most maxTerms distinct terms,
// repeats dropped and controls gone, so a pasted text costs what a short
// query does.
TEST(SearchQueryTerms, RepeatsAreDroppedAndTermsCapped)
{
    QString many;
    for (int i = 0; i < 40; ++i)
        many += u" w" + QString::number(i);
    const struct {
        const char *name;
        QString typed;
        QStringList words;
        QStringList phrases;
        qsizetype ignored;
    } cases[] = {
        {"a word a thousand times", QStringLiteral("ka ").repeated(1000), {"ka"}, {}, 0},
        {"repeats by case and accent", "Café cafe CAFÉ \"a b\" \"A  B\"", {"Café"}, {"a b"}, 0},
        {"more terms than kept", many, many.split(u' ', Qt::SkipEmptyParts).first(SearchQuery::maxTerms), {}, 8},
        {"a phrase counts as a term", "\"x y\"" + many, many.split(u' ', Qt::SkipEmptyParts).first(31), {"x y"}, 9},
        {"controls separate words", u"re" + QChar(0) + u"call\u0085line\nbreak", {"re", "call", "line", "break"}, {}, 0},
        {"a phrase with a control", u"\"brake" + QChar(7) + u"pads\"", {}, {"brake pads"}, 0},
        {"only controls", QString(QChar(0x9b)) + QChar(0), {}, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SearchQuery query(c.typed);
        EXPECT_EQ(query.words(), c.words);
        EXPECT_EQ(query.phrases(), c.phrases);
        EXPECT_EQ(query.ignoredTerms(), c.ignored);
    }
}

TEST_F(StoreSearch, OneCompanyAndALimit)
{
    EXPECT_EQ(found(QStringLiteral("recall"), other), QStringList{"other-recall"});
    EXPECT_EQ(found(QStringLiteral("recall"), acme), QStringList({"results", "recall"}));
    EXPECT_EQ(t.store->search(SearchQuery(u"recall"), std::nullopt, 1).size(), 1);
    EXPECT_EQ(indexed(QStringLiteral("recall")), 3);
}

TEST_F(StoreSearch, TheIndexFollowsEveryWriteToItems)
{
    // Pruning a day later with a day's retention: the items published more
    // than three and a half hours before go, with their words.
    t.now = t.now.addSecs(86400 - 3 * 3600 - 1800);
    t.store->prune(1);
    EXPECT_EQ(found(QStringLiteral("recall")), QStringList({"other-recall", "results"}));
    EXPECT_EQ(indexed(QStringLiteral("brake")), 1);

    // Removing a company deletes its items by cascade.
    t.store->removeCompany(other, QStringLiteral("other.com"));
    EXPECT_EQ(found(QStringLiteral("recall")), QStringList{"results"});
    EXPECT_EQ(indexed(QStringLiteral("voluntary")), 0);

    // A changed text is found by its new words only.
    {
        Database database(t.path());
        database.execute("UPDATE item SET title = 'Quarterly figures', summary = NULL WHERE url LIKE '%/results'");
    }
    EXPECT_EQ(found(QStringLiteral("results")), QStringList{});
    EXPECT_EQ(found(QStringLiteral("figures")), QStringList{"results"});

    // Clearing all stories leaves nothing to find.
    t.store->deleteAllItems();
    EXPECT_EQ(indexed(QStringLiteral("figures")), 0);
    EXPECT_EQ(indexed(QStringLiteral("near")), 0);

    // And the index agrees with the table it points into.
    Database database(t.path());
    database.execute("INSERT INTO item_search (item_search, rank) VALUES ('integrity-check', 1)");
}

namespace {

// Six hundred items of two companies whose words match in every share, from
// all of the newest items down to a few old ones, published in groups of four
// at the same second and stored in shuffled order, so that ids do not follow
// publication. Whichever way a search takes, it must answer as the plain
// query over the stored index does.
class SearchOrder : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *domain : {"acme.com", "other.com"}) {
            const qint64 company
                = *t.store->addCompany(QLatin1String(domain), QLatin1String(domain), 0, {}, 60, QStringLiteral("high")).id;
            t.store->addSource(company, SourceKind::press, QStringLiteral("https://%1/feed").arg(QLatin1String(domain)), {});
            companies.append(company);
        }
        const QList<SourceRecord> feeds = t.store->sources();
        std::vector<int> order(600);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), std::mt19937(7));
        QList<ItemRecord> batch;
        QList<qint64> hidden;
        for (const int i : order) {
            const SourceRecord &feed = feeds[i % 3 == 0 ? 1 : 0];
            QStringList title{QStringLiteral("every")};
            if (i % 2 == 0)
                title.append(QStringLiteral("even"));
            if (i % 10 == 0)
                title.append(QStringLiteral("tenth"));
            batch.append({.sourceId = *feed.id, .companyId = feed.companyId,
                          .url = QStringLiteral("https://news.example/%1").arg(i), .title = title.join(u' '),
                          .summary = i % 7 == 0 ? std::nullopt
                                                : std::optional(QString::fromLatin1(i % 150 == 100 ? "a rare note" : "plain")),
                          .publishedAt = t.now.addSecs(-60 * (i / 4)), .discoveredAt = t.now,
                          .clusterKey = QString::number(i), .severity = QStringLiteral("routine")});
            if (batch.size() == 97) {
                t.store->insert(batch);
                batch.clear();
            }
        }
        t.store->insert(batch);
        // Hidden items are found like the others.
        t.store->setHidden(true, {1, 2, 3, 50, 51});
    }

    // The ids the plain query over the stored index gives, newest first.
    QList<qint64> expected(const QString &typed, std::optional<qint64> company, int limit)
    {
        Database database(t.path());
        Statement row = database.prepareOnce(
            "SELECT id FROM item WHERE id IN (SELECT rowid FROM item_search WHERE item_search MATCH ?1) "
            "AND (?2 IS NULL OR companyId = ?2) ORDER BY publishedAt DESC, id DESC LIMIT ?3");
        row.with(SearchQuery(typed).matchExpression(), company, limit);
        QList<qint64> ids;
        while (row.step())
            ids.append(row.int64(0));
        return ids;
    }

    QList<qint64> found(const QString &typed, std::optional<qint64> company, int limit)
    {
        QList<qint64> ids;
        for (const ItemRecord &item : t.store->search(SearchQuery(typed), company, limit))
            ids.append(*item.id);
        return ids;
    }

    TemporaryStore t;
    QList<qint64> companies;
};

} // namespace

TEST_F(SearchOrder, EveryWayAnswersAsThePlainQueryDoes)
{
    // From every item through half, a tenth and four to none; words by
    // their first letters; a phrase; words together.
    const char *const queries[] = {"every", "even", "ev", "e", "tenth", "te", "rare", "\"every even\"",
                                   "\"even every\"", "every tenth", "even rare", "note", "nothing"};
    const std::optional<qint64> scopes[] = {std::nullopt, companies[0], companies[1]};
    for (const char *typed : queries) {
        for (const std::optional<qint64> &company : scopes) {
            for (const int limit : {1, 7, 50, 200, 1000}) {
                const QString text = QLatin1String(typed);
                const QList<qint64> ids = found(text, company, limit);
                EXPECT_EQ(ids, expected(text, company, limit))
                    << typed << " in company " << company.value_or(0) << " limit " << limit;
                EXPECT_LE(ids.size(), limit);
            }
        }
    }
    EXPECT_EQ(found(QStringLiteral("every"), std::nullopt, 1000).size(), 600);
    EXPECT_EQ(found(QStringLiteral("every"), companies[1], 1000).size(), 200);
    EXPECT_EQ(found(QStringLiteral("rare"), std::nullopt, 1000).size(), 4);
    EXPECT_TRUE(found(QStringLiteral("every"), std::nullopt, 0).isEmpty());
}

TEST_F(SearchOrder, MatchingInASpanOfIdsAnswersAsThePlainQueryDoes)
{
    const char *const queries[] = {"every", "ev", "tenth", "rare", "\"every even\"", "even rare", "nothing"};
    const std::pair<qint64, qint64> spans[] = {{1, 600}, {200, 400}, {0, 5000}, {599, 601}, {10, 5}};
    for (const char *typed : queries) {
        const QString text = QLatin1String(typed);
        for (const auto &[low, high] : spans) {
            QList<qint64> wanted;
            for (const qint64 id : expected(text, std::nullopt, 1000)) {
                if (id >= low && id <= high)
                    wanted.append(id);
            }
            std::ranges::sort(wanted);
            EXPECT_EQ(t.store->matchingItemIds(SearchQuery(text), low, high), wanted) << typed << " in " << low << "–" << high;
        }
    }
}
