/*
 * Checks that a client with limited reach judges each request by the addresses its host name
 * resolves to, not by the name. Name resolution goes through a fixed table, so one name can give a
 * loopback address, a public and a loopback address together, or an unreachable address before a
 * reachable one. The fixture's server answers routed paths and a fallback, and only news.example
 * is connected to it directly. Each case records whether a refusal came before any request reached
 * an inward host.
 */
#include "HttpClient.h"
#include "QtPrinters.h"
#include "ScopedConnectTo.h"
#include "TestHttpServer.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace {

using Reach = HttpClientSettings::Reach;

// Names answer as this table says, so that one may resolve to several
// addresses at once.
QCoro::Task<QHostInfo> lookUpInTable(QString name, QDeadlineTimer)
{
    static const QHash<QString, QStringList> table{
        {"inside.example", {"127.0.0.1"}},
        {"rebound.example", {"93.184.216.34", "127.0.0.1"}},
        // Nothing listens on 127.0.0.2, so the second address is used.
        {"moved.example", {"127.0.0.2", "127.0.0.1"}},
    };
    QHostInfo info;
    QList<QHostAddress> addresses;
    // A name missing from the table gives an empty address list.
    for (const QString &address : table.value(name))
        addresses.append(QHostAddress(address));
    info.setAddresses(addresses);
    co_return info;
}

// Clients that judge where requests lead resolve names themselves and
// connect to the addresses they judged; only news.example is routed.
class HttpDestinationTest : public testing::Test
{
protected:
    QString at(const QString &host, const QString &path) const
    {
        // Every url uses the fixture server's port, so connections to resolved addresses reach it.
        return QStringLiteral("http://%1:%2%3").arg(host).arg(server.port()).arg(path);
    }

    TestHttpServer server;
    // Routes news.example to the test server for the fixture's lifetime.
    ScopedConnectTo connectTo{server.connectTo(QStringLiteral("news.example"))};
};

TEST_F(HttpDestinationTest, RequestsAreJudgedByTheAddressesTheirNamesResolveTo)
{
    server.route("news.example", "/inward", TestHttpReply::redirect(302, at("inside.example", "/feed").toUtf8()));
    server.route("news.example", "/rebound", TestHttpReply::redirect(302, at("rebound.example", "/feed").toUtf8()));
    server.setFallback([](const TestHttpRequest &) { return TestHttpReply::text("arrived"); });
    const struct {
        Reach reach;
        QString url;
        QString refusal; // empty when the answer arrives
    } cases[] = {
        {Reach::web, at("inside.example", "/feed"), "address refused"},
        {Reach::web, at("rebound.example", "/feed"), "address refused"},
        {Reach::web, "http://news.example/inward", "address refused"},
        {Reach::noInwardRedirects, at("inside.example", "/feed"), {}},
        {Reach::noInwardRedirects, at("moved.example", "/feed"), {}},
        {Reach::noInwardRedirects, "http://news.example/inward", "redirect from a public to a private address refused"},
        {Reach::noInwardRedirects, "http://news.example/rebound", "redirect from a public to a private address refused"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        server.clearRequests();
        HttpClient client({.reach = c.reach, .lookUpHost = lookUpInTable});

        const HttpResult result = QCoro::waitFor(client.send({.url = QUrl(c.url)}));

        if (c.refusal.isEmpty()) {
            ASSERT_TRUE(result) << result.error().description.toStdString();
            EXPECT_EQ(result->body, "arrived");
            // The server sees the requested name as Host even though the client connected to an
            // address it resolved.
            EXPECT_EQ(server.requests().constLast().host, QUrl(c.url).host().toUtf8());
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error().description, c.refusal);
            // On refusal, only the news.example hop reached the server; refused hosts were never
            // contacted.
            for (const TestHttpRequest &request : server.requests())
                EXPECT_EQ(request.host, "news.example");
        }
    }
}

} // namespace
