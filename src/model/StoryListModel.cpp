/*
 * Keeps one company's story rows in step with the app model; the base class is given that model's
 * companiesChanged signal. Each setter that changes its value emits its signal and calls
 * refresh(). refresh() finds the company, copies, sorts and trims its stories, and hands them to
 * replaceRows. Open ids only touch the expanded role.
 */
#include "StoryListModel.h"

#include "AppModel.h"

#include <algorithm>

StoryListModel::StoryListModel(QObject *parent)
    : AppListModel({&AppModel::companiesChanged}, parent)
{
}

void StoryListModel::setCompanyId(qint64 id)
{
    if (id == m_companyId)
        return;
    m_companyId = id;
    Q_EMIT companyIdChanged();
    refresh();
}

void StoryListModel::setSortMode(SortMode mode)
{
    if (mode == m_sortMode)
        return;
    m_sortMode = mode;
    Q_EMIT sortModeChanged();
    refresh();
}

void StoryListModel::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    Q_EMIT limitChanged();
    refresh();
}

void StoryListModel::setOpenIds(const QStringList &ids)
{
    // Compared as a set, so a reordered or duplicated list from the view counts as no change.
    const QSet<QString> next(ids.cbegin(), ids.cend());
    if (next == m_openIds)
        return;
    replaceMarks(m_rows, m_openIds, next, [](const Story &story) { return story.id; }, IsExpandedRole);
    Q_EMIT openIdsChanged();
}

void StoryListModel::refresh()
{
    QList<Story> next;
    if (m_appModel) {
        const QList<Company> &companies = m_appModel->companies();
        // An unknown id, such as the default 0, leaves next empty, so the rows are replaced with
        // none.
        const auto company = std::ranges::find(companies, m_companyId, &Company::id);
        if (company != companies.end())
            next = company->stories;
    }
    SortModes::sort(next, m_sortMode);
    // A negative limit, the default -1, keeps all; with a limit of 3, five sorted stories become
    // their first three.
    if (m_limit >= 0 && next.size() > m_limit)
        next.resize(m_limit);
    // Old and new rows are matched by story id.
    replaceRows(m_rows, next, [](const Story &story) { return story.id; });
}

int StoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant StoryListModel::data(const QModelIndex &index, int role) const
{
    // Rejects a child index or a row out of range before m_rows.at is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Story &story = m_rows.at(index.row());
    switch (static_cast<Role>(role)) {
    case StoryIdRole:
        return story.id;
    case TitleRole:
        return story.title;
    case SeverityRole:
        return QVariant::fromValue(story.severity);
    case MetaRole:
        return story.meta;
    case AgeMinutesRole:
        return story.ageMinutes;
    case IsReadRole:
        return story.isRead;
    case ItemIdsRole:
        return QVariant::fromValue(story.itemIDs);
    case SourcesRole:
        return QVariant::fromValue(story.sources);
    case SourceCountRole:
        // Counts hits, one per item, not distinct outlets.
        return static_cast<int>(story.sources.size());
    case IsExpandedRole:
        return m_openIds.contains(story.id);
    case StoryRole:
        return QVariant::fromValue(story);
    }
    return {};
}

QHash<int, QByteArray> StoryListModel::roleNames() const
{
    return {
        {StoryIdRole, "storyId"},
        {TitleRole, "title"},
        {SeverityRole, "severity"},
        {MetaRole, "meta"},
        {AgeMinutesRole, "ageMinutes"},
        {IsReadRole, "isRead"},
        {ItemIdsRole, "itemIDs"},
        {SourcesRole, "sources"},
        {SourceCountRole, "sourceCount"},
        {IsExpandedRole, "isExpanded"},
        {StoryRole, "story"},
    };
}
