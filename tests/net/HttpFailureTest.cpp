#include "HttpTest.h"

#include <QElapsedTimer>
#include <QTcpServer>

namespace {

class HttpFailureTest : public HttpTest
{
protected:
    HttpResult getFailure(const TestHttpReply &reply)
    {
        server.route("news.example", "/feed", reply);
        return get("https://news.example/feed");
    }
};

TEST_F(HttpFailureTest, RefusedConnectionIsATransportFailure)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const ScopedConnectTo nowhere(u"*=127.0.0.1:" + QString::number(port));

    const HttpResult result = get("https://news.example/feed");

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, HttpError::Kind::Transport);
    EXPECT_EQ(result.error().description, "Connection refused");
}

// Qt cannot tell an answer that is not HTTP from a connection closed early.
TEST_F(HttpFailureTest, BrokenAnswersAreTransportFailures)
{
    using Kind = TestHttpReply::Kind;
    for (const Kind answer : {Kind::Garbage, Kind::HangUp, Kind::Truncated}) {
        const HttpResult result = getFailure(TestHttpReply::of(answer));

        ASSERT_FALSE(result) << int(answer);
        EXPECT_EQ(result.error().kind, HttpError::Kind::Transport) << int(answer);
        EXPECT_EQ(result.error().description, "Connection closed") << int(answer);
    }
}

TEST_F(HttpFailureTest, NonHttpAddressIsRefused)
{
    const HttpResult result = get("file:///etc/hostname");

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, HttpError::Kind::Transport);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpFailureTest, BodyIsReadUpToTheLimit)
{
    const HttpResult atLimit = getFailure(TestHttpReply::text(QByteArray(HttpClient::maxBodySize, 'x')));
    const HttpResult overLimit = getFailure(TestHttpReply::text(QByteArray(HttpClient::maxBodySize + 1, 'x')));

    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->body.size(), HttpClient::maxBodySize);
    ASSERT_FALSE(overLimit);
    EXPECT_EQ(overLimit.error().kind, HttpError::Kind::TooLarge);
    EXPECT_EQ(overLimit.error().description, "response too large");
}

// A request that needs only the start of a body gets it, cut, whatever the
// server announces or keeps sending.
TEST_F(HttpFailureTest, ARequestsBodyLimitCutsTheBody)
{
    constexpr qint64 limit = 100'000;
    struct Case {
        const char *name;
        TestHttpReply reply;
        qint64 size;
        bool isCut;
    };
    const Case cases[] = {
        {"at the limit", TestHttpReply::text(QByteArray(limit, 'x')), limit, false},
        {"one byte over", TestHttpReply::text(QByteArray(limit + 1, 'x')), limit, true},
        {"endless", TestHttpReply::endless(), limit, true},
        {"announced past the client's own limit", TestHttpReply::endless(HttpClient::maxBodySize + 1), limit, true},
    };
    for (const Case &each : cases) {
        server.route("news.example", "/feed", each.reply);
        const HttpResult result = send({.url = QUrl("https://news.example/feed"), .bodyLimit = limit});

        ASSERT_TRUE(result) << each.name << ": " << result.error().description.toStdString();
        EXPECT_EQ(result->status, 200) << each.name;
        EXPECT_EQ(result->body.size(), each.size) << each.name;
        EXPECT_EQ(result->isCut, each.isCut) << each.name;
    }
}

// However fast the server sends, only a client that stops reading passes.
TEST_F(HttpFailureTest, EndlessBodyStopsAtTheLimit)
{
    const std::optional<qint64> lengths[] = {std::nullopt, HttpClient::maxBodySize + 1, qint64(1) << 40};
    for (const std::optional<qint64> length : lengths) {
        const HttpResult result = getFailure(TestHttpReply::endless(length));

        ASSERT_FALSE(result) << length.value_or(-1);
        EXPECT_EQ(result.error().kind, HttpError::Kind::TooLarge) << length.value_or(-1);
    }
}

// Qt stops a body that expands past its safety limit; that is a broken
// transfer, reported at once rather than at the idle time-out.
TEST_F(HttpFailureTest, CompressionBombIsATransportFailure)
{
    const HttpResult result = getFailure(TestHttpReply::compressionBomb(qsizetype(100) << 20));

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, HttpError::Kind::Transport);
    EXPECT_TRUE(result.error().description.startsWith("Decompression failed")) << result.error().description.toStdString();
}

// A compressed body within the limits is an answer like any other.
TEST_F(HttpFailureTest, CompressedBodyIsDecoded)
{
    const HttpResult result = getFailure(TestHttpReply::compressionBomb(1000));

    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, QByteArray(1000, '\0'));
}

// Each time-out is bounded by how long the request took, far below the
// client's own 20 s, which would give the same error had the shorter one been
// ignored.
TEST_F(HttpFailureTest, SilenceEndsAtTheIdleTimeout)
{
    HttpClient impatient({.idleTimeout = 200ms, .requestTimeout = 20s});
    for (const TestHttpReply &reply : {TestHttpReply::text("late").after(5s), TestHttpReply::of(TestHttpReply::Kind::Stalled)}) {
        server.route("news.example", "/feed", reply);

        QElapsedTimer elapsed;
        elapsed.start();
        const HttpResult result = send(impatient, {.url = QUrl("https://news.example/feed")});

        EXPECT_LT(elapsed.elapsed(), 4000);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, HttpError::Kind::TimedOut);
        EXPECT_EQ(result.error().description, "The request timed out.");
    }
}

TEST_F(HttpFailureTest, TrickleEndsAtTheRequestTimeout)
{
    TestHttpReply trickle = TestHttpReply::of(TestHttpReply::Kind::Trickle);
    trickle.trickleInterval = 20ms;
    server.route("news.example", "/feed", trickle);
    HttpClient patient({.idleTimeout = 200ms, .requestTimeout = 20s});

    QElapsedTimer elapsed;
    elapsed.start();
    const HttpResult result = send(patient, {.url = QUrl("https://news.example/feed"), .timeout = 400ms});

    EXPECT_LT(elapsed.elapsed(), 4000);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, HttpError::Kind::TimedOut);
    EXPECT_EQ(result.error().description, "The request timed out.");
}

} // namespace
