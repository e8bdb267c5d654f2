/*
 * Runs the remove command as a child process against a database filled in-process. It checks that
 * a company is found by any spelling of its domain, that its logo file goes with it, and that a
 * removal the database refuses keeps both.
 */
#include "PelmorProcess.h"
#include "Store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

class CompanyCommands : public testing::Test
{
protected:
    PelmorRun run(const QStringList &arguments)
    {
        return runPelmor(arguments, pelmorEnvironment(path));
    }

    QTemporaryDir directory;
    QString path = directory.filePath("pelmor.sqlite");
};

} // namespace

TEST_F(CompanyCommands, RemoveFindsTheCompanyByAnyFormOfItsDomain)
{
    QString logo;
    {
        Store store(path);
        const CompanyRecord acme = store.addCompany("Acme", "acme.com", 0, {}, 60, "high");
        store.addCompany("Other", "other.com", 0, {}, 60, "high");
        QDir().mkpath(directory.filePath("logos"));
        QFile file(directory.filePath("logos/acme.com.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        logo = file.fileName();
        // The logo is stored by file name only, while the file itself sits in logos beside the
        // database.
        store.setLogoPath("acme.com.png", *acme.id);
    }
    // The scheme, the www prefix and the path are stripped to find acme.com.
    EXPECT_EQ(run({"--remove", "https://www.acme.com/about"}).out, "removed Acme\n");
    EXPECT_FALSE(QFile::exists(logo));
    EXPECT_EQ(Store(path).companies().size(), 1);
    // The company is gone, and the reply names the domain in its normalised form.
    EXPECT_EQ(run({"--remove", "HTTP://Acme.com"}).out, "no company for acme.com\n");
    EXPECT_EQ(run({"--remove"}).out, "usage: pelmor --remove <domain>\n");
}

// A removal the database refuses is reported as such, and the logo stays.
TEST_F(CompanyCommands, RemoveThatFailsKeepsTheCompanyAndItsLogo)
{
    QString logo;
    {
        Store store(path);
        const CompanyRecord acme = store.addCompany("Acme", "acme.com", 0, {}, 60, "high");
        QDir().mkpath(directory.filePath("logos"));
        QFile file(directory.filePath("logos/acme.com.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        logo = file.fileName();
        store.setLogoPath("acme.com.png", *acme.id);
    }
    // A trigger added over a separate connection makes every delete from company abort with the
    // message kept.
    sqlite3 *connection = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection,
                           "CREATE TRIGGER keep BEFORE DELETE ON company BEGIN SELECT RAISE(ABORT, 'kept'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);

    const PelmorRun result = run({"--remove", "acme.com"});

    // The database's message is printed after the prefix.
    EXPECT_EQ(result.out, "could not remove: kept\n");
    EXPECT_TRUE(QFile::exists(logo));
    EXPECT_EQ(Store(path).companies().size(), 1);
}
