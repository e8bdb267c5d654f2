#include "Store.h"

#include "ItemRow.h"

QList<ItemRecord> Store::search(const SearchQuery &query, std::optional<qint64> companyId, int limit)
{
    if (query.isEmpty())
        return {};
    return read([&](Database &database) {
        // The index finds the rows; the item table orders and limits them.
        const std::string select = std::string("SELECT ") + ItemRow::columns
            + " FROM item WHERE item.id IN (SELECT rowid FROM item_search WHERE item_search MATCH ?)";
        constexpr auto newestFirst = " ORDER BY item.publishedAt DESC, item.id DESC LIMIT ?";
        Statement row = companyId ? database.prepare(select + " AND item.companyId = ?" + newestFirst)
                                  : database.prepare(select + newestFirst);
        if (companyId)
            row.with(query.matchExpression(), *companyId, limit);
        else
            row.with(query.matchExpression(), limit);
        QList<ItemRecord> result;
        while (row.step())
            result.append(ItemRow::record(row));
        return result;
    });
}

QSet<qint64> Store::matchingItemIds(const SearchQuery &query)
{
    if (query.isEmpty())
        return {};
    return read([&](Database &database) {
        Statement row = database.prepare("SELECT rowid FROM item_search WHERE item_search MATCH ?");
        row.with(query.matchExpression());
        QSet<qint64> ids;
        while (row.step())
            ids.insert(row.int64(0));
        return ids;
    });
}
