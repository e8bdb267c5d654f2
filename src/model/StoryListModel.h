#pragma once

#include "AppListModel.h"
#include "SortMode.h"
#include "Story.h"

// One company's stories, in the chosen order and optionally only the first
// few (the company list previews three in the model's order, which is the
// score order), updated in place on every reload.
//
// Roles (each a `required property` of a delegate):
//   storyId      string       the story's id
//   title        string       the lead item's title
//   severity     Severity     the gravest of its items
//   meta         string       lead outlet, further outlets, age
//   ageMinutes   int          since the lead item was published
//   isRead       bool         every item read
//   itemIDs      list<int>    the items' ids, newest first
//   sources      list<sourceHit>  one per item, newest first
//   sourceCount  int          number of source hits
//   isExpanded   bool         its source lines show (openIds)
//   story        story        the whole value, for the model's actions
class StoryListModel : public AppListModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 companyId READ companyId WRITE setCompanyId NOTIFY companyIdChanged)
    Q_PROPERTY(SortModes::SortMode sortMode READ sortMode WRITE setSortMode NOTIFY sortModeChanged)
    // At most this many rows; below 0, all.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    // The ids of the stories whose source lines show, which the view keeps.
    Q_PROPERTY(QStringList openIds READ openIds WRITE setOpenIds NOTIFY openIdsChanged)

public:
    enum Role {
        StoryIdRole = Qt::UserRole + 1,
        TitleRole,
        SeverityRole,
        MetaRole,
        AgeMinutesRole,
        IsReadRole,
        ItemIdsRole,
        SourcesRole,
        SourceCountRole,
        IsExpandedRole,
        StoryRole,
    };
    Q_ENUM(Role)

    explicit StoryListModel(QObject *parent = nullptr);

    [[nodiscard]] qint64 companyId() const { return m_companyId; }
    void setCompanyId(qint64 id);
    [[nodiscard]] SortMode sortMode() const { return m_sortMode; }
    void setSortMode(SortMode mode);
    [[nodiscard]] int limit() const { return m_limit; }
    void setLimit(int limit);
    [[nodiscard]] QStringList openIds() const { return {m_openIds.cbegin(), m_openIds.cend()}; }
    void setOpenIds(const QStringList &ids);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void companyIdChanged();
    void sortModeChanged();
    void limitChanged();
    void openIdsChanged();

private:
    void refresh() override;

    qint64 m_companyId = 0;
    SortMode m_sortMode = SortMode::score;
    int m_limit = -1;
    QList<Story> m_rows;
    QSet<QString> m_openIds;
};
