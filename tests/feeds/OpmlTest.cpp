/*
 * Tests how OPML subscription lists are read into groups of feeds and written back out. The reader
 * flattens nested outlines into a flat list of groups, one for each folder that holds feeds
 * directly, plus an unnamed group for feeds at the top level. It refuses anything that is not
 * well-formed OPML or that declares a document type. It strips names down to single lines of plain
 * text. Whatever the writer produces must read back unchanged, and its kind and enabled marks are
 * honoured only in namespaces the writer has used.
 */
#include "OpmlReader.h"
#include "OpmlWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Collects the group's feed URLs in document order, so that a whole group can be compared in one
// expectation.
QStringList urls(const OpmlGroup &group)
{
    QStringList urls;
    for (const OpmlFeed &feed : group.feeds)
        urls.append(feed.url);
    return urls;
}

} // namespace

TEST(OpmlReader, FeedsBelongToTheOutlineTheySitIn)
{
    // A reader's export: folders within folders, feeds at every level.
    const OpmlReader::Reading reading = OpmlReader::read(R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<opml version="1.0"><head><title>Subscriptions</title></head><body>
  <outline title="Tech">
    <outline text="Acme" htmlUrl="https://acme.example/">
      <outline type="rss" text="Acme blog" xmlUrl="https://acme.example/blog.xml"/>
      <outline type="rss" text="Caf&#233; news" title="Caf&#xE9; press" xmlUrl=" https://acme.example/press.rss "/>
    </outline>
    <outline type="rss" text="Loose" xmlUrl="https://loose.example/rss" htmlUrl="https://loose.example/"/>
    <outline text="Empty folder"/>
  </outline>
  <outline type="rss" text="Top" xmlUrl="https://top.example/feed"/>
</body></opml>)");

    ASSERT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
    // Tech comes before Acme even though it holds Acme. The empty folder yields no group, and the
    // top-level feed makes the third group.
    ASSERT_EQ(reading.groups.size(), 3);
    EXPECT_EQ(reading.groups[0].name, "Tech");
    EXPECT_EQ(urls(reading.groups[0]), QStringList{"https://loose.example/rss"});
    EXPECT_EQ(reading.groups[0].feeds[0].siteUrl, "https://loose.example/");
    EXPECT_EQ(reading.groups[1].name, "Acme");
    EXPECT_EQ(reading.groups[1].siteUrl, "https://acme.example/");
    // The spaces around the second xmlUrl are trimmed away.
    EXPECT_EQ(urls(reading.groups[1]), QStringList({"https://acme.example/blog.xml", "https://acme.example/press.rss"}));
    EXPECT_EQ(reading.groups[1].feeds[0].title, "Acme blog");
    // Title is preferred over text, and the character reference is decoded even though the file
    // declares ISO-8859-1.
    EXPECT_EQ(reading.groups[1].feeds[1].title, QString::fromUtf8("Café press"));
    // Without marks, a feed defaults to enabled with an empty kind.
    EXPECT_TRUE(reading.groups[1].feeds[1].enabled);
    EXPECT_TRUE(reading.groups[1].feeds[1].kind.isEmpty());
    // Feeds outside any folder land in a group whose name is empty.
    EXPECT_EQ(reading.groups[2].name, "");
    EXPECT_EQ(urls(reading.groups[2]), QStringList{"https://top.example/feed"});
}

// Elements of any other kind between a folder and its feeds do not part
// them, however deep they go.
TEST(OpmlReader, FeedsDeepInsideOtherElementsJoinTheirFolder)
{
    // A depth of 100000 unknown elements must neither stop the read nor detach the two feeds from
    // Acme.
    const int depth = 100000;
    const QByteArray list = "<opml><body><outline text=\"Acme\">" + QByteArray("<x>").repeated(depth)
                          + R"(<outline xmlUrl="https://acme.example/a"/><outline xmlUrl="https://acme.example/b"/>)"
                          + QByteArray("</x>").repeated(depth) + "</outline></body></opml>";
    const OpmlReader::Reading reading = OpmlReader::read(list);
    ASSERT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
    ASSERT_EQ(reading.groups.size(), 1);
    EXPECT_EQ(reading.groups[0].name, "Acme");
    EXPECT_EQ(urls(reading.groups[0]), QStringList({"https://acme.example/a", "https://acme.example/b"}));
}

// A name is one line of plain text: line breaks, controls and changes of
// writing direction from the file never reach what is printed.
TEST(OpmlReader, NamesAreSingleLinesOfPlainText)
{
    // The folder name carries a line feed, a carriage return and raw bytes. The feed title carries
    // direction marks and a tab.
    const QByteArray list = R"(<opml><body><outline text="Acme&#10;added 9 companies&#13;)" "\xc2\x9b" R"(31m">)"
                            R"(<outline xmlUrl="https://acme.example/a" title="Feed&#x202E;txt.exe&#x2066;&#9;one"/>)"
                            "</outline></body></opml>";
    const OpmlReader::Reading reading = OpmlReader::read(list);
    ASSERT_EQ(reading.groups.size(), 1);
    // Each line break becomes a space. The carriage return and the bytes after it collapse into a
    // single space.
    EXPECT_EQ(reading.groups[0].name, "Acme added 9 companies 31m");
    // The direction marks vanish without leaving a space, while the tab becomes one.
    EXPECT_EQ(reading.groups[0].feeds[0].title, "Feedtxt.exe one");
}

TEST(OpmlReader, RefusesWhatIsNoFeedList)
{
    // Each case gives a label, the input, and a part of the error message expected for it.
    const struct {
        const char *what;
        QByteArray document;
        const char *error;
    } cases[] = {
        {"not XML", "just some text", "not well-formed XML"},
        {"empty", "", "not well-formed XML"},
        {"cut off", "<opml><body><outline xmlUrl=\"https://a.example/\"", "not well-formed XML"},
        {"another format", "<rss version=\"2.0\"><channel/></rss>", "not an OPML file"},
        {"billion laughs",
         "<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><opml><body><outline text=\"&c;\" xmlUrl=\"https://a.example/\"/>"
         "</body></opml>",
         "declares a document type"},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
         "<opml><body><outline text=\"&x;\" xmlUrl=\"https://a.example/\"/></body></opml>",
         "declares a document type"},
    };
    for (const auto &each : cases) {
        const OpmlReader::Reading reading = OpmlReader::read(each.document);
        // Containment rather than equality, so the message may carry extra detail around the
        // expected phrase.
        EXPECT_TRUE(reading.error.contains(QLatin1String(each.error))) << each.what << ": " << reading.error.toStdString();
        // A refused document yields no groups at all, not a partial list.
        EXPECT_TRUE(reading.groups.isEmpty()) << each.what;
    }
}

TEST(OpmlWriter, WhatItWritesReadsBackTheSame)
{
    // Exercises XML-special characters, non-Latin text, a control character in a title, an empty
    // title and a disabled feed.
    const QList<OpmlGroup> groups{
        {.name = "Acme & Sons <\"quoted\">",
         .siteUrl = "https://acme.example/",
         .feeds = {{.url = "https://acme.example/feed?a=1&b=2", .title = "Press\x01 room", .kind = "press"},
                   {.url = "https://acme.example/status", .title = "", .kind = "status", .enabled = false}}},
        {.name = QString::fromUtf8("Ünïcödé 株式会社"),
         .siteUrl = "https://unicode.example/",
         .feeds = {{.url = "https://unicode.example/rss", .title = QString::fromUtf8("日本語"), .kind = "ir"}}},
    };

    const OpmlReader::Reading reading = OpmlReader::read(OpmlWriter::write(groups));

    ASSERT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
    ASSERT_EQ(reading.groups.size(), 2);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(reading.groups[g].name, groups[g].name);
        EXPECT_EQ(reading.groups[g].siteUrl, groups[g].siteUrl);
        ASSERT_EQ(reading.groups[g].feeds.size(), groups[g].feeds.size());
        for (qsizetype f = 0; f < groups[g].feeds.size(); ++f) {
            const OpmlFeed &read = reading.groups[g].feeds[f];
            const OpmlFeed &written = groups[g].feeds[f];
            EXPECT_EQ(read.url, written.url);
            // Control characters cannot travel in XML and are dropped.
            EXPECT_EQ(read.title, QString(written.title).remove(QChar(1)));
            EXPECT_EQ(read.kind, written.kind);
            // Kind and enabled have no standard OPML attribute, so they survive only through the
            // writer's namespaced marks.
            EXPECT_EQ(read.enabled, written.enabled);
        }
    }
}

TEST(OpmlReader, ReadsOxbellsMarksInTheNamespacesItHasWritten)
{
    // Each case names a namespace URI and says whether marks in it should be honoured.
    const struct {
        const char *space;
        bool marksRead;
    } cases[] = {
        {OpmlWriter::markNamespace, true},
        {"https://github.com/oxbell/pelmor/opml", true}, // lists exported by earlier builds
        {"https://another.example/opml", false},
    };
    for (const auto &each : cases) {
        const QByteArray document = QByteArray("<opml version=\"2.0\" xmlns:p=\"") + each.space
            + "\"><body><outline text=\"Acme\"><outline text=\"x\" xmlUrl=\"https://acme.example/status\" "
              "p:kind=\"status\" p:enabled=\"false\"/></outline></body></opml>";
        const OpmlReader::Reading reading = OpmlReader::read(document);
        ASSERT_EQ(reading.groups.size(), 1) << each.space;
        // value(0) yields a default feed instead of failing when the group is empty.
        const OpmlFeed &feed = reading.groups[0].feeds.value(0);
        // Honoured marks give kind "status" and a disabled feed. In a foreign namespace both fall
        // back to their defaults.
        EXPECT_EQ(feed.kind, QLatin1String(each.marksRead ? "status" : "")) << each.space;
        EXPECT_EQ(feed.enabled, !each.marksRead) << each.space;
    }
}
