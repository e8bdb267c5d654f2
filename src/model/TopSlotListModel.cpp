/*
 * Presents the AppModel's top slots to QML as a flat list that refreshes when topSlotsChanged
 * fires; replaceRows swaps in each new list, matching rows by slot id.
 */
#include "TopSlotListModel.h"

#include "AppModel.h"

TopSlotListModel::TopSlotListModel(QObject *parent)
    : AppListModel({&AppModel::topSlotsChanged}, parent)
{
}

void TopSlotListModel::refresh()
{
    // With no AppModel the list empties; the slot id, unique among the three, is the key that
    // matches rows across reloads.
    replaceRows(m_rows, m_appModel ? m_appModel->topSlots() : QList<TopSlot>(),
                [](const TopSlot &slot) { return slot.id; });
}

int TopSlotListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TopSlotListModel::data(const QModelIndex &index, int role) const
{
    // Rejects out-of-range rows and child indices, so at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TopSlot &slot = m_rows.at(index.row());
    switch (static_cast<Role>(role)) {
    case SlotIdRole:
        return slot.id;
    case SeverityRole:
        return QVariant::fromValue(slot.severity);
    case TitleRole:
        return slot.title;
    case SourceRole:
        return slot.source;
    case IsQuietRole:
        return slot.isQuiet;
    case UrlRole:
        return slot.url;
    case SlotRole:
        return QVariant::fromValue(slot);
    }
    // Roles outside the enum, such as Qt's display role, give an empty value.
    return {};
}

QHash<int, QByteArray> TopSlotListModel::roleNames() const
{
    return {
        {SlotIdRole, "slotId"},
        {SeverityRole, "severity"},
        {TitleRole, "title"},
        {SourceRole, "source"},
        {IsQuietRole, "isQuiet"},
        {UrlRole, "url"},
        {SlotRole, "slot"},
    };
}
