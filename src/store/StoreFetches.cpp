#include "Store.h"

// What scans write: each fetch's outcome on its feed's row, and the items it
// brought.

void Store::writeFetch(Database &database, qint64 sourceId, const std::optional<QString> &etag,
                       const std::optional<QString> &lastModified, const std::optional<QString> &error,
                       const QDateTime &at)
{
    if (error) {
        // Every expression sees the row as it was, so the eighth failure
        // in a row switches the feed off in the same statement.
        database
            .prepare("UPDATE source\nSET failureCount = failureCount + 1,\n    lastError = ?,\n"
                     "    lastFetchAt = ?,\n"
                     "    enabled = CASE WHEN failureCount + 1 >= 8 THEN 0 ELSE enabled END\nWHERE id = ?")
            .with(*error, at, sourceId)
            .run();
    } else {
        database
            .prepare("UPDATE source\nSET failureCount = 0, lastError = NULL, lastFetchAt = ?,\n"
                     "    etag = ?, lastModified = ?\nWHERE id = ?")
            .with(at, etag, lastModified, sourceId)
            .run();
    }
}

void Store::recordFetch(qint64 sourceId, const std::optional<QString> &etag,
                        const std::optional<QString> &lastModified, const std::optional<QString> &error)
{
    write([&](Database &database) { writeFetch(database, sourceId, etag, lastModified, error, m_clock()); });
}

void Store::checkpoint()
{
    // Outside any transaction, as a checkpoint must be.
    read([](Database &database) { database.execute("PRAGMA wal_checkpoint(PASSIVE)"); });
}

void Store::recordFetches(QList<FeedFetch> &fetches)
{
    QList<StoredItems> stored(fetches.size());
    QList<std::optional<QString>> failures(fetches.size());
    writeItems([&](Database &database) {
        const QDateTime now = m_clock();
        std::optional<qint64> firstId;
        for (qsizetype i = 0; i < fetches.size(); ++i) {
            const FeedFetch &fetch = fetches[i];
            failures[i] = fetch.error;
            if (!fetch.error && !fetch.items.isEmpty()) {
                // A fetch's items are undone alone when they fail. A failure
                // that ended the whole transaction fails the rollback too,
                // and so the batch.
                database.execute("SAVEPOINT fetch");
                try {
                    stored[i] = insertItems(database, fetch.items);
                    database.execute("RELEASE fetch");
                } catch (const DatabaseError &error) {
                    database.execute("ROLLBACK TO fetch");
                    database.execute("RELEASE fetch");
                    stored[i].clear();
                    failures[i] = QString::fromUtf8(error.what());
                }
            }
            writeFetch(database, fetch.sourceId, fetch.etag, fetch.lastModified, failures[i], now);
            if (!firstId && !stored[i].isEmpty())
                firstId = stored[i].constFirst().second;
        }
        if (firstId)
            indexItemsFrom(database, *firstId);
    });
    // Only a committed batch has identifiers to hand back.
    for (qsizetype i = 0; i < fetches.size(); ++i) {
        FeedFetch &fetch = fetches[i];
        fetch.error = failures[i];
        fetch.stored = static_cast<int>(stored[i].size());
        for (const auto &[index, id] : std::as_const(stored[i]))
            fetch.items[index].id = id;
    }
}
