#pragma once

#include "ItemRecord.h"

class Statement;

// How the store reads an item row: the columns it selects, in the order
// record() expects them.
namespace ItemRow {

inline constexpr auto columns = "item.id, item.sourceId, item.companyId, item.url, item.title, item.summary, "
                                "item.publishedAt, item.discoveredAt, item.clusterKey, item.severity, item.isRead, "
                                "item.publisher, item.isHidden";

ItemRecord record(const Statement &row);
// The company and the publication time of the row, without reading the
// rest of it.
qint64 companyId(const Statement &row);
QDateTime publishedAt(const Statement &row);

}
