#pragma once

#include "AppListModel.h"
#include "TopSlot.h"

// The three summary lines, updated in place on every reload.
//
// Roles (each a `required property` of a delegate):
//   slotId    string    the slot's reach, "7d", "24h" or "1h"
//   severity  Severity  the chosen story's, Severity.none when quiet
//   title     string    the story's title, empty when quiet
//   source    string    the lead hit's outlet, empty when quiet
//   isQuiet   bool      no story qualified
//   url       url       the lead hit's address, empty when quiet
//   slot      topSlot   the whole value (further outlets, age, company, last
//                       scan), for the row's words and AppModel.openTopSlot
class TopSlotListModel : public AppListModel
{
    Q_OBJECT

public:
    enum Role {
        SlotIdRole = Qt::UserRole + 1,
        SeverityRole,
        TitleRole,
        SourceRole,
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
