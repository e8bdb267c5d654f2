/*
 * Shows the model's companies as list rows in a chosen sort order, with an open mark per company
 * id. refresh reads the companies from the app model, sorts them and hands them to replaceRows
 * matched by id, and the base class is given companiesChanged to listen to. Changing the sort mode
 * refreshes at once; changing the open ids updates only the IsOpen role through replaceMarks.
 */
#include "CompanyListModel.h"

#include "AppModel.h"

CompanyListModel::CompanyListModel(QObject *parent)
    : AppListModel({&AppModel::companiesChanged}, parent)
{
}

void CompanyListModel::setSortMode(SortMode mode)
{
    // Setting the same mode again neither signals nor re-sorts.
    if (mode == m_sortMode)
        return;
    m_sortMode = mode;
    Q_EMIT sortModeChanged();
    refresh();
}

QVariantList CompanyListModel::openIds() const
{
    QVariantList ids;
    // The ids come from a set, so their order in the list is not fixed.
    for (const qint64 id : m_openIds)
        ids.append(id);
    return ids;
}

void CompanyListModel::setOpenIds(const QVariantList &ids)
{
    QSet<qint64> next;
    // Each value goes through toLongLong, and an equal set changes nothing and sends no signal.
    for (const QVariant &id : ids)
        next.insert(id.toLongLong());
    if (next == m_openIds)
        return;
    replaceMarks(m_rows, m_openIds, next, [](const Company &company) { return company.id; }, IsOpenRole);
    Q_EMIT openIdsChanged();
}

void CompanyListModel::refresh()
{
    // Without an app model the list becomes empty.
    QList<Company> next = m_appModel ? m_appModel->companies() : QList<Company>();
    SortModes::sort(next, m_sortMode);
    replaceRows(m_rows, next, [](const Company &company) { return company.id; });
}

int CompanyListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CompanyListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Company &company = m_rows.at(index.row());
    switch (static_cast<Role>(role)) {
    case CompanyIdRole:
        return company.id;
    case NameRole:
        return company.name;
    case DomainRole:
        return company.domain;
    case TintRole:
        return company.tint;
    case LogoPathRole:
        return company.logoPath;
    case SeverityRole:
        return QVariant::fromValue(company.severity);
    case FeedCountRole:
        return company.feedCount;
    case FailingFeedsRole:
        return company.failingFeeds;
    case LastUpdatedMinutesRole:
        return company.lastUpdatedMinutes;
    case FeedsReadingRole:
        return company.feedsReading;
    case StoryCountRole:
        // Only the number of stories is exposed as a role; the stories themselves come with the
        // company role.
        return static_cast<int>(company.stories.size());
    case IsOpenRole:
        return m_openIds.contains(company.id);
    case CompanyRole:
        return QVariant::fromValue(company);
    }
    // A role outside the enumeration gives an empty value.
    return {};
}

QHash<int, QByteArray> CompanyListModel::roleNames() const
{
    return {
        {CompanyIdRole, "companyId"},
        {NameRole, "name"},
        {DomainRole, "domain"},
        {TintRole, "tint"},
        {LogoPathRole, "logoPath"},
        {SeverityRole, "severity"},
        {FeedCountRole, "feedCount"},
        {FailingFeedsRole, "failingFeeds"},
        {LastUpdatedMinutesRole, "lastUpdatedMinutes"},
        {FeedsReadingRole, "feedsReading"},
        {StoryCountRole, "storyCount"},
        {IsOpenRole, "isOpen"},
        {CompanyRole, "company"},
    };
}
