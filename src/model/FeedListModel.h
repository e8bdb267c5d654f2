#pragma once

#include "AppListModel.h"
#include "SourceRecord.h"

// Feeds of the model: one company's, in the model's order, or with `failing`
// set every feed failing at least once in a row, of every company, most
// failures first (feeds failing equally often keep the model's order).
// Updated in place on every reload, so that a row's switch keeps its focus.
//
// Roles (each a `required property` of a delegate):
//   feedId        int           the feed's id, the key
//   feed          sourceRecord  the whole row, for the model's actions
//   companyName   string        the name of the company it belongs to
class FeedListModel : public AppListModel
{
    Q_OBJECT
    // The company whose feeds are listed; ignored while `failing` is set.
    Q_PROPERTY(qint64 companyId READ companyId WRITE setCompanyId NOTIFY companyIdChanged)
    Q_PROPERTY(bool failing READ failing WRITE setFailing NOTIFY failingChanged)

public:
    enum Role {
        FeedIdRole = Qt::UserRole + 1,
        FeedRole,
        CompanyNameRole,
    };
    Q_ENUM(Role)

    explicit FeedListModel(QObject *parent = nullptr);

    [[nodiscard]] qint64 companyId() const { return m_companyId; }
    void setCompanyId(qint64 id);
    [[nodiscard]] bool failing() const { return m_failing; }
    void setFailing(bool failing);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void companyIdChanged();
    void failingChanged();

private:
    struct Row {
        SourceRecord feed;
        QString companyName;

        friend bool operator==(const Row &, const Row &) = default;
    };

    void refresh() override;

    qint64 m_companyId = 0;
    bool m_failing = false;
    QList<Row> m_rows;
};
