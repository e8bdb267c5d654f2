#pragma once

#include "AppListModel.h"
#include "Publisher.h"

// The outlets that carried the items in view: one company's, or with no
// company every company's, in the model's rank, optionally only the first
// few (the source bar shows as many tiles as fit). Updated in place on every
// reload, and at once when an outlet is hidden or shown.
//
// Roles (each a `required property` of a delegate):
//   domain      string     the outlet's domain, the key
//   publisher   publisher  the whole value, for tiles and the model's actions
//   isShown     bool       not hidden by the user
class PublisherListModel : public AppListModel
{
    Q_OBJECT
    // The company whose outlets are listed; 0 for every company.
    Q_PROPERTY(qint64 companyId READ companyId WRITE setCompanyId NOTIFY companyIdChanged)
    // At most this many rows; below 0, all.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    // The outlets in scope, whatever the limit, and how many of them are shown.
    Q_PROPERTY(int total READ total NOTIFY totalsChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY totalsChanged)

public:
    enum Role {
        DomainRole = Qt::UserRole + 1,
        PublisherRole,
        IsShownRole,
    };
    Q_ENUM(Role)

    explicit PublisherListModel(QObject *parent = nullptr);

    [[nodiscard]] qint64 companyId() const { return m_companyId; }
    void setCompanyId(qint64 id);
    [[nodiscard]] int limit() const { return m_limit; }
    void setLimit(int limit);
    [[nodiscard]] int total() const { return m_total; }
    [[nodiscard]] int shownCount() const { return m_shownCount; }

    // The ids of every outlet in scope, whatever the limit: what "all" and
    // "none" switch.
    Q_INVOKABLE QStringList allIds() const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void companyIdChanged();
    void limitChanged();
    void totalsChanged();

private:
    void refresh() override;
    [[nodiscard]] QList<Publisher> inScope() const;

    qint64 m_companyId = 0;
    int m_limit = -1;
    int m_total = 0;
    int m_shownCount = 0;
    QList<Publisher> m_rows;
};
