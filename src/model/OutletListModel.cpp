/*
 * Filters and sorts the catalog for the outlet list and keeps per-category counts of listed and
 * enabled rows. AppListModel is handed the model's catalogChanged signal, and a new query also
 * refreshes. Each refresh passes the filtered rows to replaceRows keyed by stored id, so the list
 * is updated in place. Counts are then rebuilt from the listed rows, and countsChanged fires only
 * when they differ.
 */
#include "OutletListModel.h"

#include "AppModel.h"
#include "Publisher.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

OutletListModel::OutletListModel(QObject *parent)
    : AppListModel({&AppModel::catalogChanged}, parent)
{
}

void OutletListModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    refresh();
}

QList<CatalogRecord> OutletListModel::rows(const QList<CatalogRecord> &records, const QString &query)
{
    const QLocale locale = QLocale::system();
    // Both sides are lowered in the system locale, so the match ignores case. For example, the
    // query "times" keeps a row named "The Times". An empty query keeps every row.
    const QString needle = locale.toLower(query);
    QList<CatalogRecord> rows;
    for (const CatalogRecord &record : records) {
        if (needle.isEmpty() || locale.toLower(record.name).contains(needle)
            || locale.toLower(record.domain).contains(needle))
            rows.append(record);
    }

    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort orders rows by category value first, then by name through the collator. Rows
    // equal on both keep the catalog's order.
    std::ranges::stable_sort(rows, [&collator](const CatalogRecord &a, const CatalogRecord &b) {
        if (a.sourceCategory() != b.sourceCategory())
            return a.sourceCategory() < b.sourceCategory();
        return collator.compare(a.name, b.name) < 0;
    });
    return rows;
}

void OutletListModel::refresh()
{
    // Without an app model the catalog reads as empty, so every row is removed.
    replaceRows(m_rows, rows(m_appModel ? m_appModel->catalog() : QList<CatalogRecord>(), m_query),
                [](const CatalogRecord &record) { return record.storedId(); });

    // Each category gets one slot, indexed by its numeric value; categories with no listed rows
    // stay 0.
    QList<int> totals(int(allSourceCategories.size()), 0);
    QList<int> enabled(totals);
    for (const CatalogRecord &record : std::as_const(m_rows)) {
        const auto category = static_cast<qsizetype>(record.sourceCategory());
        ++totals[category];
        enabled[category] += record.enabled ? 1 : 0;
    }
    // On the first refresh the stored lists are still empty, so they always differ and
    // countsChanged is emitted once.
    if (totals != m_totalCounts || enabled != m_enabledCounts) {
        m_totalCounts = totals;
        m_enabledCounts = enabled;
        Q_EMIT countsChanged();
    }
}

int OutletListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant OutletListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CatalogRecord &record = m_rows.at(index.row());
    switch (static_cast<Role>(role)) {
    case RecordIdRole:
        return record.storedId();
    case RecordRole:
        return QVariant::fromValue(record);
    case CategoryRole:
        // A number, so that it also serves as the list's section text.
        return static_cast<int>(record.sourceCategory());
    case LabelRole:
        // A row with no name shows its domain instead.
        return record.name.isEmpty() ? record.domain : record.name;
    case DomainRole:
        return record.domain;
    case EnabledRole:
        return record.enabled;
    case IsCustomRole:
        return record.isCustom;
    case PaywallRole:
        return QVariant::fromValue(record.paywallMark());
    case PublisherRole: {
        // The publisher is built anew on each read. It is marked owned only for rows in the
        // company category.
        Publisher publisher = Publisher::outlet(record.domain, record.name);
        publisher.isOwned = record.sourceCategory() == SourceCategory::company;
        return QVariant::fromValue(publisher);
    }
    }
    return {};
}

QHash<int, QByteArray> OutletListModel::roleNames() const
{
    return {
        {RecordIdRole, "recordId"},
        {RecordRole, "record"},
        {CategoryRole, "category"},
        {LabelRole, "label"},
        {DomainRole, "domain"},
        {EnabledRole, "enabled"},
        {IsCustomRole, "isCustom"},
        {PaywallRole, "paywall"},
        {PublisherRole, "publisher"},
    };
}
