#pragma once

#include "AppListModel.h"
#include "Company.h"
#include "SortMode.h"

// The company list: one row per company of the model, in the chosen order,
// updated in place on every reload.
//
// Roles (each a `required property` of a delegate):
//   companyId           int      the company's id
//   name                string
//   domain              string
//   tint                color
//   logoPath            string   logo file name, empty when none
//   severity            Severity its first story's, Severity.none without stories
//   feedCount           int      enabled feeds
//   failingFeeds        int      feeds failing at least once in a row
//   lastUpdatedMinutes  int      since its newest shown item (very large when none)
//   feedsReading        int      while first filled, the feeds read (0 while looking); else -1
//   storyCount          int      stories in view
//   isOpen              bool     its stories show beneath it (openIds)
//   company             company  the whole value, for the model's actions
class CompanyListModel : public AppListModel
{
    Q_OBJECT
    Q_PROPERTY(SortModes::SortMode sortMode READ sortMode WRITE setSortMode NOTIFY sortModeChanged)
    // The ids of the open companies, which the view keeps.
    Q_PROPERTY(QVariantList openIds READ openIds WRITE setOpenIds NOTIFY openIdsChanged)

public:
    enum Role {
        CompanyIdRole = Qt::UserRole + 1,
        NameRole,
        DomainRole,
        TintRole,
        LogoPathRole,
        SeverityRole,
        FeedCountRole,
        FailingFeedsRole,
        LastUpdatedMinutesRole,
        FeedsReadingRole,
        StoryCountRole,
        IsOpenRole,
        CompanyRole,
    };
    Q_ENUM(Role)

    explicit CompanyListModel(QObject *parent = nullptr);

    [[nodiscard]] SortMode sortMode() const { return m_sortMode; }
    void setSortMode(SortMode mode);
    [[nodiscard]] QVariantList openIds() const;
    void setOpenIds(const QVariantList &ids);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sortModeChanged();
    void openIdsChanged();

private:
    void refresh() override;

    SortMode m_sortMode = SortMode::score;
    QList<Company> m_rows;
    QSet<qint64> m_openIds;
};
