/*
 * Runs the command-line program as a child process against a fresh temporary database, and checks
 * its output, exit code and effect on the database file. The tests cover the usage text, the
 * version line, the listing of companies and feeds, and failures to open the database.
 */
#include "CommandLineTools.h"
#include "PelmorProcess.h"
#include "Store.h"
#include "Version.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CommandLine : public testing::Test
{
protected:
    // Each run gets the database path through pelmorEnvironment and a data home inside the
    // temporary directory, so nothing outside it is touched.
    PelmorRun run(const QStringList &arguments)
    {
        QProcessEnvironment environment = pelmorEnvironment(path);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), directory.filePath(QStringLiteral("share")));
        return runPelmor(arguments, environment);
    }

    QTemporaryDir directory;
    // The db directory does not exist at first, so a run that creates the file also has to create
    // its directory.
    QString path = directory.filePath(QStringLiteral("db/pelmor.sqlite"));
};

} // namespace

TEST_F(CommandLine, UnknownWordsPrintTheUsageText)
{
    // An empty option, the help option and an upper-case spelling of --list all count as unknown,
    // and each prints the usage with exit code 0.
    for (const QString &word : {QStringLiteral("--"), QStringLiteral("--help"), QStringLiteral("--LIST")}) {
        const PelmorRun result = run({word});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, CommandLineTools::usage() + u'\n') << word.toStdString();
        // Seventeen newlines: sixteen inside the usage text, plus the one added when it is
        // printed.
        EXPECT_EQ(result.out.count(u'\n'), 17);
        EXPECT_FALSE(QFileInfo::exists(path)) << "the usage text never opens the database";
    }
    const QStringList lines = CommandLineTools::usage().split(u'\n');
    EXPECT_EQ(lines[1], QStringLiteral("  pelmor --add <domain> [name]   add a company and discover its feeds"));
    // The exchange commands come after the thirteen lines scripts already read.
    EXPECT_EQ(lines[12], QStringLiteral("  pelmor --version               marketing version, build number and commit"));
    EXPECT_TRUE(lines[13].startsWith(QStringLiteral("  pelmor --export-opml")));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("  pelmor --search <words>")));
}

TEST_F(CommandLine, VersionComesFromTheBuild)
{
    const PelmorRun result = run({QStringLiteral("--version")});
    EXPECT_EQ(result.exitCode, 0);
    // The printed line must be exactly what versionLine makes of the build constants.
    EXPECT_EQ(result.out, CommandLineTools::versionLine(QString::fromLatin1(Version::marketingVersion),
                                                        QString::fromLatin1(Version::buildNumber),
                                                        QString::fromLatin1(Version::commit))
                              + u'\n');
    // Without a build number, versionLine gives the unbundled form, which the pattern below does
    // not match.
    if (QByteArrayView(Version::buildNumber).isEmpty())
        GTEST_SKIP() << "built outside a git checkout";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Oxbell \\d+\\.\\d+\\.\\d+ \\(build \\d+(, [0-9a-f]+)?\\)\\n$"))
                    .match(result.out)
                    .hasMatch())
        << result.out.toStdString();
}

TEST(VersionLine, NamesWhatTheBuildKnows)
{
    using CommandLineTools::versionLine;
    EXPECT_EQ(versionLine(QStringLiteral("1.4"), QStringLiteral("212"), {}), QStringLiteral("Oxbell 1.4 (build 212)"));
    EXPECT_EQ(versionLine(QStringLiteral("1.4"), QStringLiteral("212"), QStringLiteral("abc123")),
              QStringLiteral("Oxbell 1.4 (build 212, abc123)"));
    // A missing marketing version or build number gives the unbundled form, whatever else is
    // known.
    EXPECT_EQ(versionLine({}, QStringLiteral("212"), QStringLiteral("abc123")), QStringLiteral("Oxbell (unbundled build)"));
    EXPECT_EQ(versionLine(QStringLiteral("1.4"), {}, {}), QStringLiteral("Oxbell (unbundled build)"));
}

TEST_F(CommandLine, ListOnAnEmptyDatabasePrintsNothingAndCreatesTheFile)
{
    const PelmorRun result = run({QStringLiteral("--list"), QStringLiteral("ignored"), QStringLiteral("words")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QString());
    // The person who typed it learns that it worked and what comes next.
    EXPECT_EQ(result.err, QStringLiteral("No companies tracked yet: pelmor --add <domain> adds one.\n"));
    // Listing creates the database file, and the missing directory above it, even when there is
    // nothing to list.
    EXPECT_TRUE(QFileInfo::exists(path));
}

// A feed that needs access is marked by its kind of access, never its secret.
TEST_F(CommandLine, ListShowsCompaniesFeedsAndTheirHealth)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        Store store(path);
        // beta is added first yet listed second, so the listing does not follow insertion order.
        const qint64 beta = *store.addCompany(QStringLiteral("beta"), QStringLiteral("beta.io"), 0, {}, 60, QStringLiteral("high")).id;
        const qint64 acme = *store.addCompany(QStringLiteral("Acme"), QStringLiteral("acme.com"), 0, {}, 60, QStringLiteral("high")).id;
        store.addSource(acme, SourceKind::googleNews, QStringLiteral("https://news.google.com/rss/search?q=Acme"), {});
        const qint64 feed = *store.sources(acme).first().id;
        // Eight failures in a row reach the count at which writeFetch switches a feed off, and the
        // last error shows after the '!'.
        for (int i = 0; i < 8; ++i)
            store.recordFetch(feed, std::nullopt, std::nullopt, QStringLiteral("HTTP 503"));
        store.setSourceAuth(SourceAuth::bearer, feed);
        store.addSource(beta, SourceKind::press, QStringLiteral("https://beta.io/press.xml"), {});
        QList<ItemRecord> items;
        for (int i = 0; i < 3; ++i) {
            items.append({.sourceId = feed, .companyId = acme, .url = QStringLiteral("https://acme.com/%1").arg(i),
                          .title = QStringLiteral("T"), .publishedAt = QDateTime::currentDateTimeUtc(),
                          .discoveredAt = QDateTime::currentDateTimeUtc(), .clusterKey = QStringLiteral("k"),
                          .severity = QStringLiteral("none")});
        }
        store.insert(items);
    }
    const PelmorRun result = run({QStringLiteral("--list")});
    EXPECT_EQ(result.exitCode, 0);
    // The kind column is padded to the width of google_news, so press is followed by eight spaces;
    // the feed with no auth and no error ends after its URL.
    EXPECT_EQ(result.out, QStringLiteral("Acme  [acme.com]  3 items\n"
                                         "  [x] google_news  https://news.google.com/rss/search?q=Acme  [bearer]  ! HTTP 503\n"
                                         "beta  [beta.io]  0 items\n"
                                         "  [ ] press        https://beta.io/press.xml\n"));
}

TEST_F(CommandLine, AnUnreadableDatabaseIsFatalAndLeftAlone)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2048 bytes that the database library does not recognise as a database.
    file.write(QByteArray(2048, '\x7f'));
    file.close();

    const PelmorRun result = run({QStringLiteral("--list")});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(result.out, QString());
    EXPECT_EQ(result.err, QStringLiteral("could not open the database: file is not a database\n"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is neither overwritten nor replaced by a fresh database.
    EXPECT_EQ(file.readAll(), QByteArray(2048, '\x7f'));
}

TEST_F(CommandLine, ADatabaseDirectoryThatCannotBeMadeIsFatal)
{
    // A plain file named db stands where the database directory must go, so the directory cannot
    // be made.
    QFile blocker(directory.filePath(QStringLiteral("db")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const PelmorRun result = run({QStringLiteral("--list")});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("could not open the database: "))) << result.err.toStdString();
}
