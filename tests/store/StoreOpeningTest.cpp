/*
 * Tests how a Store finds, creates and opens its database file and what a fresh file holds. The
 * path comes from the database environment variable, from the user's data directory, or from an
 * explicit path. column() opens a file directly with Database and collects the first column of a
 * query as text, so the tests read the file apart from any Store. The last tests check that a file
 * that is not a database fails the open and is left unchanged, and that an uncreatable directory
 * makes the open throw.
 */
#include "CatalogSeeds.h"
#include "Database.h"
#include "ScopedEnvironment.h"
#include "Store.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList column(const QString &path, const char *sql)
{
    Database database(path);
    Statement row = database.prepare(sql);
    QStringList values;
    // Each step moves to the next row, and text(0) reads that row's first column.
    while (row.step())
        values.append(row.text(0));
    return values;
}

} // namespace

TEST(StoreOpening, EnvironmentPathCreatesItsDirectory)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("a/b/c/test.sqlite"));
    // The missing directories a, b and c in the path are created before the file is opened.
    const ScopedEnvironment database("PELMOR_DB", path);
    const Store store;
    EXPECT_EQ(store.path(), path);
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(StoreOpening, DefaultPathIsInTheUsersDataDirectory)
{
    QTemporaryDir directory;
    // With the database variable unset, the path is built under XDG_DATA_HOME, here pointed into
    // the temporary directory.
    const ScopedEnvironment dataHome("XDG_DATA_HOME", directory.filePath(QStringLiteral("share")));
    const ScopedEnvironment noDatabase("PELMOR_DB", std::nullopt);
    const Store store;
    EXPECT_EQ(store.path(), directory.filePath(QStringLiteral("share/pelmor/pelmor.sqlite")));
    EXPECT_TRUE(QFileInfo::exists(store.path()));
}

TEST(StoreOpening, ExplicitPathWinsButTheEnvironmentDirectoryIsStillMade)
{
    QTemporaryDir directory;
    const ScopedEnvironment database("PELMOR_DB", directory.filePath(QStringLiteral("env/test.sqlite")));
    // The explicit path is used, yet the directory named by the variable is still created, though
    // no file is made there.
    const Store store(directory.filePath(QStringLiteral("explicit.sqlite")));
    EXPECT_EQ(store.path(), directory.filePath(QStringLiteral("explicit.sqlite")));
    EXPECT_TRUE(QFileInfo(directory.filePath(QStringLiteral("env"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(directory.filePath(QStringLiteral("env/test.sqlite"))));
}

TEST(StoreOpening, FreshFileHasEveryMigrationAndTheSeededCatalog)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("fresh.sqlite"));
    { const Store store(path); }

    // Migrations are recorded in the order they ran, which is not the numeric order of their
    // identifiers.
    EXPECT_EQ(column(path, "SELECT identifier FROM migration ORDER BY rowid"),
              QStringList({"v1", "v2-publisher", "v3-simhash", "v4-drop-simhash", "v5-catalog", "v12-paywall",
                           "v6-logo", "v7-drop-social", "v10-hidden", "v11-relative-logos", "v9-links",
                           "v8-enable-sources", "item-search-index", "source-auth", "item-search-by-batch"}));

    QStringList seededDomains;
    for (const CatalogSeeds::Outlet &outlet : CatalogSeeds::outlets)
        seededDomains.append(QString::fromLatin1(outlet.domain));
    // Catalog ids follow the order of the seed list.
    EXPECT_EQ(column(path, "SELECT domain FROM catalog ORDER BY id"), seededDomains);
    // All 71 seeded outlets are enabled and none is custom, and the highest id being 71 shows that
    // no other row was added.
    EXPECT_EQ(column(path, "SELECT id FROM catalog WHERE enabled = 1 AND isCustom = 0").size(), 71);
    EXPECT_EQ(column(path, "SELECT id FROM catalog ORDER BY id").last(), QStringLiteral("71"));
    // 9 hard and 13 metered marks make 22, matching the number of paywall marks that name a seeded
    // domain in the next test.
    EXPECT_EQ(column(path, "SELECT paywall FROM catalog WHERE paywall = 'hard'").size(), 9);
    EXPECT_EQ(column(path, "SELECT paywall FROM catalog WHERE paywall = 'metered'").size(), 13);
    EXPECT_EQ(column(path, "SELECT DISTINCT category FROM catalog ORDER BY id"),
              QStringList({"Wires", "National", "Trade", "Aggregators"}));
}

TEST(StoreOpening, SeedListsHoldWhatTheCatalogPromises)
{
    QSet<QString> domains;
    for (const CatalogSeeds::Outlet &outlet : CatalogSeeds::outlets)
        domains.insert(QString::fromLatin1(outlet.domain));
    // A repeated domain would collapse in the set and bring the count below 71.
    EXPECT_EQ(domains.size(), 71) << "seed domains are unique";

    int seededMarks = 0;
    QSet<QString> marked;
    // The marks cover 52 distinct domains, but only 22 of them are seeded outlets; every mark
    // names a paywall, never none.
    for (const CatalogSeeds::PaywallMark &mark : CatalogSeeds::paywalls) {
        marked.insert(QString::fromLatin1(mark.domain));
        EXPECT_NE(mark.paywall, Paywall::none);
        seededMarks += domains.contains(QString::fromLatin1(mark.domain)) ? 1 : 0;
    }
    EXPECT_EQ(marked.size(), 52);
    EXPECT_EQ(seededMarks, 22);
}

TEST(StoreOpening, AFileThatIsNotADatabaseIsReportedAndLeftAlone)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("notes.sqlite"));
    const QByteArray contents(4096, 'x');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();

    // The failed open is caught here, and afterwards the file's bytes are compared with what was
    // written, to show the store neither overwrote nor truncated it.
    try {
        const Store store(path);
        FAIL() << "opened a file that is not a database";
    } catch (const DatabaseError &error) {
        EXPECT_STREQ(error.what(), "file is not a database");
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), contents);
}

TEST(StoreOpening, AnUncreatableDirectoryFailsTheOpen)
{
    QTemporaryDir directory;
    // A plain file stands where a directory is needed, so the directory below it cannot be
    // created.
    QFile blocker(directory.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ScopedEnvironment database("PELMOR_DB", directory.filePath(QStringLiteral("file/sub/test.sqlite")));
    // The open throws DatabaseError when the path's directory cannot be made.
    EXPECT_THROW(Store(), DatabaseError);
}
