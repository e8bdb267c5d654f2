#pragma once

#include <QtGlobal>

// Tells whether the stored items may have changed between two looks: equal
// versions mean the same items. It counts the store's own writes to items,
// and SQLite's data version of the file, which moves with every commit of
// any other connection (another process may have changed anything).
struct ItemsVersion {
    qint64 ownWrites = 0;
    qint64 othersWrites = 0;

    friend bool operator==(const ItemsVersion &, const ItemsVersion &) = default;
};
