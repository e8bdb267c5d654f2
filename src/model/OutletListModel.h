#pragma once

#include "AppListModel.h"
#include "CatalogRecord.h"

#include <QList>
#include <QString>

// The outlet list's rows: the catalog's outlets that match the search, by
// category in the categories' order, each category sorted by name ignoring
// case in the user's locale (equal names keep the catalog's order). Updated
// in place as the model's catalog or the search changes.
//
// Roles (each a `required property` of a delegate):
//   recordId   int             the catalog row's id, the key
//   record     catalogRecord   the whole row
//   category   int             a SourceCategory; unknown texts read as uncategorised
//   label      string          the name, else the domain
//   domain     string
//   enabled    bool
//   isCustom   bool
//   paywall    Paywall         unknown texts read as none
//   publisher  publisher       the row as a tile draws it
class OutletListModel : public AppListModel
{
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Per category, by its value: the rows listed, and how many are on.
    Q_PROPERTY(QList<int> totalCounts READ totalCounts NOTIFY countsChanged)
    Q_PROPERTY(QList<int> enabledCounts READ enabledCounts NOTIFY countsChanged)

public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        RecordRole,
        CategoryRole,
        LabelRole,
        DomainRole,
        EnabledRole,
        IsCustomRole,
        PaywallRole,
        PublisherRole,
    };
    Q_ENUM(Role)

    explicit OutletListModel(QObject *parent = nullptr);

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] QList<int> totalCounts() const { return m_totalCounts; }
    [[nodiscard]] QList<int> enabledCounts() const { return m_enabledCounts; }

    // The rows of the catalog that the search keeps, in list order.
    static QList<CatalogRecord> rows(const QList<CatalogRecord> &records, const QString &query);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void queryChanged();
    void countsChanged();

private:
    void refresh() override;

    QString m_query;
    QList<CatalogRecord> m_rows;
    QList<int> m_totalCounts;
    QList<int> m_enabledCounts;
};
