/*
 * Reads an item row selected with ItemRow::columns into an ItemRecord, taking each value by its
 * column position.
 */
#include "ItemRow.h"

#include "Database.h"

namespace ItemRow {

qint64 companyId(const Statement &row)
{
    return row.int64(2);
}

QDateTime publishedAt(const Statement &row)
{
    return row.date(6);
}

ItemRecord record(const Statement &row)
{
    // Columns are read by their position in ItemRow::columns, while the initialisers follow the
    // record's field order. That is why isRead, column 10, is read last, after publisher (11) and
    // isHidden (12).
    return {
        .id = row.int64(0),
        .sourceId = row.int64(1),
        .companyId = companyId(row),
        .url = row.text(3),
        .title = row.text(4),
        .summary = row.optionalText(5),
        .publishedAt = publishedAt(row),
        .discoveredAt = row.date(7),
        .clusterKey = row.text(8),
        .severity = row.text(9),
        .publisher = row.text(11),
        .isHidden = row.boolean(12),
        .isRead = row.boolean(10),
    };
}

}
