/*
 * Checks that opening a Store on an existing SQLite file runs only the migrations its migration
 * table lacks, in the Store's order, and leaves everything else as it was. An older file is made
 * by letting a Store build the full schema, then running SQL that undoes what later migrations
 * added and deletes their identifiers; reopening must redo just those. The last two cases drive a
 * bare Migrator to show that a failing migration is rolled back alone. Results are read through
 * fresh Database connections, so the checks see what reached the file.
 */
#include "Database.h"
#include "Migrator.h"
#include "SearchIndexCheck.h"
#include "Store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each case gets its own temporary directory, so every file starts empty and is deleted with the
// fixture.
class Migration : public testing::Test
{
protected:
    // A file on which every migration ran, then rewound so that the given
    // identifiers look never applied: as a file an older program left.
    void makeOlderFile(const char *rewind)
    {
        { const Store store(path); }
        // The Store above is scoped so that its connection is closed before this one rewrites the
        // file; execute takes the rewind's several statements at once.
        Database database(path);
        database.execute(rewind);
    }

    QStringList column(const char *sql)
    {
        // Opens a fresh connection on each call and reads the first column of every row as text,
        // in the query's order; no rows give an empty list.
        Database database(path);
        Statement row = database.prepare(sql);
        QStringList values;
        while (row.step())
            values.append(row.text(0));
        return values;
    }

    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("pelmor.sqlite"));
};

} // namespace

TEST_F(Migration, AnOlderFileGetsOnlyTheMissingMigrationsInOrder)
{
    // Disabling the first ten catalog rows makes a re-run of v8-enable-sources visible, because
    // after reopening none of them may be disabled.
    makeOlderFile(R"(
        DROP TABLE link;
        DELETE FROM migration WHERE identifier IN ('v9-links', 'v8-enable-sources');
        UPDATE catalog SET enabled = 0 WHERE id <= 10;
    )");
    // Re-running any earlier migration would fail (tables and columns exist).
    { const Store store(path); }
    // Thirteen identifiers survive the rewind, and mid(13) keeps what comes after them, so the
    // file must end with exactly these two rows, in the order the Store applies them.
    EXPECT_EQ(column("SELECT identifier FROM migration ORDER BY rowid").mid(13),
              QStringList({"v9-links", "v8-enable-sources"}));
    EXPECT_EQ(column("SELECT name FROM sqlite_master WHERE name = 'link'"), QStringList{"link"});
    EXPECT_TRUE(column("SELECT id FROM catalog WHERE enabled = 0").isEmpty());
}

TEST_F(Migration, AFileWrittenWithoutTheSearchIndexGetsItWithItsItemsOnFirstOpen)
{
    makeOlderFile(R"(
        DROP TRIGGER item_search_delete;
        DROP TRIGGER item_search_update;
        DROP TABLE item_search;
        DELETE FROM migration WHERE identifier IN ('item-search-index', 'item-search-by-batch');
        INSERT INTO company (name, domain, tint, createdAt) VALUES ('Acme', 'acme.com', 0, '2024-01-01 00:00:00.000');
        INSERT INTO source (companyId, kind, url) VALUES (1, 'press', 'https://acme.com/feed');
        INSERT INTO item (sourceId, companyId, url, title, summary, publishedAt, discoveredAt, clusterKey, severity)
        VALUES (1, 1, 'https://acme.com/1', 'Acme recalls brake pads', NULL, '2024-03-01 00:00:00.000',
                '2024-03-01 00:00:00.000', 'k1', 'high'),
               (1, 1, 'https://acme.com/2', 'Quarterly results', 'The recall cost millions.',
                '2024-03-02 00:00:00.000', '2024-03-02 00:00:00.000', 'k2', 'routine');
    )");
    // Schema text of the five original tables and their indexes, captured so the search-index
    // migration can be shown to leave them untouched.
    const char *const originalTables = "SELECT sql FROM sqlite_master WHERE tbl_name IN "
                                       "('company', 'source', 'item', 'catalog', 'link') AND type IN ('table', 'index') "
                                       "ORDER BY name";
    const QStringList tablesBefore = column(originalTables);

    // Kept open, since the search below goes through it.
    Store store(path);
    EXPECT_EQ(column("SELECT identifier FROM migration ORDER BY rowid").mid(13),
              QStringList({"item-search-index", "item-search-by-batch"}));
    QStringList found;
    // Both items were stored while no index existed, so finding them shows the migration indexed
    // existing rows. The second item matches only through its summary, and the first has no
    // summary.
    for (const ItemRecord &item : store.search(SearchQuery(u"recall"), std::nullopt, 10))
        found.append(item.url);
    EXPECT_EQ(found, QStringList({"https://acme.com/2", "https://acme.com/1"}));
    EXPECT_EQ(column(originalTables), tablesBefore) << "the five original tables and their indexes stay as they were";
}

// A file whose index was kept by a trigger per inserted item, with items
// indexed that way: they stay found, and the items stored from then on are
// indexed by the store, each once.
TEST_F(Migration, AFileIndexedByATriggerPerItemKeepsItsIndexWhole)
{
    // The rewind restores an older per-item insert trigger and forgets item-search-by-batch, then
    // inserts an item that this trigger puts in the index.
    makeOlderFile(R"(
        CREATE TRIGGER item_search_insert AFTER INSERT ON item BEGIN
            INSERT INTO item_search (rowid, title, summary) VALUES (new.id, new.title, new.summary);
        END;
        DELETE FROM migration WHERE identifier = 'item-search-by-batch';
        INSERT INTO company (name, domain, tint, createdAt) VALUES ('Acme', 'acme.com', 0, '2024-01-01 00:00:00.000');
        INSERT INTO source (companyId, kind, url) VALUES (1, 'press', 'https://acme.com/feed');
        INSERT INTO item (sourceId, companyId, url, title, summary, publishedAt, discoveredAt, clusterKey, severity)
        VALUES (1, 1, 'https://acme.com/1', 'Acme recalls brake pads', NULL, '2024-03-01 00:00:00.000',
                '2024-03-01 00:00:00.000', 'k1', 'high');
    )");

    Store store(path);
    // Re-applied last, so its row is the newest.
    EXPECT_EQ(column("SELECT identifier FROM migration ORDER BY rowid").last(), QStringLiteral("item-search-by-batch"));
    // The trigger must be gone, leaving the store alone to index the item inserted below.
    EXPECT_TRUE(column("SELECT name FROM sqlite_master WHERE name = 'item_search_insert'").isEmpty());
    // Fields not named, such as summary, keep their defaults.
    QList<ItemRecord> later{{.sourceId = 1,
                             .companyId = 1,
                             .url = "https://acme.com/2",
                             .title = "Acme widens the recall",
                             .publishedAt = QDateTime(QDate(2024, 3, 2), QTime(0, 0), Qt::UTC),
                             .discoveredAt = QDateTime(QDate(2024, 3, 2), QTime(0, 0), Qt::UTC),
                             .clusterKey = "k2",
                             .severity = "high"}};
    // insert returns how many items it stored.
    ASSERT_EQ(store.insert(later), 1);
    QStringList found;
    for (const ItemRecord &item : store.search(SearchQuery(u"recall"), std::nullopt, 10))
        found.append(item.url);
    EXPECT_EQ(found, QStringList({"https://acme.com/2", "https://acme.com/1"}));
    expectIndexMatchesRebuild(path, {"acme", "recalls", "recall"});
}

// A file of the version before feeds kept their access: its feeds read as
// open feeds, and nothing else of it changes.
TEST_F(Migration, FeedsOfAFileWithoutAccessReadAsOpenFeeds)
{
    // Two feeds that differ in title, enabled and failureCount, so the check that nothing changed
    // covers both.
    makeOlderFile(R"(
        ALTER TABLE source DROP COLUMN auth;
        DELETE FROM migration WHERE identifier = 'source-auth';
        INSERT INTO company (name, domain, tint, createdAt) VALUES ('Acme', 'acme.com', 0, '2024-01-01 00:00:00.000');
        INSERT INTO source (companyId, kind, url, title, enabled, failureCount)
        VALUES (1, 'press', 'https://acme.com/feed', 'Press', 1, 0),
               (1, 'wire', 'https://wire.example/acme', '', 0, 8);
    )");
    // Joins each row's kept columns into one string, so a single list comparison covers id, kind,
    // url and enabled together.
    const QStringList sourcesBefore = column("SELECT id || ' ' || kind || ' ' || url || ' ' || enabled FROM source");

    Store store(path);
    EXPECT_EQ(column("SELECT identifier FROM migration ORDER BY rowid").last(), QStringLiteral("source-auth"));
    EXPECT_EQ(column("SELECT id || ' ' || kind || ' ' || url || ' ' || enabled FROM source"), sourcesBefore);
    EXPECT_EQ(column("SELECT auth FROM source"), QStringList({"none", "none"}));
    for (const SourceRecord &feed : store.sources())
        EXPECT_EQ(feed.auth, SourceAuth::none);
    // notnull is quoted because it is an SQL keyword. dflt_value holds the default as written in
    // the table's SQL, quotes included, so 1 'none' means NOT NULL DEFAULT 'none'.
    EXPECT_EQ(column("SELECT \"notnull\" || ' ' || dflt_value FROM pragma_table_info('source') WHERE name = 'auth'"),
              QStringList{"1 'none'"});
}

TEST_F(Migration, LogoPathsAreCutToTheirFileName)
{
    // Five shapes of logoPath: an absolute path and a relative one with a directory are cut to
    // their last part, a bare name stays, and both an empty path and one ending in a slash, which
    // has no file name, become empty. Names A to E order the rows for the check.
    makeOlderFile(R"(
        DROP TABLE link;
        DELETE FROM migration WHERE identifier IN ('v11-relative-logos', 'v9-links', 'v8-enable-sources');
        INSERT INTO company (name, domain, tint, createdAt, logoPath) VALUES
            ('A', 'a.com', 0, '2024-01-01 00:00:00.000', '/home/user/.local/share/pelmor/logos/a.com.png'),
            ('B', 'b.com', 0, '2024-01-01 00:00:00.000', 'b.com.png'),
            ('C', 'c.com', 0, '2024-01-01 00:00:00.000', 'logos/c.png'),
            ('D', 'd.com', 0, '2024-01-01 00:00:00.000', ''),
            ('E', 'e.com', 0, '2024-01-01 00:00:00.000', 'odd/');
    )");
    { const Store store(path); }
    EXPECT_EQ(column("SELECT logoPath FROM company ORDER BY name"),
              QStringList({"a.com.png", "b.com.png", "c.png", "", ""}));
}

TEST_F(Migration, UnknownRecordedMigrationsAreKept)
{
    // An identifier this program never registers; opening must neither fail on it nor delete it.
    makeOlderFile("INSERT INTO migration (identifier) VALUES ('v99-from-the-future')");
    { const Store store(path); }
    EXPECT_TRUE(column("SELECT identifier FROM migration").contains(QStringLiteral("v99-from-the-future")));
}

TEST_F(Migration, AFailingMigrationRollsBackAndLeavesEarlierOnesApplied)
{
    // A Migrator on its own, on the fixture's empty file, with its migrations run in the order
    // registered.
    Migrator migrator;
    migrator.registerMigration(QStringLiteral("first"), [](Database &database) {
        database.execute("CREATE TABLE parent (id INTEGER PRIMARY KEY)");
    });
    // Creates a table and then fails. The table must go with it while first stays applied, so each
    // migration runs and is recorded in its own transaction.
    migrator.registerMigration(QStringLiteral("broken"), [](Database &database) {
        database.execute("CREATE TABLE half (id INTEGER)");
        database.execute("INSERT INTO nowhere VALUES (1)");
    });
    Database database(path);
    EXPECT_THROW(migrator.migrate(database), DatabaseError);
    EXPECT_EQ(column("SELECT identifier FROM migration"), QStringList{"first"});
    EXPECT_TRUE(column("SELECT name FROM sqlite_master WHERE name = 'half'").isEmpty());
}

TEST_F(Migration, AForeignKeyViolationFailsTheMigration)
{
    Migrator migrator;
    // The child row names parent 42, which never exists, so the migration breaks a foreign key.
    migrator.registerMigration(QStringLiteral("orphans"), [](Database &database) {
        database.execute(R"(
            CREATE TABLE parent (id INTEGER PRIMARY KEY);
            CREATE TABLE child (parentId INTEGER REFERENCES parent(id));
            INSERT INTO child VALUES (42);
        )");
    });
    Database database(path);
    // Foreign keys are turned on before migrating; the failure must record nothing, leave no child
    // table and turn foreign keys on again.
    database.execute("PRAGMA foreign_keys = ON");
    EXPECT_THROW(migrator.migrate(database), DatabaseError);
    EXPECT_TRUE(column("SELECT identifier FROM migration").isEmpty());
    EXPECT_TRUE(column("SELECT name FROM sqlite_master WHERE name = 'child'").isEmpty());
    // Read on the same connection, since the foreign_keys setting belongs to each connection and
    // column opens a new one.
    Statement foreignKeys = database.prepare("PRAGMA foreign_keys");
    ASSERT_TRUE(foreignKeys.step());
    EXPECT_EQ(foreignKeys.int64(0), 1) << "foreign keys are on again";
}
