// Where each kind of request may lead, judged by where its name resolves:
// the machine's own name resolves on the machine itself, through the real
// resolver, and must be refused wherever a page or a redirect names it.

#include "LogoFetch.h"
#include "OwnName.h"
#include "PageFetching.h"
#include "Scanner.h"
#include "ScopedConnectTo.h"
#include "TemporaryStore.h"
#include "TestHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

enum class Route { discovery, scanRedirect, logo };

const char *name(Route route)
{
    switch (route) {
    case Route::discovery:
        return "discovery";
    case Route::scanRedirect:
        return "scan redirect";
    case Route::logo:
        return "logo";
    }
    return "";
}

class Destinations : public testing::Test
{
protected:
    // Whether the request reached the server and its answer was taken.
    bool reaches(Route route, const QString &url)
    {
        switch (route) {
        case Route::discovery:
            return QCoro::waitFor(Discovery::fetchData(QUrl(url))).has_value();
        case Route::logo:
            return QCoro::waitFor(Logos::fetch(url)).has_value();
        case Route::scanRedirect: {
            const qint64 company = *t.store->addCompany("news.example", "news.example", 0, {}, 60, "high").id;
            server.route("news.example", "/feed", TestHttpReply::redirect(302, url.toUtf8()));
            t.store->addSource(company, SourceKind::press, "http://news.example/feed", {});
            Scanner scanner(*t.store);
            QCoro::waitFor(scanner.scan(company));
            const bool stored = !t.store->items(company, 10).isEmpty();
            t.store->removeCompany(company, "news.example");
            return stored;
        }
        }
        return false;
    }

    TemporaryStore t;
    TestHttpServer server;
};

TEST_F(Destinations, NamesResolvingToTheUsersMachineAreRefused)
{
    const std::optional<QString> own = ownName();
    if (!own)
        GTEST_SKIP() << "this machine's name does not resolve to its own addresses";
    const QString port = QString::number(server.port());
    const ScopedConnectTo connectTo(server.connectTo("news.example") + ',' + server.connectTo("93.184.216.34"));
    const QByteArray feed = R"(<rss version="2.0"><channel><title>Feed</title><item><title>Memo</title>
        <link>https://news.example/memo</link></item></channel></rss>)";
    server.setFallback([&](const TestHttpRequest &) { return TestHttpReply::text(feed + QByteArray(100, ' ')); });
    const struct {
        Route route;
        QString url;
        bool reached;
    } cases[] = {
        {Route::discovery, "http://" + *own + ':' + port + "/page", false},
        {Route::scanRedirect, "http://" + *own + ':' + port + "/feed", false},
        {Route::logo, "http://" + *own + ':' + port + "/logo.png", false},
        {Route::discovery, "http://93.184.216.34/page", true},
        {Route::scanRedirect, "http://93.184.216.34/feed", true},
        {Route::logo, "http://93.184.216.34/logo.png", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(name(c.route)) + ' ' + c.url.toStdString());
        server.clearRequests();

        EXPECT_EQ(reaches(c.route, c.url), c.reached);
        const bool asked = std::ranges::any_of(server.requests(), [&](const TestHttpRequest &request) {
            return request.host == QUrl(c.url).host().toLower().toUtf8();
        });
        EXPECT_EQ(asked, c.reached);
    }
}

} // namespace
