#include "Store.h"

#include "DatabaseLocation.h"
#include "DateText.h"
#include "Grading.h"
#include "ItemRow.h"
#include "Migrator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// This order fixes the indices companyFrom reads: createdAt is column 7 and logoPath column 8.
constexpr auto companyColumns = "id, name, domain, tint, aliases, cadenceMinutes, notifyLevel, createdAt, logoPath";

// Designated initializers must follow the struct's member order, which is why logoPath is given
// before createdAt although it is read from a later column.
CompanyRecord companyFrom(const Statement &row)
{
    return {
        .id = row.int64(0),
        .name = row.text(1),
        .domain = row.text(2),
        .tint = row.integer(3),
        .aliases = row.text(4),
        .cadenceMinutes = row.integer(5),
        .notifyLevel = row.text(6),
        .logoPath = row.text(8),
        .createdAt = row.date(7),
    };
}

// Reads the twelve columns of sources()'s select by position; an unknown or empty auth text
// becomes none, while kind stays as raw text.
SourceRecord sourceFrom(const Statement &row)
{
    return {
        .id = row.int64(0),
        .companyId = row.int64(1),
        .kind = row.text(2),
        .url = row.text(3),
        .title = row.text(4),
        .enabled = row.boolean(5),
        .etag = row.optionalText(6),
        .lastModified = row.optionalText(7),
        .lastFetchAt = row.optionalDate(8),
        .lastError = row.optionalText(9),
        .failureCount = row.integer(10),
        .auth = sourceAuthFromText(row.text(11)),
    };
}

// "prefix ?, ?, …)" with one parameter per identifier.
std::string withIdentifierList(std::string prefix, qsizetype count)
{
    // With count 3 and a prefix ending "IN (" this gives "IN (?, ?, ?)"; with count 0 it gives "IN
    // ()", which is why callers return early on an empty list.
    for (qsizetype i = 0; i < count; ++i)
        prefix += i == 0 ? "?" : ", ?";
    return prefix + ")";
}

} // namespace

// Members are built in declaration order, so m_path is chosen before Database opens it.
Store::Store(const QString &path, Journal journal)
    : m_path(DatabaseLocation::choose(path))
    , m_database(std::make_unique<Database>(m_path))
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
    // SQLite turns foreign keys off for each new connection, so this has to run on every open.
    m_database->execute("PRAGMA foreign_keys = ON");
    // Write-ahead logging lets the panel's reader work beside the writer,
    // neither waiting for the other. Each commit is durable against a crash
    // of the program; a power cut may lose what was committed since the log
    // was last copied into the file (checkpoint(), at the end of each scan).
    if (journal == Journal::writeAhead)
        m_database->execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    else
        m_database->execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    migrator().migrate(*m_database);
}

Store::~Store() = default;

Store &Store::shared()
{
    // Opened once and kept until the process ends.
    static Store *const store = [] {
        // A DatabaseError from opening or migrating ends the process here instead of propagating,
        // so the static initialiser never finishes without a store; the store is never deleted.
        try {
            return new Store();
        } catch (const DatabaseError &error) {
            std::fprintf(stderr, "could not open the database: %s\n", error.what());
            std::exit(EXIT_FAILURE);
        }
    }();
    return *store;
}

void Store::setClock(Clock clock)
{
    // Bodies call m_clock while holding this mutex, so the clock cannot change in the middle of a
    // read or write.
    const std::lock_guard lock(m_mutex);
    m_clock = std::move(clock);
}

QDateTime Store::cutOff(qint64 count, qint64 unitSeconds) const
{
    const QDateTime now = m_clock();
    const QDateTime earliest(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime latest(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    // Dividing instead of multiplying means count × unitSeconds is never formed when it would
    // overflow; a count beyond the span back to year 1 gives the earliest time, and a negative
    // count beyond the span to year 9999 gives the latest. unitSeconds must be positive.
    if (count > earliest.secsTo(now) / unitSeconds)
        return earliest;
    if (count < -(now.secsTo(latest) / unitSeconds))
        return latest;
    // Within those bounds the product fits; with count 48 and unitSeconds 3600 the result is now
    // less 172800 seconds.
    return now.addSecs(-count * unitSeconds);
}

// Companies

QList<CompanyRecord> Store::companies()
{
    return read([](Database &database) {
        QList<CompanyRecord> result;
        Statement row = database.prepare(std::string("SELECT ") + companyColumns + " FROM company ORDER BY name");
        while (row.step())
            result.append(companyFrom(row));
        return result;
    });
}

CompanyRecord Store::addCompany(const QString &name, const QString &domain, int tint, const QString &aliases,
                                int cadenceMinutes, const QString &notifyLevel)
{
    return write([&](Database &database) {
        CompanyRecord company{
            .name = name,
            .domain = domain,
            .tint = tint,
            .aliases = aliases,
            .cadenceMinutes = cadenceMinutes,
            .notifyLevel = notifyLevel,
            .createdAt = m_clock(),
        };
        // When a unique constraint makes the insert be ignored, no row is added and the stored row
        // with this domain is read back instead, unchanged.
        database
            .prepare("INSERT OR IGNORE INTO company "
                     "(name, domain, tint, aliases, cadenceMinutes, notifyLevel, createdAt, logoPath) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .with(company.name, company.domain, company.tint, company.aliases, company.cadenceMinutes,
                  company.notifyLevel, company.createdAt, company.logoPath)
            .run();
        // changes() counts the rows of the last statement, so a positive value means this insert
        // made the row and lastInsertId is its id.
        if (database.changes() > 0) {
            company.id = database.lastInsertId();
            return company;
        }
        Statement existing =
            database.prepare(std::string("SELECT ") + companyColumns + " FROM company WHERE domain = ?");
        existing.with(domain);
        // When the conflict was not on the domain, no row has it and this throws out of write()
        // before the commit.
        if (!existing.step())
            throw DatabaseError("the company with domain " + domain.toStdString() + " vanished");
        return companyFrom(existing);
    });
}

void Store::updateCompany(qint64 id, const QString &name, int tint, const QString &aliases)
{
    write([&](Database &database) {
        database.prepare("UPDATE company\nSET name = ?, tint = ?, aliases = ?\nWHERE id = ?")
            .with(name, tint, aliases, id)
            .run();
        // The catalog row carrying the company's domain takes the new name in the same
        // transaction; for an unknown id the subquery gives NULL, which matches no row.
        database.prepare("UPDATE catalog SET name = ?\nWHERE domain = (SELECT domain FROM company WHERE id = ?)")
            .with(name, id)
            .run();
    });
}

void Store::setLogoPath(const QString &path, qint64 companyId)
{
    write([&](Database &database) {
        database.prepare("UPDATE company SET logoPath = ? WHERE id = ?").with(path, companyId).run();
    });
}

void Store::setNotifyLevel(const QString &level, qint64 companyId)
{
    write([&](Database &database) {
        database.prepare("UPDATE company SET notifyLevel = ? WHERE id = ?").with(level, companyId).run();
    });
}

void Store::removeCompany(qint64 id, const QString &domain)
{
    // A write that removes items, so readers must see a new version; only the catalog row in the
    // company category is deleted, so the same domain filed under another category stays.
    writeItems([&](Database &database) {
        database.prepare("DELETE FROM catalog WHERE domain = ? AND category = ?")
            .with(domain, toText(SourceCategory::company))
            .run();
        database.prepare("DELETE FROM company WHERE id = ?").with(id).run();
    });
}

// Feeds

QList<SourceRecord> Store::sources(std::optional<qint64> companyId)
{
    return read([&](Database &database) {
        constexpr auto select = "SELECT id, companyId, kind, url, title, enabled, etag, lastModified, "
                                "lastFetchAt, lastError, failureCount, auth FROM source";
        // Chosen before binding, because parameter 1 exists only in the filtered form.
        Statement row = companyId ? database.prepare(std::string(select) + " WHERE companyId = ?")
                                  : database.prepare(select);
        if (companyId)
            row.with(*companyId);
        QList<SourceRecord> result;
        while (row.step())
            result.append(sourceFrom(row));
        return result;
    });
}

int Store::feedCount(Database &database, qint64 companyId)
{
    Statement count = database.prepare("SELECT count(*) FROM source WHERE companyId = ?");
    count.with(companyId);
    // count(*) always yields one row; the 0 only covers a step that returns nothing.
    return count.step() ? count.integer(0) : 0;
}

bool Store::hasFeed(Database &database, qint64 companyId, const QString &url)
{
    Statement known = database.prepare("SELECT 1 FROM source WHERE companyId = ? AND url = ?");
    known.with(companyId, url);
    return known.step();
}

bool Store::addSource(qint64 companyId, SourceKind kind, const QString &url, const QString &title)
{
    return write([&](Database &database) {
        // At the limit nothing is stored: true when the address is already a feed of the company,
        // false otherwise. With 200 feeds, a new url gives false and a known one true.
        if (feedCount(database, companyId) >= maxFeedsPerCompany)
            return hasFeed(database, companyId, url);
        // New feeds start enabled, with no validators or error and no failures; auth is not given,
        // so the column default applies. An ignored insert still returns true.
        database
            .prepare("INSERT OR IGNORE INTO source "
                     "(companyId, kind, url, title, enabled, etag, lastModified, lastFetchAt, lastError, failureCount) "
                     "VALUES (?, ?, ?, ?, 1, NULL, NULL, NULL, NULL, 0)")
            .with(companyId, toText(kind), url, title)
            .run();
        return true;
    });
}

std::optional<qint64> Store::addSourceNeedingAccess(qint64 companyId, SourceKind kind, const QString &url,
                                                   const QString &title, SourceAuth auth)
{
    return write([&](Database &database) -> std::optional<qint64> {
        // Unlike addSource, a known address gives nothing, and since the insert is plain, any
        // other unique conflict throws instead of being ignored.
        if (feedCount(database, companyId) >= maxFeedsPerCompany || hasFeed(database, companyId, url))
            return std::nullopt;
        database
            .prepare("INSERT INTO source "
                     "(companyId, kind, url, title, enabled, etag, lastModified, lastFetchAt, lastError, failureCount, "
                     "auth) VALUES (?, ?, ?, ?, 0, NULL, NULL, NULL, NULL, 0, ?)")
            .with(companyId, toText(kind), url, title, toText(auth))
            .run();
        return database.lastInsertId();
    });
}

void Store::updateFeed(qint64 id, SourceKind kind, const QString &url, const QString &title)
{
    write([&](Database &database) {
        // A changed feed loses its validators, error and failure count, so its next fetch starts
        // afresh; enabled and lastFetchAt stay as they were.
        database
            .prepare("UPDATE source\n   SET kind = ?, url = ?, title = ?,\n       etag = NULL, lastModified = NULL,\n"
                     "       lastError = NULL, failureCount = 0\n WHERE id = ?")
            .with(toText(kind), url, title, id)
            .run();
    });
}

void Store::setSourceAuth(SourceAuth auth, qint64 id)
{
    write([&](Database &database) {
        database.prepare("UPDATE source SET auth = ? WHERE id = ?").with(toText(auth), id).run();
    });
}

void Store::removeSource(qint64 id)
{
    // Goes through writeItems because a deleted feed's items go with it.
    writeItems([&](Database &database) { database.prepare("DELETE FROM source WHERE id = ?").with(id).run(); });
}

void Store::setSourceEnabled(bool enabled, qint64 id)
{
    write([&](Database &database) {
        database.prepare("UPDATE source SET enabled = ? WHERE id = ?").with(enabled, id).run();
    });
}

void Store::retry(qint64 sourceId)
{
    // Switches the feed back on however it was switched off, and drops the validators so its next
    // fetch cannot be answered as unchanged.
    write([&](Database &database) {
        database
            .prepare("UPDATE source\nSET failureCount = 0, lastError = NULL, enabled = 1,\n"
                     "    etag = NULL, lastModified = NULL\nWHERE id = ?")
            .with(sourceId)
            .run();
    });
}

// Items

QList<ItemRecord> Store::items(qint64 companyId, int limit)
{
    return read([&](Database &database) {
        // Ties in publishedAt fall back to ascending id, so the item stored first comes first, as
        // itemsPublishedAfter gives them too.
        Statement row = database.prepare(std::string("SELECT ") + ItemRow::columns
                                         + " FROM item WHERE companyId = ? ORDER BY publishedAt DESC, id LIMIT ?");
        row.with(companyId, limit);
        QList<ItemRecord> result;
        while (row.step())
            result.append(ItemRow::record(row));
        return result;
    });
}

QHash<qint64, QList<ItemRecord>> Store::itemsPublishedAfter(const QDateTime &publishedAfter, int limitPerCompany)
{
    return read([&](Database &database) {
        // Dates are stored as UTC text that sorts as time does. The
        // publication index holds the window's rows in (publishedAt, id)
        // order, so they come newest first without a sort, but of items of
        // the same time the one stored last first: each run of them is
        // turned round below. A run that reaches past the limit is read
        // whole, so that the one stored first is kept.
        Statement row = database.prepare(std::string("SELECT ") + ItemRow::columns
                                         + " FROM item WHERE publishedAt > ? ORDER BY publishedAt DESC, id DESC");
        row.with(DateText::format(publishedAfter));
        QHash<qint64, QList<ItemRecord>> result;
        while (row.step()) {
            // operator[] adds an empty list the first time a company's row is seen, so with a
            // limit of 0 or less each company with items maps to an empty list.
            QList<ItemRecord> &company = result[ItemRow::companyId(row)];
            // With limit 2 and rows at t3, t2 (id 9), t2 (id 5), t1: t3 and id 9 fill the list, id
            // 5 ties the last kept and is added, and t1 is skipped.
            if (company.size() < limitPerCompany)
                company.append(ItemRow::record(row));
            else if (!company.isEmpty() && ItemRow::publishedAt(row) == company.constLast().publishedAt)
                company.append(ItemRow::record(row));
        }
        for (QList<ItemRecord> &company : result) {
            for (auto run = company.begin(); run != company.end();) {
                const auto end = std::find_if(run, company.end(), [&](const ItemRecord &item) {
                    return item.publishedAt != run->publishedAt;
                });
                // In that example the t2 run becomes id 5, id 9.
                std::reverse(run, end);
                run = end;
            }
            // Cuts the over-read tail after the runs are turned round, leaving t3 and id 5.
            company.resize(std::min<qsizetype>(company.size(), limitPerCompany));
        }
        return result;
    });
}

ItemsVersion Store::itemsVersion()
{
    return read([&](Database &database) {
        // data_version changes only when another connection commits, so this connection's own
        // writes are counted by m_itemWrites instead.
        Statement version = database.prepare("PRAGMA data_version");
        version.step();
        return ItemsVersion{.ownWrites = m_itemWrites, .othersWrites = version.int64(0)};
    });
}

qint64 Store::itemCount(qint64 companyId)
{
    return read([&](Database &database) {
        Statement row = database.prepare("SELECT COUNT(*) FROM item WHERE companyId = ?");
        row.with(companyId);
        return row.step() ? row.int64(0) : 0;
    });
}

Store::StoredItems Store::insertItems(Database &database, const QList<ItemRecord> &items)
{
    StoredItems stored;
    // The input index is kept with each new id, so ids can be written back to the right records
    // while skipped items get none.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const ItemRecord &item = items[i];
        // The unique url decides, in one look-up: an address stored
        // before, or earlier in this batch, adds nothing. Any other
        // constraint still fails the batch.
        database
            .prepare("INSERT INTO item (sourceId, companyId, url, title, summary, publishedAt, discoveredAt, "
                     "clusterKey, severity, isRead, publisher, isHidden) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (url) DO NOTHING")
            .with(item.sourceId, item.companyId, item.url, item.title, item.summary, item.publishedAt,
                  item.discoveredAt, item.clusterKey, item.severity, item.isRead, item.publisher, item.isHidden)
            .run();
        // Zero changes means the url was already stored and DO NOTHING applied.
        if (database.changes() > 0)
            stored.append({i, database.lastInsertId()});
    }
    return stored;
}

void Store::indexItemsFrom(Database &database, qint64 firstId)
{
    // New items enter the search index in one statement per transaction,
    // not by a trigger per row: FTS5 writes its pending terms out as a new
    // segment whenever a statement that reaches it ends, and later merges
    // them, which a row at a time made most of the cost of storing an item.
    // Ids only grow, and the transaction's writes are all its own.
    database.prepare("INSERT INTO item_search (rowid, title, summary) SELECT id, title, summary FROM item WHERE id >= ?")
        .with(firstId)
        .run();
}

int Store::insert(QList<ItemRecord> &items)
{
    StoredItems stored;
    writeItems([&](Database &database) {
        stored = insertItems(database, items);
        // Nothing is indexed when no item was new; the first stored item holds the batch's
        // smallest id, since they are inserted in order and ids grow.
        if (!stored.isEmpty())
            indexItemsFrom(database, stored.constFirst().second);
    });
    // Only a committed batch has identifiers to hand back.
    for (const auto &[index, id] : stored)
        items[index].id = id;
    // Counts only new items; repeats of stored urls are left out.
    return static_cast<int>(stored.size());
}

void Store::markRead(const QList<qint64> &itemIds)
{
    // Returning early avoids an "IN ()" statement and a version bump that changes nothing.
    if (itemIds.isEmpty())
        return;
    writeItems([&](Database &database) {
        Statement update = database.prepareOnce(withIdentifierList("UPDATE item SET isRead = 1 WHERE id IN (", itemIds.size()));
        int index = 0;
        for (const qint64 id : itemIds)
            update.bind(++index, id);
        update.run();
    });
}

void Store::markUnread(qint64 withinHours)
{
    writeItems([&](Database &database) {
        // Items published within the last withinHours hours become unread; older ones keep their
        // state.
        database.prepare("UPDATE item SET isRead = 0 WHERE publishedAt > ?").with(cutOff(withinHours, 3600)).run();
    });
}

void Store::markAllRead()
{
    writeItems([](Database &database) { database.execute("UPDATE item SET isRead = 1"); });
}

void Store::setHidden(bool hidden, const QList<qint64> &itemIds)
{
    if (itemIds.isEmpty())
        return;
    writeItems([&](Database &database) {
        Statement update =
            database.prepareOnce(withIdentifierList("UPDATE item SET isHidden = ? WHERE id IN (", itemIds.size()));
        // Parameter 1 is the flag, so ids are bound from 2 on.
        update.bind(1, hidden);
        int index = 1;
        for (const qint64 id : itemIds)
            update.bind(++index, id);
        update.run();
    });
}

void Store::unhideAllItems()
{
    writeItems([](Database &database) { database.execute("UPDATE item SET isHidden = 0"); });
}

qint64 Store::hiddenItemCount()
{
    return read([](Database &database) {
        Statement row = database.prepare("SELECT COUNT(*) FROM item WHERE isHidden = 1");
        return row.step() ? row.int64(0) : 0;
    });
}

qint64 Store::totalItemCount()
{
    return read([](Database &database) {
        Statement row = database.prepare("SELECT COUNT(*) FROM item");
        return row.step() ? row.int64(0) : 0;
    });
}

qint64 Store::lastItemId()
{
    return read([](Database &database) {
        // MAX over no rows is NULL, which COALESCE turns into 0.
        Statement row = database.prepare("SELECT COALESCE(MAX(id), 0) FROM item");
        return row.step() ? row.int64(0) : 0;
    });
}

void Store::prune(qint64 olderThanDays)
{
    writeItems([&](Database &database) {
        // The comparison is strict, so an item published exactly at the cut-off is kept; a day
        // counts as 86400 seconds.
        database.prepare("DELETE FROM item WHERE publishedAt < ?").with(cutOff(olderThanDays, 86400)).run();
    });
}

void Store::deleteAllItems()
{
    // Companies, feeds and the catalog stay; only items go.
    writeItems([](Database &database) { database.execute("DELETE FROM item"); });
}

int Store::rehash()
{
    return writeItems([](Database &database) {
        QList<std::pair<qint64, QString>> items;
        {
            // Ids and titles are gathered, and this select is finished when its scope closes,
            // before any update runs over the same table.
            Statement row = database.prepare("SELECT id, title FROM item");
            while (row.step())
                items.append({row.int64(0), row.text(1)});
        }
        for (const auto &[id, title] : items) {
            // Every item is graded again from its title alone, in the one transaction, whether or
            // not its grade changes.
            database.prepare("UPDATE item SET severity = ? WHERE id = ?")
                .with(toText(Ranking::severity(title)), id)
                .run();
        }
        return static_cast<int>(items.size());
    });
}
