#pragma once

#include "ItemRecord.h"

#include <QList>
#include <QString>

#include <optional>

// One fetch of a feed as a scan stores it: the items its entries became and
// what the fetch leaves on the feed's row, the validators of a success or
// the error of a failure.
struct FeedFetch {
    qint64 sourceId = 0;
    QList<ItemRecord> items;
    std::optional<QString> etag;
    std::optional<QString> lastModified;
    std::optional<QString> error;
    // How many of the items were new; set once stored.
    int stored = 0;
};
