#pragma once

#include "CompanyItems.h"
#include "ModelSnapshot.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>

class Store;

// Read and hidden marks the store has just taken for some items, with the
// model's view of the items before and after the write.
struct ItemMarks {
    QList<qint64> ids;
    std::optional<bool> isRead;
    std::optional<bool> isHidden;
    std::optional<ItemsVersion> before;
    std::optional<ItemsVersion> after;
};

// Builds the panel's state from the store: reads the companies, feeds,
// catalog and the items in the time window, clusters the stories and counts
// the outlets. It keeps what it read and built, so that a change the model
// already knows of (a mark, a switched feed, a hidden outlet) is built from
// what is kept without reading the store again, and a reload reads only
// the items that changed. Runs on one thread at a time, with its own connection.
class SnapshotBuilder
{
public:
    // Opens its connection to the database at the path when it first reads.
    explicit SnapshotBuilder(QString databasePath);
    ~SnapshotBuilder();
    SnapshotBuilder(const SnapshotBuilder &) = delete;
    SnapshotBuilder &operator=(const SnapshotBuilder &) = delete;

    // Reads what may have changed and builds everything; a failed read gives
    // a snapshot that says so, and the next read reads everything again.
    ModelSnapshot read(const SnapshotView &view);
    // Applies marks to the items as kept, when they were the store's items
    // before the write, and builds the companies they touch; otherwise reads.
    ModelSnapshot mark(const SnapshotView &view, const ItemMarks &marks);
    // Builds every company again from what is kept, for a change of view
    // alone (an outlet hidden or shown); reads when nothing is kept.
    ModelSnapshot rebuild(const SnapshotView &view);

private:
    // What a company's items in view add to the panel's totals, kept per
    // company so that building one leaves the others' as they were.
    struct Tally {
        QHash<QString, int> counts; // items per enabled outlet, hidden outlets too
        int collected = 0; // outlets its items came from, enabled or not
        int stored = 0; // items from enabled outlets
    };
    struct Frame;
    // A company's stories without their ages, and what they were made
    // from: the same positions of the same generation of its items make the
    // same stories, so that a build that changes neither only ages them.
    struct Stories {
        quint64 generation = 0;
        QList<qsizetype> shown;
        QList<Story> stories;
    };

    Store &store();
    void readStore(const SnapshotView &view);
    // Works out one company's value and tally from its items as kept.
    void build(const CompanyRecord &record, CompanyItems &items, const Frame &frame, const SnapshotView &view);
    // Builds these companies again from what is kept.
    void buildAgain(const QSet<qint64> &companyIds, const SnapshotView &view);
    ModelSnapshot snapshot(const SnapshotView &view) const;
    QStringList thinCompanies(const ModelSnapshot &snapshot, const SnapshotView &view) const;

    QString m_databasePath;
    std::unique_ptr<Store> m_store;
    bool m_hasRead = false;
    QList<CompanyRecord> m_records;
    QList<CatalogRecord> m_catalog;
    QList<SourceRecord> m_feeds;
    QList<Company> m_companies; // in the records' order
    QHash<qint64, Tally> m_tallies;
    // Each company's items as last read, kept while the store's items
    // version stays the same: a reload after a change to anything else
    // reads no items, and one after new items works out only theirs.
    std::optional<ItemsVersion> m_itemsVersion;
    std::unordered_map<qint64, CompanyItems> m_itemsByCompany;
    QHash<qint64, Stories> m_stories;
};
