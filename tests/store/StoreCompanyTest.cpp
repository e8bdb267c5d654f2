/*
 * Checks Store's company operations through TemporaryStore, whose store and clock t.now the cases
 * use directly, while raw counts are read from the same file through a separate Database
 * connection. The cases cover adding, reuse of a known domain, bytewise name order, renaming
 * together with the catalog row, removal that cascades to dependent rows, and the stored logo
 * name.
 */
#include "Database.h"
#include "TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

class StoreCompanies : public testing::Test
{
protected:
    // Fills the arguments these cases don't vary with fixed values and no aliases; tint defaults
    // to 0x336699.
    CompanyRecord add(const QString &name, const QString &domain, int tint = 0x336699)
    {
        return t.store->addCompany(name, domain, tint, {}, 60, QStringLiteral("high"));
    }

    // Opens its own connection to the store's file and returns the first column of the first row,
    // or -1 when no row comes back, a value no COUNT(*) gives.
    qint64 count(const char *sql)
    {
        Database database(t.path());
        Statement row = database.prepare(sql);
        return row.step() ? row.int64(0) : -1;
    }

    TemporaryStore t;
};

} // namespace

TEST_F(StoreCompanies, AddingStoresTheRecordAndWritesItsIdBack)
{
    const CompanyRecord acme = t.store->addCompany(QStringLiteral("Acme"), QStringLiteral("acme.com"), 0x112233,
                                                   QStringLiteral("Acme Corp"), 60, QStringLiteral("high"));
    ASSERT_TRUE(acme.id.has_value());
    // createdAt comes from the test clock t.now, so it compares exactly.
    EXPECT_EQ(acme.createdAt, t.now);
    EXPECT_EQ(t.store->companies(), QList<CompanyRecord>{acme});
}

TEST_F(StoreCompanies, AddingAKnownDomainReturnsTheStoredCompanyUnchanged)
{
    const CompanyRecord first = add(QStringLiteral("Acme"), QStringLiteral("acme.com"), 0x112233);
    // A day later and with another name and tint, a new record would differ at least in createdAt,
    // so equality shows the stored record came back.
    t.now = t.now.addDays(1);
    const CompanyRecord again = add(QStringLiteral("Other"), QStringLiteral("acme.com"), 0x445566);
    EXPECT_EQ(again, first);
    EXPECT_EQ(t.store->companies().size(), 1);
}

TEST_F(StoreCompanies, AreOrderedByNameBytewise)
{
    add(QStringLiteral("beta"), QStringLiteral("beta.com"));
    add(QStringLiteral("Zeta"), QStringLiteral("zeta.com"));
    add(QStringLiteral("Alpha"), QStringLiteral("alpha.com"));
    QStringList names;
    for (const CompanyRecord &company : t.store->companies())
        names.append(company.name);
    // Bytewise, every upper-case ASCII letter sorts before every lower-case one, so Zeta comes
    // before beta.
    EXPECT_EQ(names, QStringList({"Alpha", "Zeta", "beta"}));
}

TEST_F(StoreCompanies, RenamingAlsoRenamesTheCatalogRowOfTheDomain)
{
    const CompanyRecord reuters = add(QStringLiteral("Reuters"), QStringLiteral("reuters.com"));
    t.store->updateCompany(*reuters.id, QStringLiteral("Thomson Reuters"), 0x010203, QStringLiteral("TR"));
    const CompanyRecord stored = t.store->companies().first();
    EXPECT_EQ(stored.name, QStringLiteral("Thomson Reuters"));
    EXPECT_EQ(stored.tint, 0x010203);
    EXPECT_EQ(stored.aliases, QStringLiteral("TR"));
    // The catalog row for the same domain takes the new name.
    EXPECT_EQ(count("SELECT COUNT(*) FROM catalog WHERE domain = 'reuters.com' AND name = 'Thomson Reuters'"), 1);
}

TEST_F(StoreCompanies, RemovingCascadesToFeedsItemsLinksAndItsOwnCatalogRow)
{
    const CompanyRecord acme = add(QStringLiteral("Acme"), QStringLiteral("acme.com"));
    const CompanyRecord reuters = add(QStringLiteral("Reuters"), QStringLiteral("reuters.com"));
    t.store->addSource(*acme.id, SourceKind::press, QStringLiteral("https://acme.com/feed"), {});
    t.store->addSource(*reuters.id, SourceKind::press, QStringLiteral("https://reuters.com/feed"), {});
    {
        Database database(t.path());
        // Adds a catalog row for the first company's domain and a link for company id 1, which in
        // a fresh store is the first company added.
        database.execute(R"(
            INSERT INTO catalog (domain, name, category, enabled) VALUES ('acme.com', 'Acme', 'The company itself', 1);
            INSERT INTO link (companyId, kind, url) VALUES (1, 'website', 'https://acme.com');
        )");
    }
    // sourceId 1 is the first feed added, which belongs to the first company.
    QList<ItemRecord> items{{.sourceId = 1,
                             .companyId = *acme.id,
                             .url = QStringLiteral("https://acme.com/a"),
                             .title = QStringLiteral("A"),
                             .publishedAt = t.now,
                             .discoveredAt = t.now,
                             .clusterKey = QStringLiteral("a"),
                             .severity = QStringLiteral("none")}};
    ASSERT_EQ(t.store->insert(items), 1);
    t.store->removeCompany(*acme.id, acme.domain);
    t.store->removeCompany(*reuters.id, reuters.domain);
    // Both companies' feeds, the item and the link are all gone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM source"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM item"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM link"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM catalog WHERE domain = 'acme.com'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM catalog WHERE domain = 'reuters.com'"), 1)
        << "a seeded outlet with the company's domain stays";
}

TEST_F(StoreCompanies, LogoPathIsStored)
{
    const CompanyRecord acme = add(QStringLiteral("Acme"), QStringLiteral("acme.com"));
    // A bare file name, the form the migration cuts older logo paths to.
    t.store->setLogoPath(QStringLiteral("acme.com.png"), *acme.id);
    EXPECT_EQ(t.store->companies().first().logoPath, QStringLiteral("acme.com.png"));
}
