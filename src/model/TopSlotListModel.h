#pragma once

#include "AppListModel.h"
#include "TopSlot.h"

// The three summary lines, updated in place on every reload.
//
// Roles (each a `required property` of a delegate):
//   slotId    string    the slot's label, unique among the three
//   window    string    "7d", "24h" or "1h"
//   severity  Severity  the chosen story's, Severity.none when quiet
//   title     string    the story's title, or the quiet line
//   source    string    the lead hit's outlet, empty when quiet
//   trail     string    further outlets, age and company, or what was last seen
//   isQuiet   bool      no story qualified
//   url       url       the lead hit's address, empty when quiet
//   slot      topSlot   the whole value, for AppModel.openTopSlot
class TopSlotListModel : public AppListModel
{
    Q_OBJECT

public:
    enum Role {
        SlotIdRole = Qt::UserRole + 1,
        WindowRole,
        SeverityRole,
        TitleRole,
        SourceRole,
        TrailRole,
        IsQuietRole,
        UrlRole,
        SlotRole,
    };
    Q_ENUM(Role)

    explicit TopSlotListModel(QObject *parent = nullptr);


    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    void refresh() override;

    QList<TopSlot> m_rows;
};
