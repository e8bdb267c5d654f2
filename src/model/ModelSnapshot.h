#pragma once

#include "CatalogRecord.h"
#include "Company.h"
#include "ItemsVersion.h"
#include "LearnSources.h"
#include "Publisher.h"
#include "SourceRecord.h"
#include "TimeWindow.h"
#include "TopSlot.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// What the panel's state is built against besides the store: the user's
// choices and the scan schedule, as the model holds them when it asks.
struct SnapshotView {
    TimeWindow window = TimeWindow::day;
    QSet<QString> hiddenPublishers;
    QMap<qint64, int> populating; // company id to the feeds its first fill reads, 0 while looking
    QDateTime lastScan;
    LearnSources learnSources = LearnSources::addEnabled;
    // The store's items as the model's own connection last saw them: a
    // reader whose items were read at another version reads them again.
    std::optional<ItemsVersion> itemsVersion;
};

// The footer's counts of feeds: those switched on, and those failing.
struct FeedCounts {
    int enabled = 0;
    int failing = 0;

    static FeedCounts of(const QList<SourceRecord> &feeds)
    {
        FeedCounts counts;
        for (const SourceRecord &feed : feeds) {
            counts.enabled += feed.enabled ? 1 : 0;
            counts.failing += feed.failureCount >= 1 ? 1 : 0;
        }
        return counts;
    }
};

// Everything the panel publishes, built in one piece off the main thread and
// handed over whole, so that the views never see half a reload.
struct ModelSnapshot {
    // The read failed: the companies, top slots and outlets are empty, and
    // the feeds and catalog stay as they were.
    bool readFailed = false;
    QList<Company> companies;
    QList<TopSlot> topSlots;
    QList<Publisher> publishers;
    QHash<qint64, QList<Publisher>> publishersByCompany;
    QList<SourceRecord> feeds;
    QList<CatalogRecord> catalog;
    FeedCounts feedCounts;
    int storedItemCount = 0;
    // With learning off, the companies showing few of the outlets collected
    // for them, for the panel's coverage note.
    QStringList thinCompanies;
};
