/*
 * Tests for FeedParser, which reads RSS, Atom and RDF documents (and, for recognising feeds, JSON
 * Feed) into a ParsedFeed holding a title and a list of ParsedItem values. Most cases wrap a
 * fragment with the around or atom helpers and either compare whole items or pass through
 * expectField, which checks one field of the single item a document yields. parse needs at least
 * one usable entry and fails on malformed XML. parseDocument also accepts a recognised feed with
 * no entries. parseStart reads the complete entries at the start of a truncated document. The
 * cases cover which element wins for each field, how text is cleaned, and which documents count as
 * feeds.
 */
#include "FeedParser.h"
#include "FeedTesting.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One table row for expectField: a label for failure traces, a whole document, and the field value
// expected from its single item.
struct FieldCase {
    const char *name;
    QByteArray document;
    std::optional<QString> expected; // of the first item's field under test; none when there is no item
};

// The one item a document yields, or none.
std::optional<ParsedItem> onlyItem(const QByteArray &document)
{
    // parse gives no feed at all when no item survives, so an empty optional here stands for "the
    // document yielded nothing".
    const std::optional<ParsedFeed> feed = FeedParser::parse(document);
    if (!feed)
        return std::nullopt;
    // A case must produce exactly one item. A count mismatch is recorded as a failure, but the
    // first item is still returned.
    EXPECT_EQ(feed->items.size(), 1);
    return feed->items.first();
}

// Field is any callable taking a ParsedItem, such as linkOf or titleOf. Wrapping its result in an
// optional lets a missing item compare equal to an expected std::nullopt.
template<typename Field>
void expectField(std::initializer_list<FieldCase> cases, Field field)
{
    for (const FieldCase &c : cases) {
        // Labels every failure inside this iteration with the case name, so a failing row in a
        // long table can be found.
        SCOPED_TRACE(c.name);
        const std::optional<ParsedItem> item = onlyItem(c.document);
        // Compares the field only when an item exists; otherwise nullopt is compared with the
        // expectation.
        EXPECT_EQ(item ? std::optional(field(*item)) : std::nullopt, c.expected);
    }
}

QString linkOf(const ParsedItem &item)
{
    return item.link;
}

QString titleOf(const ParsedItem &item)
{
    return item.title;
}

// An absent summary becomes the text "(none)", so the cases can tell it apart from a summary that
// is present but empty.
QString summaryOf(const ParsedItem &item)
{
    return item.summary.value_or(u"(none)"_s);
}

} // namespace

TEST(XmlFeed, ReadsAnRssItem)
{
    // The title is escaped twice. XML reading leaves "&lt;b&gt;…", which is decoded to literal
    // "<b>" after tag stripping, so the tags stay in the expected title. The CDATA description
    // keeps real tags, and those are stripped. The source element gives its text as the name and
    // its url attribute as the address.
    const std::optional<ParsedFeed> feed = FeedParser::parse(around(R"(
        <item>
          <title>Acme &amp;lt;b&amp;gt;beats&amp;lt;/b&amp;gt; estimates</title>
          <link>https://news.example.com/acme-beats</link>
          <description><![CDATA[<p>Quarterly <b>revenue</b> rose 12%.</p>]]></description>
          <pubDate>Tue, 05 Mar 2024 14:30:00 GMT</pubDate>
          <source url="https://wire.example.com/rss">Example Wire</source>
        </item>
        <item><title>Second</title><link>https://news.example.com/second</link></item>)"));
    ASSERT_TRUE(feed);
    // The channel title comes from the wrapper built by around. The item's elements do not affect
    // it.
    EXPECT_EQ(feed->title, u"Acme news"_s);
    ASSERT_EQ(feed->items.size(), 2);
    // The GMT pubDate converts directly to 14:30 UTC. The second item has only a title and a link,
    // so every optional field stays empty.
    EXPECT_EQ(feed->items[0], (ParsedItem{.title = u"Acme <b>beats</b> estimates"_s,
                                          .link = u"https://news.example.com/acme-beats"_s,
                                          .summary = u"Quarterly revenue rose 12%."_s,
                                          .published = utc(2024, 3, 5, 14, 30),
                                          .sourceName = u"Example Wire"_s,
                                          .sourceURL = u"https://wire.example.com/rss"_s}));
    EXPECT_EQ(feed->items[1], (ParsedItem{.title = u"Second"_s, .link = u"https://news.example.com/second"_s}));
}

TEST(XmlFeed, ReadsAnAtomEntryAndRdfItem)
{
    // The Atom title has type="html" and escaped em tags, so they are decoded and stripped. The
    // rel="alternate" href becomes the link. The updated time 15:30+01:00 is stored as 14:30 UTC.
    const std::optional<ParsedFeed> atomFeed = FeedParser::parse(atom(R"(
        <entry>
          <title type="html">Acme &lt;em&gt;ships&lt;/em&gt;</title>
          <link rel="alternate" type="text/html" href="https://blog.acme.com/ships"/>
          <id>tag:acme.com,2024:1</id>
          <updated>2024-03-05T15:30:00+01:00</updated>
          <summary>Shipping now.</summary>
        </entry>)"));
    ASSERT_TRUE(atomFeed);
    EXPECT_EQ(atomFeed->title, u"Acme blog"_s);
    EXPECT_EQ(atomFeed->items, (QList<ParsedItem>{{.title = u"Acme ships"_s,
                                                   .link = u"https://blog.acme.com/ships"_s,
                                                   .summary = u"Shipping now."_s,
                                                   .published = utc(2024, 3, 5, 14, 30)}}));

    // An RDF document uses the RSS 1.0 default namespace. Its channel title is read, and dc:date
    // gives the item's publication time.
    const std::optional<ParsedFeed> rdfFeed = FeedParser::parse(R"(<?xml version="1.0"?>
        <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" xmlns="http://purl.org/rss/1.0/"
                 xmlns:dc="http://purl.org/dc/elements/1.1/">
          <channel rdf:about="https://acme.com/"><title>Acme RDF</title></channel>
          <item rdf:about="https://acme.com/1"><title>One</title><link>https://acme.com/1</link>
            <dc:date>2024-03-05T14:30:00Z</dc:date></item>
        </rdf:RDF>)");
    ASSERT_TRUE(rdfFeed);
    EXPECT_EQ(rdfFeed->title, u"Acme RDF"_s);
    EXPECT_EQ(rdfFeed->items, (QList<ParsedItem>{{.title = u"One"_s, .link = u"https://acme.com/1"_s,
                                                  .published = utc(2024, 3, 5, 14, 30)}}));
}

TEST(XmlFeed, FindsTheLink)
{
    // The first candidate in document order that is an http(s) address wins: an RSS guid, an RSS
    // link, an Atom id, or an Atom link that is neither self nor enclosure. A tag: URI, a non-web
    // scheme, or a namespaced atom:link yields no link. An item with no link is dropped, which
    // empties the feed.
    expectField({
        {"a guid that is a web address", around("<item><title>T</title><guid>https://acme.com/g</guid></item>"),
         u"https://acme.com/g"_s},
        {"a tag: guid", around("<item><title>T</title><guid>tag:acme.com,2024:1</guid></item>"), std::nullopt},
        {"a numeric guid", around("<item><title>T</title><guid isPermaLink=\"false\">1234</guid></item>"), std::nullopt},
        {"the link before the guid", around("<item><title>T</title><guid>https://acme.com/g</guid>"
                                         "<link>https://acme.com/l</link></item>"),
         u"https://acme.com/g"_s},
        {"a link that is not a web address", around("<item><title>T</title><link>ftp://acme.com/f</link></item>"),
         std::nullopt},
        {"a self link, then one without rel",
         atom(R"(<entry><title>T</title><link rel="self" href="https://acme.com/self"/>
                 <link href="https://acme.com/page"/></entry>)"),
         u"https://acme.com/page"_s},
        {"two alternate links", atom(R"(<entry><title>T</title><link rel="alternate" href="https://acme.com/1"/>
                                        <link rel="alternate" href="https://acme.com/2"/></entry>)"),
         u"https://acme.com/1"_s},
        {"an id before the alternate link", atom(R"(<entry><title>T</title><id>https://acme.com/id</id>
                                                    <link href="https://acme.com/page"/></entry>)"),
         u"https://acme.com/id"_s},
        {"only an enclosure", atom(R"(<entry><title>T</title><link rel="enclosure" href="https://acme.com/a.mp3"/>
                                      </entry>)"),
         std::nullopt},
        {"a prefixed link", around(R"(<item><title>T</title><atom:link href="https://acme.com/a"/></item>)"),
         std::nullopt},
        // The Kelvin sign lower-cases to "k".
        {"a name lower-cased beyond ASCII",
         around("<item><title>T</title><LIN\u212A>https://acme.com/k</LIN\u212A></item>"), u"https://acme.com/k"_s},
    }, linkOf);
}

TEST(XmlFeed, CleansTitlesAndDropsEmptyOnes)
{
    // Titles are trimmed. Tags are stripped and entities decoded even inside CDATA, including HTML
    // names such as &hellip;. A title that ends up empty drops its item. A later title element
    // overrides an earlier one. Prefixed elements such as media:title are ignored. Only the text
    // after an element's last child element is kept, so "Lost" and "bold" disappear.
    expectField({
        {"markup and entities", around("<item><title> <![CDATA[Acme&#8217;s <i>new</i> plant &hellip;]]> </title>"
                                    "<link>https://acme.com/1</link></item>"),
         u"Acme\u2019s new plant \u2026"_s},
        {"an empty title", around("<item><title></title><link>https://acme.com/1</link></item>"), std::nullopt},
        {"a title of tags", around("<item><title>&lt;br/&gt;</title><link>https://acme.com/1</link></item>"),
         std::nullopt},
        {"no title", around("<item><link>https://acme.com/1</link></item>"), std::nullopt},
        {"a later title replaces", around("<item><title>First</title><title>Second</title>"
                                       "<link>https://acme.com/1</link></item>"),
         u"Second"_s},
        {"a prefixed title", around("<item><title>Own</title><media:title>Media</media:title>"
                                 "<link>https://acme.com/1</link></item>"),
         u"Own"_s},
        {"names in any case", "<RSS><Channel><ITEM><Title>Loud</Title><LINK>https://acme.com/1</LINK></ITEM>"
                              "</Channel></RSS>",
         u"Loud"_s},
        {"only the text after the last child",
         around("<item><title>Lost <b>bold</b> kept</title><link>https://acme.com/1</link></item>"), u"kept"_s},
    }, titleOf);
}

TEST(XmlFeed, TakesTheFirstSummaryCutTo500Characters)
{
    // Repeating the five-byte word until the text reaches at least 800 bytes gives 800 ASCII
    // characters, well past the 500-character cut.
    const std::string word = "word ";
    std::string long800;
    while (long800.size() < 800)
        long800 += word;
    // Builds an item that already has a title and a link, so only the summary elements passed in
    // vary.
    const auto item = [](const std::string &inner) {
        return around("<item><title>T</title><link>https://acme.com/1</link>" + inner + "</item>");
    };
    // 499 letters, then "e" and a combining acute accent: one character.
    const std::string accented = std::string(499, 'a') + "e\xCC\x81" + "tail";
    // 499 letters followed by a four-byte UTF-8 character. In the QString that character takes two
    // UTF-16 units, at positions 500 and 501.
    const std::string emoji = std::string(499, 'a') + "\xF0\x9F\x93\x88" + "tail";

    // content:encoded, description and summary form one group, and the first non-blank one wins.
    // Whitespace alone counts as absent and lets a later element be used. Markup that cleans to
    // nothing still claims the slot and gives an empty summary. The cut at 500 keeps the accent
    // with its "e": 502 bytes become 501 units. It also keeps the surrogate pair whole: 503 bytes
    // become 501 units.
    expectField({
        {"800 characters", item("<description>" + long800 + "</description>"),
         QString::fromStdString(long800.substr(0, 500))},
        {"the first of the group", item("<content:encoded>Full</content:encoded><description>Short</description>"),
         u"Full"_s},
        {"an empty one leaves room", item("<description> </description><summary>Later</summary>"), u"Later"_s},
        {"markup cleaned away", item("<description>&lt;p&gt;&lt;/p&gt;</description><summary>Later</summary>"),
         u""_s},
        {"a letter and its accent", item("<description>" + accented + "</description>"),
         QString::fromUtf8(accented.substr(0, 502))},
        {"a surrogate pair", item("<description>" + emoji + "</description>"),
         QString::fromUtf8(emoji.substr(0, 503))},
        {"none", item(""), u"(none)"_s},
    }, summaryOf);
}

TEST(XmlFeed, TakesTheFirstDateThatParses)
{
    // Wraps the given date elements into one item and returns its published time, or nullopt when
    // no item came back.
    const auto published = [](const char *dates) {
        const std::optional<ParsedItem> item =
            onlyItem(around(std::string("<item><title>T</title><link>https://acme.com/1</link>") + dates + "</item>"));
        return item ? item->published : std::nullopt;
    };
    // The unparsable pubDate is skipped and the later dc:date is used. When pubDate does parse, it
    // wins even though a dc:date follows.
    EXPECT_EQ(published("<pubDate>last Tuesday</pubDate><dc:date>2024-03-05T14:30:00Z</dc:date>"),
              utc(2024, 3, 5, 14, 30));
    EXPECT_EQ(published("<pubDate>Mon, 04 Mar 2024 10:00:00 +0000</pubDate><dc:date>2024-03-05T14:30:00Z</dc:date>"),
              utc(2024, 3, 4, 10));
    EXPECT_EQ(published("<pubDate>soon</pubDate>"), std::nullopt);
}

TEST(XmlFeed, TakesTheFirstNonEmptyTitleOutsideEntries)
{
    // The second argument adds channel-level elements. The blank first title is skipped, and the
    // entity in the next one is decoded into the feed title.
    const std::optional<ParsedFeed> feed = FeedParser::parse(around(
        "<item><title>Entry</title><link>https://acme.com/1</link></item><image><title>Logo</title></image>",
        "<title> </title><description>About</description><title>Acme &amp; Co</title>"));
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->title, u"Acme & Co"_s);
}

// An Atom source element describes the feed the entry first appeared in:
// its title and links are not the entry's.
TEST(XmlFeed, KeepsTheSourceElementApartFromTheEntry)
{
    // The source block comes first but its id, title and link are not taken. The entry keeps its
    // own title and link. An Atom source also leaves sourceName empty.
    const std::optional<ParsedItem> ownFirst = onlyItem(atom(R"(
        <entry>
          <source><id>https://origin.example.com/</id><title>Origin</title>
            <link href="https://origin.example.com/"/></source>
          <title>Own</title><link href="https://acme.com/own"/>
        </entry>)"));
    ASSERT_TRUE(ownFirst);
    EXPECT_EQ(ownFirst->title, u"Own"_s);
    EXPECT_EQ(ownFirst->link, u"https://acme.com/own"_s);
    EXPECT_EQ(ownFirst->sourceName, std::nullopt);

    // An entry nested inside a source makes the whole document fail, not just that entry.
    EXPECT_FALSE(FeedParser::parse(atom(R"(
        <entry><title>Own</title>
          <source><link href="https://origin.example.com/"/><entry><title>X</title></entry></source>
        </entry>)")));

    // An RSS source element is trimmed and entity-decoded into sourceName, and its url attribute
    // becomes sourceURL.
    const std::optional<ParsedItem> rssSource = onlyItem(around(R"(
        <item><title>T</title><link>https://acme.com/1</link>
          <source url="https://wire.example.com/feed"> Wire &amp; Co </source></item>)"));
    ASSERT_TRUE(rssSource);
    EXPECT_EQ(rssSource->sourceName, u"Wire & Co"_s);
    EXPECT_EQ(rssSource->sourceURL, u"https://wire.example.com/feed"_s);
}

TEST(XmlFeed, ToleratesBlankLinesBeforeTheDeclaration)
{
    const QByteArray feed = around("<item><title>One</title><link>https://acme.com/1</link></item>");
    // Leading spaces, tabs, LF and CRLF before the declaration are skipped.
    for (const QByteArray &prefix : {QByteArray("\n"), QByteArray("\r\n\r\n"), QByteArray(" \t\n")})
        EXPECT_TRUE(FeedParser::parse(QByteArray(prefix + feed))) << prefix.toStdString();
    EXPECT_FALSE(FeedParser::parse(QByteArray("x\n" + feed))) << "only white space is skipped";
}

TEST(XmlFeed, YieldsNothingForDocumentsThatAreNotFeeds)
{
    // Each of these must give no feed. An empty input, a channel with no items, a sitemap and an
    // HTML page are not feeds. The last two are rejected as a whole: one broken item after two
    // good ones, and an HTML-only entity (&nbsp;) that XML does not define.
    for (const char *document : {
             "",
             "<rss><channel><title>Empty</title></channel></rss>",
             "<?xml version=\"1.0\"?><urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"
             "<url><loc>https://acme.com/</loc></url></urlset>",
             "<!DOCTYPE html><html><head><title>Acme</title></head><body><p>Hi<br></body></html>",
             "<rss><channel><item><title>One</title><link>https://acme.com/1</link></item>"
             "<item><title>Two</title><link>https://acme.com/2</link></item><item><title>Broken</item>"
             "</channel></rss>",
             "<rss><channel><item><title>A&nbsp;B</title><link>https://acme.com/1</link></item></channel></rss>",
         })
        EXPECT_FALSE(FeedParser::parse(document)) << document;
}

// A document whose root or version says it is a feed is one without
// entries too, for the scanner; proving a candidate still takes an entry.
TEST(FeedDocument, AFeedWithoutEntriesIsAFeedOfNothing)
{
    // isFeed says whether parseDocument should recognise the document. A JSON object counts only
    // when it carries a version, and a broken RSS document does not count even though its root is
    // rss.
    const struct {
        const char *document;
        bool isFeed;
    } cases[] = {
        {"<rss><channel><title>Empty</title></channel></rss>", true},
        {R"(<feed xmlns="http://www.w3.org/2005/Atom"/>)", true},
        {R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"/>)", true},
        {R"({"version": "https://jsonfeed.org/version/1", "items": []})", true},
        {R"({"items": []})", false},
        {R"(<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9"/>)", false},
        {"<html><head><title>Acme</title></head></html>", false},
        {"<rss><channel><item><title>Broken</item></channel></rss>", false},
    };
    for (const auto &c : cases) {
        const std::optional<ParsedFeed> document = FeedParser::parseDocument(c.document);
        EXPECT_EQ(document.has_value(), c.isFeed) << c.document;
        // Even recognised documents have no items here, and parse still rejects every one of them
        // because it requires an entry.
        EXPECT_TRUE(!document || document->items.isEmpty()) << c.document;
        EXPECT_FALSE(FeedParser::parse(c.document)) << c.document;
    }
}

// A reader that has only the start of a long document judges it by the
// entries complete within it.
TEST(XmlFeed, TheStartOfADocumentYieldsItsCompleteEntries)
{
    // Two complete items. The cuts below are measured from the first closing tag and the second
    // opening tag.
    const QByteArray whole = around("<item><title>One</title><link>https://acme.com/1</link></item>"
                                 "<item><title>Two</title><link>https://acme.com/2</link></item>");
    // The position of the second item's opening tag, searched from the first closing tag onwards.
    const qsizetype secondItem = whole.indexOf("<item>", whole.indexOf("</item>"));
    // Expected counts. A cut 15 bytes into the second item ends inside "<title>Tw", so one item. A
    // cut just before the second item also gives one, with leading whitespace allowed. A cut
    // before the first closing tag gives none. A stray extra closing tag makes the text malformed
    // rather than truncated, so none. A truncated JSON Feed also gives none.
    const std::pair<QByteArray, qsizetype> cases[] = {
        {whole, 2},
        {whole.first(secondItem + 15), 1},
        {"\n" + whole.first(secondItem), 1},
        {whole.first(whole.indexOf("</item>")), 0},
        {whole.first(secondItem) + "</item>", 0},
        {R"({"version": "https://jsonfeed.org/version/1.1", "items": [{"url": "https://acme.com/1", "title": "One"})", 0},
    };
    for (const auto &[start, items] : cases) {
        const std::optional<ParsedFeed> feed = FeedParser::parseStart(start);
        // A missing feed counts as zero items, so each case compares a single number.
        EXPECT_EQ(feed ? feed->items.size() : 0, items) << start.toStdString();
    }
    // The same truncated text that parseStart accepts is refused by parse.
    EXPECT_FALSE(FeedParser::parse(whole.first(secondItem))) << "only a start is read as one";
}
