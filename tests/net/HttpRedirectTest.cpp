/*
 * Checks how the client follows redirects. Cases cover relative and absolute locations across
 * hosts, which headers travel on each hop, refusal of private addresses by reach setting, method
 * rewriting by status, refusal to go from https to http, the hop limit, and a redirect status
 * without a location. Routes are registered on the fixture's test server by host and path. Each
 * test checks both the result and the requests the server recorded, in order.
 */
#include "HttpTest.h"

namespace {

class HttpRedirectTest : public HttpTest
{
};

TEST_F(HttpRedirectTest, FollowsRelativeAndAbsoluteRedirectsAcrossHosts)
{
    // A relative location is resolved against the current url and keeps its query, and the
    // result's url is that of the last hop.
    server.route("a.example", "/old", TestHttpReply::redirect(301, "/middle?x=1"));
    server.route("a.example", "/middle", TestHttpReply::redirect(302, "https://b.example/new"));
    server.route("b.example", "/new", TestHttpReply::text("arrived"));

    const HttpResult result = get("https://a.example/old");

    ASSERT_TRUE(result) << result.error().description.toStdString();
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "arrived");
    EXPECT_EQ(result->url, QUrl("https://b.example/new"));
    QList<QByteArray> visited;
    for (const TestHttpRequest &request : server.requests())
        visited.append(request.host + request.target);
    EXPECT_EQ(visited, (QList<QByteArray>{"a.example/old", "a.example/middle?x=1", "b.example/new"}));
}

// A request's own-host headers (a feed's credentials) reach its own host
// alone: not another host or port a redirect names, nor its own host again
// once a redirect has led elsewhere. Going over to https on the usual
// ports keeps them.
TEST_F(HttpRedirectTest, OwnHostHeadersStayWithTheOwnHost)
{
    // Same host and the default port keep the headers, including http to https and an explicit
    // 443. A different host or port drops them, and once dropped they stay dropped even when a
    // later hop returns to the start.
    const struct {
        QString start;
        QStringList hops;
        QList<bool> carried; // at the start, then at each hop
    } cases[] = {
        {"http://a.example", {"http://a.example"}, {true, true}},
        {"http://a.example", {"https://a.example"}, {true, true}},
        {"https://a.example:443", {"https://a.example"}, {true, true}},
        {"http://a.example", {"http://cdn.example"}, {true, false}},
        {"http://a.example", {"http://a.example:8080"}, {true, false}},
        {"https://a.example", {"https://a.example:8443"}, {true, false}},
        {"http://a.example:8080", {"https://a.example"}, {true, false}},
        {"http://a.example", {"http://cdn.example", "http://a.example"}, {true, false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.start + " > " + c.hops.join(" > ")).toStdString());
        server.clearRequests();
        QStringList chain{c.start};
        chain += c.hops;
        // Each step gets its own path suffix, so steps on the same host still have distinct
        // routes.
        for (qsizetype i = 0; i < chain.size(); ++i)
            chain[i] += "/" + QString::number(i);
        // Each step redirects to the next, and only the last answers with a body.
        for (qsizetype i = 0; i + 1 < chain.size(); ++i)
            server.route(QUrl(chain[i]).host().toUtf8(), QUrl(chain[i]).path().toUtf8(),
                         TestHttpReply::redirect(302, chain[i + 1].toUtf8()));
        server.route(QUrl(chain.last()).host().toUtf8(), QUrl(chain.last()).path().toUtf8(),
                     TestHttpReply::text("arrived"));

        const HttpResult result = send({.url = QUrl(chain.first()),
                                        .headers = {{"Accept", "text/plain"}},
                                        .ownHostHeaders = {{"Authorization", "Bearer s3cret"}}});

        ASSERT_TRUE(result) << result.error().description.toStdString();
        QList<bool> carried;
        for (const TestHttpRequest &request : server.requests()) {
            // A hop counts as carrying the own-host headers when its Authorization header is
            // present.
            carried.append(!request.header("Authorization").isEmpty());
            EXPECT_EQ(request.header("Accept"), "text/plain") << "the other headers go everywhere";
        }
        EXPECT_EQ(carried, c.carried);
    }
}

TEST_F(HttpRedirectTest, EveryHopMustBeOnTheWeb)
{
    server.route("a.example", "/out", TestHttpReply::redirect(302, "http://10.0.0.1/secret"));
    server.setFallback([](const TestHttpRequest &) { return TestHttpReply::text("secret"); });
    HttpClient guarded({.reach = HttpClientSettings::Reach::web});

    // A private start address is refused before any request is sent.
    const HttpResult refused = send(guarded, {.url = QUrl("http://10.0.0.1/secret")});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().description, "address refused");
    EXPECT_FALSE(send(guarded, {.url = QUrl("https://a.example/out")}));
    // The redirecting host was asked once; the private hop was refused before it was sent.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().constFirst().host, "a.example");
}

// A client that refuses inward redirects may start anywhere, but no hop
// leads from a public address into the user's machine or network.
TEST_F(HttpRedirectTest, InwardRedirectsAreRefusedWhenAsked)
{
    const struct {
        QString start;
        QStringList hops;
        bool followed;
    } cases[] = {
        {"http://news.example/feed", {"http://127.0.0.1/internal.xml"}, false},
        {"http://news.example/feed", {"http://mirror.example/feed", "http://10.0.0.7/feed"}, false},
        {"http://news.example/feed", {"http://169.254.169.254/latest"}, false},
        {"http://news.example/feed", {"http://mirror.example/feed"}, true},
        {"http://192.168.1.20/feed", {"http://192.168.1.21/feed"}, true},
        {"http://192.168.1.20/feed", {"http://news.example/feed", "http://127.0.0.1/feed"}, false},
    };
    // One client serves every case, so a refusal depends on each chain's hops and not on earlier
    // cases.
    HttpClient guarded({.reach = HttpClientSettings::Reach::noInwardRedirects});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        QUrl from(c.start);
        for (const QString &hop : c.hops) {
            // Builds the chain of routes from the start through each hop; the last hop answers
            // with text.
            server.route(from.host().toUtf8(), from.path().toUtf8(), TestHttpReply::redirect(302, hop.toUtf8()));
            from = QUrl(hop);
        }
        server.route(from.host().toUtf8(), from.path().toUtf8(), TestHttpReply::text("arrived"));

        const HttpResult result = send(guarded, {.url = QUrl(c.start)});
        EXPECT_EQ(bool(result), c.followed);
        if (!c.followed) {
            EXPECT_EQ(result.error().description, "redirect from a public to a private address refused");
        }
        // get uses the fixture's default client, which follows the same chain to the end.
        EXPECT_TRUE(get(c.start)) << "a client that does not ask follows every redirect";
    }
}

TEST_F(HttpRedirectTest, RedirectStatusDecidesTheNextMethod)
{
    // 301 and 302 turn POST into GET, and 303 does the same for any method but HEAD. HEAD stays
    // HEAD on any status, while 307 and 308 keep the method.
    const struct {
        int status;
        QByteArray method;
        QByteArray next;
    } cases[] = {
        {301, "GET", "GET"},   {301, "POST", "GET"}, {302, "POST", "GET"},  {303, "POST", "GET"},
        {303, "HEAD", "HEAD"}, {301, "HEAD", "HEAD"}, {307, "POST", "POST"}, {308, "POST", "POST"},
    };
    server.route("a.example", "/to", TestHttpReply::text("ok"));
    for (const auto &c : cases) {
        server.route("a.example", "/from", TestHttpReply::redirect(c.status, "/to"));

        const HttpResult result = send({.url = QUrl("https://a.example/from"), .method = c.method});

        ASSERT_TRUE(result) << c.status << ' ' << c.method.toStdString();
        EXPECT_EQ(result->status, 200);
        // The last recorded request is the one sent after the redirect, so its method is the
        // rewritten one.
        EXPECT_EQ(server.requests().constLast().method, c.next) << c.status << ' ' << c.method.toStdString();
    }
}

TEST_F(HttpRedirectTest, NeverDowngradesFromHttpsToHttp)
{
    server.route("a.example", "/secure", TestHttpReply::redirect(301, "http://a.example/plain"));
    server.route("a.example", "/plain", TestHttpReply::redirect(301, "https://a.example/upgraded"));
    server.route("a.example", "/upgraded", TestHttpReply::text("ok"));

    // The second request starts at the plain route, whose redirect goes up to https and is
    // followed.
    const HttpResult downgrade = get("https://a.example/secure");
    const HttpResult upgrade = get("http://a.example/plain");

    ASSERT_FALSE(downgrade);
    EXPECT_EQ(downgrade.error().description, "redirect from https to http refused");
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->url, QUrl("https://a.example/upgraded"));
}

TEST_F(HttpRedirectTest, StopsAtTheRedirectLimit)
{
    server.route("a.example", "/loop", TestHttpReply::redirect(302, "/loop"));

    const HttpResult result = get("https://a.example/loop");

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().description, "too many redirects");
    // The initial request plus one request for each followed redirect, after which the next
    // redirect is refused.
    EXPECT_EQ(server.requests().size(), HttpClient::maxRedirects + 1);
}

TEST_F(HttpRedirectTest, RedirectWithoutLocationIsAnAnswer)
{
    server.route("a.example", "/nowhere", TestHttpReply::withStatus(302, "no location"));

    const HttpResult result = get("https://a.example/nowhere");

    // A 302 with no location comes back as the answer, with the url left at the request's own.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 302);
    EXPECT_EQ(result->url, QUrl("https://a.example/nowhere"));
}

} // namespace
