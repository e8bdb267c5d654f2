// The panel's direct writes: read and hidden marks, item housekeeping, feed
// and catalog switches. Each ignores a store failure, shows what it changed
// in its rows at once where it can, and asks for a reload.

#include "AppModel.h"

#include "Store.h"
#include "StoreFailures.h"
#include "StoreLog.h"

#include <algorithm>

template<typename Write>
void AppModel::writeAndReload(Write &&write)
{
    ignoringErrors(std::forward<Write>(write));
    requestReload();
}

template<typename Write, typename Change>
void AppModel::writeItemMarks(Write &&write, const QList<qint64> &itemIds, Change change)
{
    requestReload();
    const std::optional<ItemsVersion> before = orEmpty([&]() -> std::optional<ItemsVersion> { return m_store.itemsVersion(); });
    try {
        std::forward<Write>(write)();
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "could not mark items: %s", error.what());
        return;
    }
    // The items as kept take the change only when they were the store's
    // items before it and no other program wrote since: then they are the
    // store's items after it, and the reload need not read them again.
    const std::optional<ItemsVersion> after = orEmpty([&]() -> std::optional<ItemsVersion> { return m_store.itemsVersion(); });
    if (!before || !after || before != m_itemsVersion || after->othersWrites != before->othersWrites)
        return;
    const QSet<qint64> ids(itemIds.cbegin(), itemIds.cend());
    QSet<qint64> changed;
    for (auto &[companyId, items] : m_itemsByCompany) {
        if (items.mark(ids, change))
            changed.insert(companyId);
    }
    m_itemsVersion = after;
    rebuild(changed);
}

void AppModel::markRead(const QList<qint64> &itemIDs)
{
    writeItemMarks([&] { m_store.markRead(itemIDs); }, itemIDs, [](ItemRecord &item) { item.isRead = true; });
}

void AppModel::setHidden(bool hidden, const QList<qint64> &itemIDs)
{
    writeItemMarks([&] { m_store.setHidden(hidden, itemIDs); }, itemIDs,
                   [hidden](ItemRecord &item) { item.isHidden = hidden; });
}

void AppModel::markAllRead()
{
    writeAndReload([&] { m_store.markAllRead(); });
}

void AppModel::markUnread(int withinHours)
{
    writeAndReload([&] { m_store.markUnread(withinHours); });
}

void AppModel::unhideAllItems()
{
    writeAndReload([&] { m_store.unhideAllItems(); });
}

void AppModel::deleteAllItems()
{
    writeAndReload([&] { m_store.deleteAllItems(); });
}

void AppModel::setFeedEnabled(const SourceRecord &feed, bool enabled)
{
    if (!feed.id)
        return;
    writeAndReload([&] { m_store.setSourceEnabled(enabled, *feed.id); });
    changeFeeds({*feed.id}, [enabled](SourceRecord &row) { row.enabled = enabled; });
}

void AppModel::changeFeeds(const QSet<qint64> &feedIds, const std::function<void(SourceRecord &)> &change)
{
    // The feeds' rows and their companies' counts move on the click.
    QSet<qint64> companies;
    for (SourceRecord &row : m_feeds) {
        if (row.id && feedIds.contains(*row.id)) {
            change(row);
            companies.insert(row.companyId);
        }
    }
    rebuild(companies);
}

void AppModel::removeLogo(const Company &company)
{
    writeAndReload([&] { m_store.setLogoPath({}, company.id); });
}

void AppModel::setCatalogEnabled(bool enabled, qint64 catalogId)
{
    writeAndReload([&] { m_store.setCatalogEnabled(enabled, catalogId); });
    switchCatalog(enabled, [&](const CatalogRecord &row) { return row.id == catalogId; });
}

void AppModel::setCategoryEnabled(bool enabled, SourceCategory category)
{
    writeAndReload([&] { m_store.setCatalogEnabled(enabled, category); });
    switchCatalog(enabled, [&](const CatalogRecord &row) { return row.category == toText(category); });
}

void AppModel::setCatalogPaywall(Paywall paywall, qint64 catalogId)
{
    writeAndReload([&] { m_store.setCatalogPaywall(paywall, catalogId); });
}

void AppModel::setPaywalledEnabled(bool enabled)
{
    writeAndReload([&] { m_store.setPaywalledEnabled(enabled); });
    switchCatalog(enabled, [](const CatalogRecord &row) { return row.paywall != toText(Paywall::none); });
}

template<typename Matches>
void AppModel::switchCatalog(bool enabled, Matches matches)
{
    // The outlets' rows move on the click; what their items change in the
    // companies waits for the reload.
    QList<CatalogRecord> catalog = m_catalog;
    for (CatalogRecord &row : catalog) {
        if (matches(row))
            row.enabled = enabled;
    }
    update(m_catalog, std::move(catalog), &AppModel::catalogChanged);
}

void AppModel::clearLearnedSources()
{
    writeAndReload([&] { m_store.clearLearnedSources(); });
}
