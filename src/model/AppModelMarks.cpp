// Marks and the writers' changes shown at once: read and hidden items,
// outlets shown or not, item housekeeping, feed and catalog rows. A write
// ignores a store failure and asks for a reload, or has the builder change
// the items it keeps.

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

void AppModel::switchCatalog(bool enabled, const std::function<bool(const CatalogRecord &)> &matches)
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

void AppModel::toggleDisplay(const QString &publisherId)
{
    setDisplayed(m_hiddenPublishers.contains(publisherId), {publisherId});
}

void AppModel::setDisplayed(bool shown, const QStringList &publisherIds)
{
    for (const QString &id : publisherIds) {
        if (shown)
            m_hiddenPublishers.remove(id);
        else
            m_hiddenPublishers.insert(id);
    }
    Q_EMIT hiddenPublishersChanged();
    // The outlets move on the click; the items they hide or show follow
    // once built from the items as kept.
    for (QList<Publisher> &scope : m_publishersByCompany)
        Publisher::reshow(scope, m_hiddenPublishers);
    QList<Publisher> all = m_publishers;
    Publisher::reshow(all, m_hiddenPublishers);
    update(m_publishers, std::move(all), &AppModel::publishersChanged);
    m_reader.rebuild(view());
}
