/*
 * Drives Discovery::run end to end against a TestHttpServer that answers for every site, with the
 * fixture's ScopedConnectTo routing the client's connections to it for each test's lifetime. Each
 * test serves pages, feeds, headers and redirects, waits on the coroutine through QCoro::waitFor,
 * and then checks two things together: the DiscoveryResult's name, feeds, logo and links, and the
 * exact requests the server recorded. The first feed of every result is the news search built from
 * the name and domain, so tests that look only at proved feeds drop it with mid(1). Further tests
 * cover candidates that point into loopback or private addresses, a run cut short by a timeout,
 * and proofs limited in number, concurrency and bytes read.
 */
#include "DiscoveryPrinters.h"
#include "DiscoveryRun.h"
#include "FixtureSites.h"
#include "HttpClient.h"
#include "NewsSearch.h"
#include "ScopedConnectTo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace std::chrono_literals;
using Discovery::DiscoveryResult;
using Discovery::FoundFeed;
using Discovery::FoundLink;

// Builds the feed every result lists first, from the name and domain given to googleNewsURL.
FoundFeed newsSearch(const QString &name, const QString &domain)
{
    return {SourceKind::googleNews, Discovery::googleNewsURL(name, domain), "Google News"};
}

class DiscoveryRunTest : public testing::Test
{
protected:
    // With an empty name, the result's name comes from the site's title. When no site answers, it
    // comes from the domain with its first letter capitalised, as "not a domain" becoming "Not a
    // domain" shows below.
    DiscoveryResult run(const QString &domain, const QString &name = {})
    {
        return QCoro::waitFor(Discovery::run(domain, name));
    }

    // Joins host and target, so a request for /about on acme.example reads "acme.example/about",
    // the form the tests search for.
    QList<QByteArray> requested() const
    {
        QList<QByteArray> lines;
        for (const TestHttpRequest &request : server.requests())
            lines.append(request.host + request.target);
        return lines;
    }

    // A site is never asked for the same page twice in one run, but for its
    // home page, where a section that redirects home lands again.
    static void expectEachAskedOnce(const QList<QByteArray> &requests)
    {
        for (const QByteArray &each : requests) {
            // A home page request has target "/", so its line ends in ".example/"; only those
            // lines may repeat, since every fixture host ends in .example.
            if (!each.endsWith(".example/")) {
                EXPECT_EQ(requests.count(each), 1) << each.toStdString();
            }
        }
    }

    // The server is declared first so that it is constructed before connectTo reads its address;
    // members are built in declaration order.
    TestHttpServer server;
    ScopedConnectTo connectTo{server.connectTo()};
};

TEST_F(DiscoveryRunTest, ANewsroomSiteGivesItsFeedLogoPagesAndProfiles)
{
    FixtureSites::serveNewsroomSite(server);

    // The input has upper case, www and a path, yet every URL in the result is lower case on the
    // bare acme.example.
    const DiscoveryResult result = run("HTTPS://www.Acme.example/en/about");

    EXPECT_EQ(result.name, "Acme Robotics");
    // No name was passed, so the news search uses the site's own title.
    EXPECT_EQ(result.feeds, QList<FoundFeed>({newsSearch("Acme Robotics", "acme.example"),
                                              {SourceKind::press, "https://acme.example/newsroom/feed.xml", "Acme Newsroom"}}));
    EXPECT_EQ(result.logo, "https://acme.example/apple-touch-icon.png");
    EXPECT_EQ(result.links, QList<FoundLink>({
                                {LinkKind::website, "https://acme.example"},
                                {LinkKind::press, "https://acme.example/newsroom"},
                                {LinkKind::blog, "https://acme.example/blog"},
                                {LinkKind::ir, "https://investors.acme.example"},
                                {LinkKind::linkedin, "https://www.linkedin.com/company/acme-robotics"},
                                {LinkKind::x, "https://x.com/acmerobotics"},
                                {LinkKind::youtube, "https://www.youtube.com/@acmerobotics"},
                                {LinkKind::github, "https://github.com/acme-robotics"},
                            }));

    // Everything was found before the company pages: no company pass, no
    // site map, no probes, and the comment feed was never asked for.
    const QList<QByteArray> requests = requested();
    // Pages a later stage would fetch, plus a comment feed and another language's newsroom feed,
    // none of which may be asked for.
    const QByteArray unwanted[] = {"acme.example/about", "acme.example/sitemap.xml", "acme.example/feed",
                                   "acme.example/blog/comments/feed/", "acme.example/de/newsroom/feed.xml"};
    for (const QByteArray &path : unwanted)
        EXPECT_FALSE(requests.contains(path)) << path.toStdString();
    // updates.rss is requested even though it does not end up among the feeds.
    EXPECT_TRUE(requests.contains("acme.example/updates.rss"));
    expectEachAskedOnce(requests);
}

TEST_F(DiscoveryRunTest, AQuietSiteIsProbedAndItsMapsRead)
{
    FixtureSites::serveQuietSite(server);

    // The caller's "Quiet" differs from the title "Quiet Systems": the result's name takes the
    // title, while the search keeps the caller's name.
    const DiscoveryResult result = run("quiet.example", "Quiet");

    EXPECT_EQ(result.name, "Quiet Systems");
    // The search looks for the name the caller chose.
    EXPECT_EQ(result.feeds, QList<FoundFeed>({newsSearch("Quiet", "quiet.example"),
                                              {SourceKind::press, "https://quiet.example/rss", "press"}}));
    EXPECT_EQ(result.logo, "https://quiet.example/favicon.ico");
    EXPECT_EQ(result.links, QList<FoundLink>({
                                {LinkKind::website, "https://quiet.example"},
                                {LinkKind::press, "https://quiet.example/news"},
                                {LinkKind::ir, "https://quiet.example/investors"},
                                {LinkKind::linkedin, "https://www.linkedin.com/company/quiet-systems"},
                            }));
    const QList<QByteArray> requests = requested();
    EXPECT_TRUE(requests.contains("quiet.example/about"));
    // The news site map is read, while the products map listed beside it is never requested.
    EXPECT_TRUE(requests.contains("quiet.example/sitemap-news-2024.xml"));
    EXPECT_FALSE(requests.contains("quiet.example/sitemap-products.xml"));
    expectEachAskedOnce(requests);
}

TEST_F(DiscoveryRunTest, FeedsDeclaredInTheHomePagesHeadersAreProvedAfterThePagesOwn)
{
    // The page declares one feed; its answer's Link headers declare the same
    // one again, a second, one that is no feed and one inside the user's network.
    const QByteArray port = QByteArray::number(server.port());
    // Three Link headers carry four entries, the second header holding two separated by a comma.
    server.route("headers.example", "/",
                 FixtureSites::html(R"(<html><head><title>Header Works</title>
                     <link rel="alternate" type="application/rss+xml" title="Page feed" href="/page.xml">
                     </head><body></body></html>)")
                     .withHeader("Link", R"(</page.xml>; rel="alternate"; type="application/rss+xml")")
                     .withHeader("Link", R"(</news.xml>; rel="alternate"; type="application/rss+xml"; title="News", )"
                                         R"(</missing.xml>; rel="alternate"; type="application/atom+xml")")
                     .withHeader("Link", "<http://127.0.0.1:" + port
                                             + R"(/local.xml>; rel="alternate"; type="application/rss+xml")"));
    server.route("headers.example", "/page.xml", TestHttpReply::text(FixtureSites::rss("Page", "headers.example")));
    server.route("headers.example", "/news.xml", TestHttpReply::text(FixtureSites::rss("News", "headers.example")));
    // The loopback route exists so that any request reaching it would be recorded and fail the
    // host check at the end.
    server.route("127.0.0.1", "/local.xml", TestHttpReply::text(FixtureSites::rss("Local", "127.0.0.1")));

    const DiscoveryResult result = run("headers.example");

    // mid(1) drops the news search feed, which always comes first.
    QList<FoundFeed> feeds = result.feeds.mid(1);
    std::ranges::sort(feeds, {}, &FoundFeed::url); // proofs complete in any order
    // page.xml keeps the title from the page's link element, since its header entry has none;
    // news.xml takes its title from the header. missing.xml has no route and is left out.
    EXPECT_EQ(feeds, QList<FoundFeed>({{SourceKind::press, "https://headers.example/news.xml", "News"},
                                       {SourceKind::press, "https://headers.example/page.xml", "Page feed"}}));
    const QList<QByteArray> requests = requested();
    // page.xml is declared both in the page and in a header, yet it is requested only once.
    EXPECT_EQ(requests.count("headers.example/page.xml"), 1) << "declared twice, proved once";
    EXPECT_TRUE(requests.contains("headers.example/missing.xml"));
    EXPECT_FALSE(requests.contains("headers.example/feed")) << "a proved feed means no probing";
    for (const TestHttpRequest &request : server.requests())
        EXPECT_EQ(request.host, "headers.example");
}

TEST_F(DiscoveryRunTest, AFeedDeclaredOnlyInAHeaderIsFound)
{
    server.route("quiet.example", "/",
                 FixtureSites::html("<html><head><title>Quiet Feeds</title></head><body></body></html>")
                     .withHeader("Link", R"(<https://quiet.example/updates>; rel="alternate"; type="application/rss+xml")"));
    server.route("quiet.example", "/updates", TestHttpReply::text(FixtureSites::rss("Updates", "quiet.example")));

    const DiscoveryResult result = run("quiet.example");

    // A header entry with no title yields the title "Feed".
    EXPECT_EQ(result.feeds, QList<FoundFeed>({newsSearch("Quiet Feeds", "quiet.example"),
                                              {SourceKind::press, "https://quiet.example/updates", "Feed"}}));
}

TEST_F(DiscoveryRunTest, AnUnreachableSiteGivesTheSmallestResult)
{
    // No route exists for nowhere.example, so every request fails.
    const DiscoveryResult result = run("nowhere.example", "Nowhere Inc");

    EXPECT_EQ(result.name, "Nowhere Inc");
    EXPECT_EQ(result.feeds, QList<FoundFeed>({newsSearch("Nowhere Inc", "nowhere.example")}));
    // The logo falls back to /favicon.ico on the domain even though nothing answered.
    EXPECT_EQ(result.logo, "https://nowhere.example/favicon.ico");
    EXPECT_EQ(result.links, QList<FoundLink>({{LinkKind::website, "https://nowhere.example"}}));
    // A string that is no domain gives no logo and no links at all, only the name and the search
    // feed.
    EXPECT_EQ(run("not a domain"),
              DiscoveryResult({"Not a domain", {newsSearch("Not a domain", "not a domain")}, std::nullopt, {}}));
}

TEST_F(DiscoveryRunTest, ContentCannotSendRequestsIntoTheUsersNetwork)
{
    const QByteArray port = QByteArray::number(server.port());
    // Every candidate here points at loopback, a private address or localhost, and the newsroom
    // link is the one target that stays on the site.
    server.route("trap.example", "/", FixtureSites::html(R"(<html><head><title>Trap</title>
        <link rel="alternate" type="application/rss+xml" href="http://127.0.0.1:)" + port + R"(/feed.xml">
        <link rel="alternate" type="application/rss+xml" href="https://10.0.0.1/feed">
        <link rel="icon" href="http://localhost/icon.png"></head>
        <body><a href="https://trap.example/newsroom">Newsroom</a></body></html>)"));
    // The first hop is on the site and gets requested; the redirect target is a private address
    // and must not be.
    server.route("trap.example", "/newsroom", TestHttpReply::redirect(302, "https://192.168.0.1/newsroom"));
    // The site map lists a link-local address, which must not be fetched either.
    server.route("trap.example", "/sitemap.xml", TestHttpReply::text("<urlset><url><loc>https://169.254.169.254/latest/</loc></url></urlset>"));

    const DiscoveryResult result = run("trap.example");

    // The icon on localhost is refused, so the logo falls back to the site's favicon.
    EXPECT_EQ(result.logo, "https://trap.example/favicon.ico");
    bool redirected = false;
    for (const TestHttpRequest &request : server.requests()) {
        EXPECT_EQ(request.host, "trap.example") << "nothing leaves the site, a redirect hop neither";
        redirected = redirected || request.path() == "/newsroom";
    }
    EXPECT_TRUE(redirected) << "the page that redirects inward was asked for";
    // The newsroom does not become a press link, because its redirect leads off the site.
    EXPECT_EQ(result.links, QList<FoundLink>({{LinkKind::website, "https://trap.example"}}));
}

TEST_F(DiscoveryRunTest, ASlowSiteEndsWithWhatWasFoundInTime)
{
    FixtureSites::serveNewsroomSite(server);
    // Every unrouted request stalls, and /blog is made to stall as well.
    server.setFallback([](const TestHttpRequest &) { return TestHttpReply::of(TestHttpReply::Kind::Stalled); });
    server.route("acme.example", "/blog", TestHttpReply::of(TestHttpReply::Kind::Stalled));

    // The run is given one second before it must return what it has found.
    const DiscoveryResult result = QCoro::waitFor(Discovery::run("acme.example", {}, 1s));

    EXPECT_EQ(result.name, "Acme Robotics");
    EXPECT_EQ(result.logo, "https://acme.example/apple-touch-icon.png");
    EXPECT_EQ(result.links.constFirst(), FoundLink({LinkKind::website, "https://acme.example"}));
}

// However many feeds a site declares, and however large they are, a run
// proves only the first ones, a few at a time, reading the start of each.
TEST_F(DiscoveryRunTest, ProofsAreBoundedWhateverTheSiteDeclares)
{
    // Every candidate answers after a pause, so that the proofs in flight
    // show in the arrival times: more than the bound would arrive together.
    constexpr auto answerAfter = 500ms;
    // Any host serves a feed under /feeds/ after 500 ms, and every other path gets a 404.
    server.setFallback([=](const TestHttpRequest &request) {
        if (!request.path().startsWith("/feeds/"))
            return TestHttpReply::withStatus(404);
        return TestHttpReply::text(FixtureSites::rss("Feed", request.host)).after(answerAfter);
    });
    // The HTTP client opens at most six connections to one server, so every
    // other candidate's host reaches this one by another name.
    const QString port = QString::number(server.port());
    // Even indices take the first pattern and odd ones the second: i=0 gives
    // many.example/feeds/0.xml and i=1 gives feeds.many.example/feeds/1.xml.
    const auto candidates = [](int count, const QString &even, const QString &odd) {
        QStringList urls;
        for (int i = 0; i < count; ++i)
            urls.append((i % 2 ? odd : even).arg(i));
        return urls;
    };
    const QStringList onTwoHosts = candidates(120, "https://many.example/feeds/%1.xml",
                                              "https://feeds.many.example/feeds/%1.xml");
    // Both patterns are the same, so each of the 120 candidates has its own host, host0 through
    // host119.
    const QStringList onManyHosts = candidates(120, "https://host%1.example/feeds/feed.xml",
                                               "https://host%1.example/feeds/feed.xml");
    QStringList oddHosts;
    // Only odd-numbered hosts get an explicit host=localhost:port mapping, joined with commas into
    // the routing list below.
    for (int i = 1; i < 120; i += 2)
        oddHosts.append(QString("host%1.example=localhost:%2").arg(i).arg(port));
    const auto linkElements = [](const QStringList &urls) {
        QByteArray links;
        for (const QString &url : urls)
            links += R"(<link rel="alternate" type="application/rss+xml" href=")" + url.toLatin1() + R"(">)";
        return FixtureSites::html("<html><head><title>Many</title>" + links + "</head></html>");
    };
    const auto linkHeader = [](const QStringList &urls) {
        QByteArrayList links;
        for (const QString &url : urls)
            links.append("<" + url.toLatin1() + R"(>; rel="alternate"; type="application/rss+xml")");
        return FixtureSites::html("<html><head><title>Linked</title></head></html>").withHeader("Link", links.join(", "));
    };
    // A feed whose first entry comes within the bound, and one whose first
    // comes after it, both longer than the HTTP client would ever read.
    const auto padded = [](qsizetype before, qsizetype after) {
        // The padding is an XML comment inserted before the first <item>, so a larger before
        // pushes the first entry further into the body.
        const QByteArray padding = "<!--" + QByteArray(before, ' ') + "-->";
        const QByteArray rss = FixtureSites::rss("Large", "large.example");
        const qsizetype item = rss.indexOf("<item>");
        // padded(2 << 20, 0) places 2,097,152 spaces ahead of the first item; padded(0,
        // maxBodySize) keeps the item in place and appends the padding after the feed instead.
        return TestHttpReply::text(rss.first(item) + padding + rss.sliced(item) + "<!--" + QByteArray(after, ' ') + "-->");
    };

    struct Case {
        const char *name;
        const char *domain;
        std::function<void()> serve;
        QString routes; // besides every host to the server
        qsizetype proofs; // requests for candidates
        qsizetype inFlight; // the most seen at once
        // The feeds expected after the news search, compared as sorted lists.
        QStringList proved;
    };
    // Of 120 declared candidates, 50 are requested, at most 8 at a time, and those 50 are the
    // first in declaration order. The large case requests both feeds but proves only the early
    // one.
    const Case cases[] = {
        {"a page declaring 120 feeds", "many.example", [&] { server.route("many.example", "/", linkElements(onTwoHosts)); },
         "feeds.many.example=localhost:" + port, 50, 8, onTwoHosts.first(50)},
        {"a Link header naming 120 hosts", "linked.example",
         [&] { server.route("linked.example", "/", linkHeader(onManyHosts)); }, oddHosts.join(u','), 50, 8,
         onManyHosts.first(50)},
        {"two feeds longer than the client reads", "large.example",
         [&] {
             server.route("large.example", "/",
                          FixtureSites::html(R"(<html><head><title>Large</title>
                              <link rel="alternate" type="application/rss+xml" href="/feeds/early.xml">
                              <link rel="alternate" type="application/rss+xml" href="/feeds/late.xml">
                              </head></html>)"));
             server.route("large.example", "/feeds/early.xml", padded(0, HttpClient::maxBodySize));
             server.route("large.example", "/feeds/late.xml", padded(2 << 20, 0));
         },
         {}, 2, 2, {"https://large.example/feeds/early.xml"}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        // Requests are cleared so that each case counts only its own, while routes from earlier
        // cases stay registered.
        server.clearRequests();
        each.serve();
        // The case's extra host mappings are appended to the server's own for this iteration only.
        const ScopedConnectTo routing(server.connectTo() + u',' + each.routes);

        const DiscoveryResult result = run(QString::fromLatin1(each.domain));

        QStringList proved;
        for (const FoundFeed &feed : result.feeds.mid(1))
            proved.append(feed.url);
        proved.sort();
        QStringList expected = each.proved;
        expected.sort();
        EXPECT_EQ(proved, expected);

        QList<std::chrono::steady_clock::time_point> arrivals;
        for (const TestHttpRequest &request : server.requests()) {
            if (request.path().startsWith("/feeds/"))
                arrivals.append(request.arrivedAt);
        }
        // Exactly the expected number of candidates is requested, whatever the site declares.
        EXPECT_EQ(arrivals.size(), each.proofs);
        qsizetype inFlight = 0;
        // For each arrival, the loop counts the arrivals in the next 400 ms. Each answer takes 500
        // ms, so those requests overlapped: eight arriving within 20 ms and a ninth at 510 ms
        // gives 8.
        for (const auto &arrival : arrivals) {
            inFlight = std::max(inFlight, qsizetype(std::ranges::count_if(arrivals, [&](const auto &other) {
                                    return other >= arrival && other - arrival < answerAfter - 100ms;
                                })));
        }
        EXPECT_EQ(inFlight, each.inFlight);
    }
}

} // namespace
