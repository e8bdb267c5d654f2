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

template<typename Write>
void AppModel::writeItemMarks(Write &&write, ItemMarks marks)
{
    marks.before = orEmpty([&]() -> std::optional<ItemsVersion> { return m_store.itemsVersion(); });
    try {
        std::forward<Write>(write)();
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "could not mark items: %s", error.what());
        requestReload();
        return;
    }
    const SnapshotView current = view();
    marks.after = current.itemsVersion;
    m_reader.mark(current, marks);
}

void AppModel::markRead(const QList<qint64> &itemIDs)
{
    writeItemMarks([&] { m_store.markRead(itemIDs); }, {.ids = itemIDs, .isRead = true});
}

void AppModel::setHidden(bool hidden, const QList<qint64> &itemIDs)
{
    writeItemMarks([&] { m_store.setHidden(hidden, itemIDs); }, {.ids = itemIDs, .isHidden = hidden});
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
    // The feeds' rows move on the click, their companies with the reload
    // the write asked for.
    QList<SourceRecord> feeds = m_feeds;
    for (SourceRecord &row : feeds) {
        if (row.id && feedIds.contains(*row.id))
            change(row);
    }
    const FeedCounts counts = FeedCounts::of(feeds);
    update(m_feeds, std::move(feeds), &AppModel::feedsChanged);
    update(m_feedCount, counts.enabled, &AppModel::feedCountChanged);
    update(m_failingCount, counts.failing, &AppModel::failingCountChanged);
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
