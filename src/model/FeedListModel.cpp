/*
 * Lists either one company's feeds or every failing feed, each row paired with its company's name.
 * AppListModel is given the model's feedsChanged and companiesChanged signals, and setting
 * companyId or failing also refreshes. Each refresh rebuilds the rows and passes them to
 * replaceRows keyed by the feed's stored id, so existing rows keep their place.
 */
#include "FeedListModel.h"

#include "AppModel.h"

FeedListModel::FeedListModel(QObject *parent)
    : AppListModel({&AppModel::feedsChanged, &AppModel::companiesChanged}, parent)
{
}

void FeedListModel::setCompanyId(qint64 id)
{
    // Setting the same company again emits nothing and skips the refresh; setFailing follows the
    // same rule.
    if (id == m_companyId)
        return;
    m_companyId = id;
    Q_EMIT companyIdChanged();
    refresh();
}

void FeedListModel::setFailing(bool failing)
{
    if (failing == m_failing)
        return;
    m_failing = failing;
    Q_EMIT failingChanged();
    refresh();
}

void FeedListModel::refresh()
{
    QList<Row> next;
    // Without an app model the new list is empty, so every row is removed.
    if (m_appModel) {
        const QList<SourceRecord> feeds = m_failing ? m_appModel->failingFeeds() : m_appModel->feedsFor(m_companyId);
        next.reserve(feeds.size());
        for (const SourceRecord &feed : feeds)
            next.append({.feed = feed, .companyName = m_appModel->companyName(feed.companyId)});
    }
    replaceRows(m_rows, next, [](const Row &row) { return row.feed.storedId(); });
}

int FeedListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant FeedListModel::data(const QModelIndex &index, int role) const
{
    // A bad index, or a role not handled below, yields an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (static_cast<Role>(role)) {
    case FeedIdRole:
        return row.feed.storedId();
    case FeedRole:
        return QVariant::fromValue(row.feed);
    case CompanyNameRole:
        return row.companyName;
    }
    return {};
}

QHash<int, QByteArray> FeedListModel::roleNames() const
{
    return {
        {FeedIdRole, "feedId"},
        {FeedRole, "feed"},
        {CompanyNameRole, "companyName"},
    };
}
