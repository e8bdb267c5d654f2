/*
 * Lists the AppModel's ranked outlets for one company or for all, keeping them in step through
 * AppListModel. refresh runs on AppModel::publishersChanged, which the constructor registers, and
 * also at once whenever companyId or limit changes. It trims the scope to the limit, hands the
 * rows to replaceRows, and updates the totals.
 */
#include "PublisherListModel.h"

#include "AppModel.h"

#include <algorithm>

PublisherListModel::PublisherListModel(QObject *parent)
    : AppListModel({&AppModel::publishersChanged}, parent)
{
}

void PublisherListModel::setCompanyId(qint64 id)
{
    if (id == m_companyId)
        return;
    m_companyId = id;
    Q_EMIT companyIdChanged();
    refresh();
}

void PublisherListModel::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    Q_EMIT limitChanged();
    refresh();
}

QList<Publisher> PublisherListModel::inScope() const
{
    if (!m_appModel)
        return {};
    // A companyId of 0 selects the ranking across every company. With no app model the scope is
    // empty, so the rows and both totals drop to zero.
    return m_companyId ? m_appModel->publishersFor(m_companyId) : m_appModel->publishers();
}

QStringList PublisherListModel::allIds() const
{
    QStringList ids;
    for (const Publisher &publisher : inScope())
        ids.append(publisher.id);
    return ids;
}

void PublisherListModel::refresh()
{
    const QList<Publisher> publishers = inScope();
    const int total = static_cast<int>(publishers.size());
    // Both totals are taken over the whole scope before any limit applies: with 12 outlets and a
    // limit of 5 there are five rows, but total still reads 12.
    const int shown = static_cast<int>(std::ranges::count(publishers, true, &Publisher::isShown));
    // min keeps first within the list's size. A negative limit takes everything, while a limit of
    // 0 takes no rows. replaceRows matches old and new rows by domain.
    replaceRows(m_rows, m_limit < 0 ? publishers : publishers.first(std::min(m_limit, total)),
                [](const Publisher &publisher) { return publisher.domain; });
    // totalsChanged fires only when either number actually moved.
    if (total != m_total || shown != m_shownCount) {
        m_total = total;
        m_shownCount = shown;
        Q_EMIT totalsChanged();
    }
}

int PublisherListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant PublisherListModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects invalid indexes and child indexes. An unknown role falls through to the
    // empty QVariant below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Publisher &publisher = m_rows.at(index.row());
    switch (static_cast<Role>(role)) {
    case DomainRole:
        return publisher.domain;
    case PublisherRole:
        return QVariant::fromValue(publisher);
    case IsShownRole:
        return publisher.isShown;
    }
    return {};
}

QHash<int, QByteArray> PublisherListModel::roleNames() const
{
    return {
        {DomainRole, "domain"},
        {PublisherRole, "publisher"},
        {IsShownRole, "isShown"},
    };
}
