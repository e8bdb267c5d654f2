#pragma once

#include "Company.h"
#include "KeyedListModel.h"
#include "SortMode.h"

#include <QPointer>

class AppModel;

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
//   status              string   populating status, empty when none
//   storyCount          int      stories in view
//   company             company  the whole value, for the model's actions
class CompanyListModel : public KeyedListModel
{
    Q_OBJECT
    Q_PROPERTY(AppModel *appModel READ appModel WRITE setAppModel NOTIFY appModelChanged)
    Q_PROPERTY(SortModes::SortMode sortMode READ sortMode WRITE setSortMode NOTIFY sortModeChanged)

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
        StatusRole,
        StoryCountRole,
        CompanyRole,
    };
    Q_ENUM(Role)

    explicit CompanyListModel(QObject *parent = nullptr);

    [[nodiscard]] AppModel *appModel() const { return m_appModel; }
    void setAppModel(AppModel *model);
    [[nodiscard]] SortMode sortMode() const { return m_sortMode; }
    void setSortMode(SortMode mode);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void appModelChanged();
    void sortModeChanged();

private:
    void refresh();

    QPointer<AppModel> m_appModel;
    SortMode m_sortMode = SortMode::score;
    QList<Company> m_rows;
};
