// The panel's direct writes: read and hidden marks, item housekeeping, feed
// and catalog switches. Each ignores a store failure and reloads.

#include "AppModel.h"

#include "Store.h"
#include "StoreFailures.h"

template<typename Write>
void AppModel::writeAndReload(Write &&write)
{
    ignoringErrors(std::forward<Write>(write));
    reload();
}

void AppModel::markRead(const QList<qint64> &itemIDs)
{
    writeAndReload([&] { m_store.markRead(itemIDs); });
}

void AppModel::setHidden(bool hidden, const QList<qint64> &itemIDs)
{
    writeAndReload([&] { m_store.setHidden(hidden, itemIDs); });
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
}

void AppModel::removeLogo(const Company &company)
{
    writeAndReload([&] { m_store.setLogoPath({}, company.id); });
}

void AppModel::setCatalogEnabled(bool enabled, qint64 catalogId)
{
    writeAndReload([&] { m_store.setCatalogEnabled(enabled, catalogId); });
}

void AppModel::setCategoryEnabled(bool enabled, SourceCategory category)
{
    writeAndReload([&] { m_store.setCatalogEnabled(enabled, category); });
}

void AppModel::setCatalogPaywall(Paywall paywall, qint64 catalogId)
{
    writeAndReload([&] { m_store.setCatalogPaywall(paywall, catalogId); });
}

void AppModel::setPaywalledEnabled(bool enabled)
{
    writeAndReload([&] { m_store.setPaywalledEnabled(enabled); });
}

void AppModel::clearLearnedSources()
{
    writeAndReload([&] { m_store.clearLearnedSources(); });
}
