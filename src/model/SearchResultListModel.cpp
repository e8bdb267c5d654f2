/*
 * Finds the shown stories that hold an item matching the typed query. setText parses the text into
 * a SearchQuery once, then refreshes; refresh also runs on AppModel::companiesChanged. refresh
 * finds the span of item ids across every company's stories and asks AppModel for the matching ids
 * within it. It then keeps each story with at least one matching item, emphasising its title, and
 * replaceRows matches rows by story id.
 */
#include "SearchResultListModel.h"

#include "AppModel.h"
#include "Emphasis.h"

#include <algorithm>
#include <limits>

SearchResultListModel::SearchResultListModel(QObject *parent)
    : AppListModel({&AppModel::companiesChanged}, parent)
{
}

void SearchResultListModel::setText(const QString &text)
{
    // Retyping the same text neither reparses nor refreshes.
    if (text == m_text)
        return;
    m_text = text;
    // The query is rebuilt before textChanged, so ignoredWords read in a handler already reflects
    // the new text.
    m_query = SearchQuery(m_text);
    Q_EMIT textChanged();
    refresh();
}

void SearchResultListModel::refresh()
{
    QList<Row> next;
    // With no app model or an empty query, next stays empty and every row is removed.
    if (m_appModel && !m_query.isEmpty()) {
        // Only the span of the shown items' ids is asked about: the items
        // of a time window are mostly the newest, which hold the highest ids.
        qint64 lowest = std::numeric_limits<qint64>::max(), highest = 0;
        // For example, stories holding ids 40, 42 and 57 give a span of 40 to 57. With no item ids
        // at all, lowest stays above highest.
        for (const Company &company : m_appModel->companies()) {
            for (const Story &story : company.stories) {
                for (const qint64 id : story.itemIDs) {
                    lowest = std::min(lowest, id);
                    highest = std::max(highest, id);
                }
            }
        }
        // The matching ids are searched with binary_search below, which needs them sorted
        // ascending.
        const QList<qint64> matching = m_appModel->matchingItemIds(m_query, lowest, highest);
        for (const Company &company : m_appModel->companies()) {
            for (const Story &story : company.stories) {
                // A single matching item is enough, and each story is appended at most once, in
                // company and story order.
                if (std::ranges::any_of(story.itemIDs, [&](qint64 id) { return std::ranges::binary_search(matching, id); }))
                    next.append({company.name, Emphasis::emphasised(story.title, m_query), story});
            }
        }
    }
    replaceRows(m_rows, next, [](const Row &row) { return row.story.id; });
}

int SearchResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SearchResultListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (static_cast<Role>(role)) {
    case StoryIdRole:
        return row.story.id;
    case CompanyNameRole:
        return row.companyName;
    case TitleRole:
        return row.story.title;
    case HeadlineRole:
        return row.headline;
    case SeverityRole:
        // Severity is wrapped with fromValue so QML receives the enum type itself.
        return QVariant::fromValue(row.story.severity);
    case MetaRole:
        return row.story.meta;
    case StoryRole:
        return QVariant::fromValue(row.story);
    }
    return {};
}

QHash<int, QByteArray> SearchResultListModel::roleNames() const
{
    return {
        {StoryIdRole, "storyId"},
        {CompanyNameRole, "companyName"},
        {TitleRole, "title"},
        {HeadlineRole, "headline"},
        {SeverityRole, "severity"},
        {MetaRole, "meta"},
        {StoryRole, "story"},
    };
}
