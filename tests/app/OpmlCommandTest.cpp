#include "OpmlReader.h"
#include "OwnName.h"
#include "PelmorProcess.h"
#include "ScopedEnvironment.h"
#include "Store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class OpmlCommands : public testing::Test
{
protected:
    // Names are looked up only where connectTo leaves them: by default none is.
    PelmorRun run(const QStringList &arguments, const QString &database, const QString &connectTo = "*=127.0.0.1:9")
    {
        return runPelmor(arguments, pelmorEnvironment(database, connectTo));
    }

    QString write(const QString &name, const QByteArray &contents)
    {
        QFile file(directory.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }

    // Every company with its feeds, as one comparable text per feed.
    static QStringList contents(const QString &database)
    {
        Store store(database);
        QStringList lines;
        for (const CompanyRecord &company : store.companies()) {
            for (const SourceRecord &feed : store.sources(*company.id)) {
                lines.append(company.name + " [" + company.domain + "] " + feed.kind + ' ' + feed.url + " \""
                             + feed.title + "\" " + (feed.enabled ? "on" : "off"));
            }
        }
        lines.sort();
        return lines;
    }

    // `count` feed outlines, each at `pattern` with its number.
    static QByteArray outlines(int count, const char *pattern)
    {
        QByteArray list;
        for (int n = 0; n < count; ++n)
            list += "<outline xmlUrl=\"" + QString::fromLatin1(pattern).arg(n).toUtf8() + "\"/>";
        return list;
    }

    QTemporaryDir directory;
    QString first = directory.filePath("first.sqlite");
    QString second = directory.filePath("second.sqlite");
};

} // namespace

TEST_F(OpmlCommands, ExportThenImportGivesTheSameCompaniesAndFeeds)
{
    {
        Store store(first);
        const qint64 acme = *store.addCompany("Acme & Sons", "acme.example", 0x1F7A6B, {}, 60, "high").id;
        store.addSource(acme, SourceKind::press, "https://acme.example/press?a=1&b=2", QString::fromUtf8("Presse <à> \"Acme\""));
        store.addSource(acme, SourceKind::status, "https://status.acme.example/history.rss", "");
        store.addSource(acme, SourceKind::googleNews, "https://news.google.com/rss/search?q=Acme", "Google News");
        for (const SourceRecord &feed : store.sources(acme)) {
            if (feed.kind == "status")
                store.setSourceEnabled(false, *feed.id);
        }
        const qint64 globex = *store.addCompany(QString::fromUtf8("Globex 株式会社"), "globex.example", 0, {}, 60, "high").id;
        store.addSource(globex, SourceKind::ir, "https://globex.example/investors.xml", "Investors");
    }
    const QString list = directory.filePath("companies.opml");

    const PelmorRun exported = run({"--export-opml", list}, first);
    const PelmorRun imported = run({"--import-opml", list}, second);
    const PelmorRun again = run({"--import-opml", list}, second);

    EXPECT_EQ(exported.exitCode, 0);
    EXPECT_EQ(exported.out, "");
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "added 2 companies and 4 feeds\n");
    EXPECT_EQ(contents(second), contents(first));
    EXPECT_EQ(again.out, "added 0 companies and 0 feeds\n");
    EXPECT_EQ(contents(second), contents(first));
}

TEST_F(OpmlCommands, ExportWithoutAFileWritesTheListOnStandardOutput)
{
    {
        Store store(first);
        store.addSource(*store.addCompany("Acme", "acme.example", 0, {}, 60, "high").id, SourceKind::blog,
                        "https://acme.example/blog.xml", "Blog");
    }
    const PelmorRun exported = run({"--export-opml"}, first);

    EXPECT_EQ(exported.exitCode, 0);
    const OpmlReader::Reading reading = OpmlReader::read(exported.out.toUtf8());
    EXPECT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
    ASSERT_EQ(reading.groups.size(), 1);
    EXPECT_EQ(reading.groups[0].siteUrl, "https://acme.example/");
    EXPECT_EQ(reading.groups[0].feeds[0].kind, "blog");
}

TEST_F(OpmlCommands, AnotherReadersListFillsCompaniesWithoutDuplicates)
{
    {
        Store store(second);
        store.addSource(*store.addCompany("Acme", "acme.example", 0, {}, 60, "high").id, SourceKind::press,
                        "https://acme.example/press.rss", "Press");
    }
    const QString list = write("reader.opml", R"(<opml version="1.1"><body>
  <outline text="News"><outline text="Acme Corporation" htmlUrl="https://www.acme.example/">
    <outline type="rss" text="Press" xmlUrl="https://acme.example/press.rss"/>
    <outline type="rss" text="Blog" xmlUrl="https://acme.example/blog.rss"/>
  </outline></outline>
  <outline type="rss" text="Initech" xmlUrl="https://feeds.example/initech" htmlUrl="https://initech.example/"/>
  <outline type="rss" text="Not a web feed" xmlUrl="file:///etc/passwd"/>
</body></opml>)");

    const PelmorRun imported = run({"--import-opml", list}, second);

    // Acme keeps its name and gains the blog; Initech is new, keyed by its
    // site's host, with the news search adding a company gives.
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "added 1 company and 3 feeds\n");
    EXPECT_EQ(contents(second), QStringList({
                                    "Acme [acme.example] press https://acme.example/blog.rss \"Blog\" on",
                                    "Acme [acme.example] press https://acme.example/press.rss \"Press\" on",
                                    "initech.example [initech.example] google_news "
                                    "https://news.google.com/rss/search?q=initech.example&hl=en-US&gl=US&ceid=US:en "
                                    "\"Google News\" on",
                                    "initech.example [initech.example] press https://feeds.example/initech \"Initech\" on",
                                }));
}

TEST_F(OpmlCommands, ABadFileStoresNothingAndFails)
{
    {
        Store store(second);
        store.addCompany("Acme", "acme.example", 0, {}, 60, "high");
    }
    const QStringList before = contents(second);
    const struct {
        const char *what;
        QString file;
        const char *reason;
    } cases[] = {
        {"missing", directory.filePath("missing.opml"), "could not import: "},
        {"not XML", write("text.opml", "hello"), "could not import: not well-formed XML"},
        {"a feed, not a list", write("feed.opml", "<rss><channel/></rss>"), "could not import: not an OPML file"},
        {"no feeds", write("empty.opml", "<opml><body><outline text=\"Folder\"/></body></opml>"),
         "could not import: the file holds no feed"},
        {"too large",
         write("large.opml", "<opml><body><outline xmlUrl=\"https://a.example/\"/>" + QByteArray(16 << 20, ' ')
                                 + "</body></opml>"),
         "could not import: the file is larger than 16 MiB"},
        {"only feeds on the user's network",
         write("inward.opml", R"(<opml><body><outline xmlUrl="http://127.1:8080/"/>)"
                              R"(<outline xmlUrl="http://10.0.0.1/feed"/></body></opml>)"),
         "could not import: the file holds no feed (2 feeds at local or private addresses left out)"},
        {"too many companies",
         write("many.opml", "<opml><body>" + outlines(1001, "https://c%1.example/feed") + "</body></opml>"),
         "could not import: the file names more than 1000 companies"},
        {"too many feeds", write("feeds.opml", "<opml><body><outline text=\"Acme\">" + outlines(201, "https://acme.example/%1")
                                                   + "</outline></body></opml>"),
         "could not import: acme.example has more than 200 feeds"},
        {"too many feeds in outlines of one site",
         write("split.opml", "<opml><body><outline text=\"Acme\" htmlUrl=\"https://acme.example/\">"
                                 + outlines(150, "https://feeds.example/a%1") + "</outline><outline htmlUrl=\"https://acme.example/\">"
                                 + outlines(150, "https://feeds.example/b%1") + "</outline></body></opml>"),
         "could not import: acme.example has more than 200 feeds"},
        {"a title too long",
         write("long.opml", "<opml><body><outline xmlUrl=\"https://acme.example/feed\" title=\""
                                + QByteArray(3000, 'x') + "\"/></body></opml>"),
         "could not import: a name, title or address of acme.example is longer than 2048 characters"},
    };
    for (const auto &each : cases) {
        const PelmorRun imported = run({"--import-opml", each.file}, second);
        EXPECT_EQ(imported.exitCode, 1) << each.what;
        EXPECT_TRUE(imported.err.startsWith(QLatin1String(each.reason))) << each.what << ": " << imported.err.toStdString();
        EXPECT_EQ(imported.err.count(u'\n'), 1) << each.what;
        EXPECT_EQ(imported.out, "") << each.what;
    }
    EXPECT_EQ(contents(second), before);
}

// Lists from elsewhere: the site's host alone names a company (never the
// user information of an address, which the news search would send on),
// addresses that differ only in host case or fragment are one feed, a feed
// inside a feed's outline joins that feed's company, and feeds on the
// user's own machine or network, or with a user name and password in their
// address (credentials are kept in the secret store alone), are left out
// and counted.
TEST_F(OpmlCommands, ListsFromElsewhereAreTrimmedToPublicFeeds)
{
    const QString list = write("hostile.opml", R"(<opml version="2.0"><body>
  <outline type="rss" text="Secret" xmlUrl="http://alice:s3cret@host.example:8080/feed">
    <outline type="rss" text="Nested" xmlUrl="https://host.example/nested"/>
  </outline>
  <outline text="Acme">
    <outline type="rss" text="Press" xmlUrl="https://Acme.example/press#latest"/>
    <outline type="rss" text="Press again" xmlUrl="https://acme.example/press"/>
    <outline type="rss" text="Router" xmlUrl="http://192.168.0.1/feed"/>
  </outline>
  <outline type="rss" text="Loopback" xmlUrl="http://127.1:8080/"/>
</body></opml>)");

    const PelmorRun imported = run({"--import-opml", list}, first);

    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "added 2 companies and 4 feeds\n"
                            "2 feeds at local or private addresses left out\n"
                            "1 feed with a user name or password in the address left out\n");
    EXPECT_EQ(contents(first),
              QStringList({
                  "Acme [acme.example] google_news https://news.google.com/rss/search?q=Acme%20OR%20acme.example&hl=en-US&gl=US&ceid=US:en \"Google News\" on",
                  "Acme [acme.example] press https://acme.example/press \"Press\" on",
                  "host.example [host.example] google_news https://news.google.com/rss/search?q=host.example&hl=en-US&gl=US&ceid=US:en \"Google News\" on",
                  "host.example [host.example] press https://host.example/nested \"Nested\" on",
              }));
}

// A name is judged by where it resolves, as the scan will connect to it.
TEST_F(OpmlCommands, FeedsWhoseNamesResolveInwardAreLeftOut)
{
    const std::optional<QString> own = ownName();
    if (!own)
        GTEST_SKIP() << "this machine's name does not resolve to its own addresses";
    const QString list = write("inward.opml", R"(<opml version="2.0"><body><outline text="Acme">
  <outline type="rss" text="Press" xmlUrl="https://acme.example/press"/>
  <outline type="rss" text="Inside" xmlUrl="http://)" + own->toUtf8() + R"(/feed"/>
</outline></body></opml>)");

    const PelmorRun imported = run({"--import-opml", list}, first, "acme.example=127.0.0.1:9");

    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "added 1 company and 2 feeds\n"
                            "1 feed at local or private addresses left out\n");
}
