#include "Store.h"

#include "ItemRow.h"
#include "SearchIndex.h"

#include <string>

// A search answers with the newest matching items, and asks the stored index
// in whichever way costs least for how many items match. When most of the
// newest items match, it tests them in turn and stops at the limit: the
// stored index would list every match, and a word's first letters make it
// merge the lists of all the words that start with them. When some match, it
// walks the items newest first keeping those the stored index lists. When few
// match, it reads just those and orders them. Each way gives the same items.

namespace {

const std::string selectItems = std::string("SELECT ") + ItemRow::columns + " FROM item";
// The published index holds its rows in this order, the id last.
constexpr auto newestFirst = " ORDER BY item.publishedAt DESC, item.id DESC";
constexpr auto indexed = " item.id IN (SELECT rowid FROM item_search WHERE item_search MATCH ?)";

// The newest matching items by the stored index: from all its matches read
// and ordered (of all companies or one), or by a walk down the published
// index that keeps the ids the stored index lists.
const std::string readAll = selectItems + " WHERE" + indexed + newestFirst + " LIMIT ?";
const std::string readAllOfCompany = selectItems + " WHERE" + indexed + " AND item.companyId = ?" + newestFirst + " LIMIT ?";
const std::string walkNewest = selectItems + " WHERE item.id IN (SELECT item.id FROM item INDEXED BY item_published WHERE"
    + indexed + newestFirst + " LIMIT ?)" + newestFirst;

// How many of the newest items are tested at a time.
constexpr int batchSize = 50;
// When one in this many of the tested items matches, walking the published
// index to the limit passes fewer items than there are matches to order.
constexpr int walkShare = 25;

// A full-text index over a few items in the connection's temporary schema,
// reading text as the stored index does, so that an item matches here exactly
// when it matches there.
class ScratchIndex
{
public:
    explicit ScratchIndex(Database &database)
        : m_database(database)
    {
        database.execute(std::string("CREATE VIRTUAL TABLE IF NOT EXISTS temp.item_search_scratch USING fts5("
                                     "title, summary, content = '', tokenize = '")
                         + SearchIndex::tokenizer + "')");
    }

    // The ids of those of the items that match the expression.
    QSet<qint64> matching(const QList<ItemRecord> &items, const QString &expression)
    {
        // Emptied first, so that rows an interrupted search left never count.
        m_database.prepare("INSERT INTO temp.item_search_scratch (item_search_scratch) VALUES ('delete-all')").run();
        for (const ItemRecord &item : items) {
            m_database.prepare("INSERT INTO temp.item_search_scratch (rowid, title, summary) VALUES (?, ?, ?)")
                .with(*item.id, item.title, item.summary)
                .run();
        }
        Statement row = m_database.prepare("SELECT rowid FROM temp.item_search_scratch WHERE item_search_scratch MATCH ?");
        row.with(expression);
        QSet<qint64> ids;
        while (row.step())
            ids.insert(row.int64(0));
        return ids;
    }

private:
    Database &m_database;
};

// How the newest items answered when tested in turn.
struct Tested {
    QList<ItemRecord> found;
    // True when the found items are the answer: the limit was reached, or
    // every item was tested.
    bool complete = false;
    qsizetype testedCount = 0;
};

// Tests the newest items in batches while at least half of them match.
Tested newestWhileDense(Database &database, const QString &expression, std::optional<qint64> companyId, int limit)
{
    ScratchIndex scratch(database);
    // Once more than twice the limit are tested, fewer than half match, so
    // the walk stops short of this bound; it spares ordering all of a
    // company's items to read the newest.
    const int bound = 2 * limit + batchSize;
    Statement candidate = companyId
        ? database.prepare(selectItems + " WHERE item.companyId = ?" + newestFirst + " LIMIT ?")
        : database.prepare(selectItems + newestFirst + " LIMIT ?");
    if (companyId)
        candidate.with(*companyId, bound);
    else
        candidate.with(bound);
    Tested tested;
    for (;;) {
        QList<ItemRecord> batch;
        while (batch.size() < batchSize && candidate.step())
            batch.append(ItemRow::record(candidate));
        const QSet<qint64> matching = scratch.matching(batch, expression);
        for (ItemRecord &item : batch) {
            if (!matching.contains(*item.id))
                continue;
            tested.found.append(std::move(item));
            if (tested.found.size() == limit) {
                tested.complete = true;
                return tested;
            }
        }
        tested.testedCount += batch.size();
        if (batch.size() < batchSize) {
            tested.complete = true;
            return tested;
        }
        if (tested.found.size() * 2 < tested.testedCount)
            return tested;
    }
}

// The newest matching items by one of the stored index's statements above.
QList<ItemRecord> readByIndex(Database &database, const std::string &sql, const QString &expression,
                              std::optional<qint64> companyId, int limit)
{
    Statement row = database.prepare(sql);
    if (companyId)
        row.with(expression, *companyId, limit);
    else
        row.with(expression, limit);
    QList<ItemRecord> result;
    while (row.step())
        result.append(ItemRow::record(row));
    return result;
}

// The newest matching items, at most the limit.
QList<ItemRecord> newestMatching(Database &database, const QString &expression, std::optional<qint64> companyId,
                                 int limit)
{
    // Putting a company's items in published order costs more than most
    // searches of them, so they are tested in turn only when the newest
    // items of all show that most items match.
    if (companyId && !newestWhileDense(database, expression, std::nullopt, batchSize / 2).complete)
        return readByIndex(database, readAllOfCompany, expression, companyId, limit);
    Tested tested = newestWhileDense(database, expression, companyId, limit);
    if (tested.complete)
        return tested.found;
    // Many of the tested items matched: the walk down the published index
    // soon reaches the limit. Few did: reading all the matches and ordering
    // them costs less. A company's items have no index in published order.
    if (companyId)
        return readByIndex(database, readAllOfCompany, expression, companyId, limit);
    const bool walk = tested.found.size() * walkShare >= tested.testedCount;
    return readByIndex(database, walk ? walkNewest : readAll, expression, std::nullopt, limit);
}

}

QList<ItemRecord> Store::search(const SearchQuery &query, std::optional<qint64> companyId, int limit)
{
    if (query.isEmpty() || limit <= 0)
        return {};
    return read([&](Database &database) {
        // The steps of a search read one state of the items.
        Transaction snapshot(database);
        QList<ItemRecord> result = newestMatching(database, query.matchExpression(), companyId, limit);
        snapshot.commit();
        return result;
    });
}

QList<qint64> Store::matchingItemIds(const SearchQuery &query, qint64 lowestId, qint64 highestId)
{
    if (query.isEmpty() || lowestId > highestId)
        return {};
    return read([&](Database &database) {
        Statement row = database.prepare("SELECT rowid FROM item_search WHERE item_search MATCH ? AND rowid BETWEEN ? AND ?");
        row.with(query.matchExpression(), lowestId, highestId);
        // The stored index gives its rows in ascending order.
        QList<qint64> found;
        while (row.step())
            found.append(row.int64(0));
        return found;
    });
}
