/*
 * Serves one TCP connection of the test server. readRequests appends incoming bytes to m_buffer,
 * takeRequest cuts whole requests (head plus Content-Length body) from it, the respond callback
 * picks a reply, and answer writes that reply the way its kind asks. m_answering allows one
 * request at a time: only a Complete answer on a kept-alive connection clears it and reads on, so
 * pipelined requests are answered in order. A delayed reply waits on a single-shot timer owned by
 * this object. Endless bodies are written chunk by chunk, paced by bytesWritten.
 */
#include "TestHttpConnection.h"

#include <QTcpSocket>

#include <algorithm>

namespace {

// The most an Endless reply queues on the socket at once: 1 MiB.
constexpr qint64 endlessChunkSize = 1024 * 1024;

// Only the status code matters to clients, so unlisted codes get the generic phrase "Status".
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// A 304 falls in the 3xx range but is excluded here, so it does not force the connection closed in
// answer.
bool isRedirect(int status)
{
    return status >= 300 && status < 400 && status != 304;
}

// HEAD requests and 1xx, 204 and 304 statuses get a head only.
bool hasBody(const TestHttpRequest &request, int status)
{
    return request.method != "HEAD" && status != 204 && status != 304 && status >= 200;
}

// The host part of a Host header: "[::1]:8080" gives "::1", "Example.com:80" "example.com".
QByteArray hostName(QByteArray host)
{
    // For "[::1]:8080" the last colon (index 5) lies after ']' (index 4), so the port is cut. For
    // "[::1]" the colon (3) lies before ']' (4), so nothing is cut. With no colon both indexes are
    // -1, and nothing is cut.
    host = host.trimmed().toLower();
    const qsizetype colon = host.lastIndexOf(':');
    if (colon > host.lastIndexOf(']'))
        host.truncate(colon);
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.sliced(1, host.size() - 2);
    return host;
}

} // namespace

TestHttpConnection::TestHttpConnection(QTcpSocket *socket, Respond respond, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_respond(std::move(respond))
{
    // Owning the socket means it is deleted with this object, which deletes itself once the peer
    // disconnects.
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &TestHttpConnection::readRequests);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(&m_trickle, &QTimer::timeout, this, [this] { m_socket->write("x"); });
    // Handles bytes that arrived before the readyRead connection was made.
    readRequests();
}

void TestHttpConnection::readRequests()
{
    m_buffer += m_socket->readAll();
    while (!m_answering) {
        const std::optional<TestHttpRequest> request = takeRequest();
        if (!request)
            return;
        m_answering = true;
        const TestHttpReply reply = m_respond(*request);
        if (reply.delay.count() > 0)
            QTimer::singleShot(reply.delay, this, [this, request = *request, reply] { answer(request, reply); });
        else
            answer(*request, reply);
    }
}

std::optional<TestHttpRequest> TestHttpConnection::takeRequest()
{
    // Lines are split on '\n'; trimming removes the '\r' left at each line's end.
    const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = m_buffer.first(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    TestHttpRequest request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines without a colon, or that start with one, are skipped.
        if (colon > 0)
            request.headers.append({lines[i].first(colon).trimmed(), lines[i].sliced(colon + 1).trimmed()});
    }
    const qsizetype bodyStart = headEnd + 4;
    // A missing Content-Length reads as 0, giving an empty body. Nothing is taken until the whole
    // body is buffered.
    const qsizetype bodySize = request.header("Content-Length").toLongLong();
    if (m_buffer.size() < bodyStart + bodySize)
        return std::nullopt;
    request.body = m_buffer.sliced(bodyStart, bodySize);
    request.host = hostName(request.header("Host"));
    request.arrivedAt = std::chrono::steady_clock::now();
    // Drops exactly this request's bytes, so the next call starts at the following request.
    m_buffer.remove(0, bodyStart + bodySize);
    return request;
}

void TestHttpConnection::answer(const TestHttpRequest &request, const TestHttpReply &reply)
{
    using Kind = TestHttpReply::Kind;
    switch (reply.kind) {
    case Kind::Complete: {
        const bool close = isRedirect(reply.status) || request.header("Connection").toLower() == "close";
        writeHead(reply, reply.body.size(), close);
        if (hasBody(request, reply.status))
            m_socket->write(reply.body);
        if (close) {
            m_socket->disconnectFromHost();
        } else {
            // Other kinds leave m_answering set, so no later request on the connection is
            // answered.
            m_answering = false;
            readRequests();
        }
        return;
    }
    case Kind::HangUp:
        m_socket->disconnectFromHost();
        return;
    case Kind::Garbage:
        m_socket->write("SSH-2.0-OpenSSH_9.2p1 this is not HTTP\r\n\r\n");
        m_socket->disconnectFromHost();
        return;
    case Kind::Truncated:
        // Announces 1000 more bytes than are sent, then closes, so the client sees a short body.
        writeHead(reply, reply.body.size() + 1000, true);
        m_socket->write(reply.body);
        m_socket->disconnectFromHost();
        return;
    case Kind::Stalled:
        writeHead(reply, reply.body.size(), false);
        return;
    case Kind::Trickle:
        // Without Content-Length the body ends only when the connection does; until then the timer
        // writes one byte per interval.
        writeHead(reply, std::nullopt, true);
        m_trickle.start(reply.trickleInterval);
        return;
    case Kind::Endless:
        // With no length, m_unsent stays empty and writeEndless never stops.
        writeHead(reply, reply.length, true);
        m_unsent = reply.length;
        connect(m_socket, &QTcpSocket::bytesWritten, this, &TestHttpConnection::writeEndless);
        writeEndless();
        return;
    }
}

void TestHttpConnection::writeHead(const TestHttpReply &reply, std::optional<qint64> contentLength, bool close)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (contentLength)
        head += "Content-Length: " + QByteArray::number(*contentLength) + "\r\n";
    if (close)
        head += "Connection: close\r\n";
    m_socket->write(head + "\r\n");
}

void TestHttpConnection::writeEndless()
{
    static const QByteArray chunk(endlessChunkSize, 'x');
    // One chunk queued at a time, so that the body is produced as fast as
    // the client reads it and no faster.
    if (m_unsent == 0 || m_socket->bytesToWrite() >= endlessChunkSize)
        return;
    // Unbounded bodies always send a full chunk.
    if (!m_unsent) {
        m_socket->write(chunk);
        return;
    }
    // For a length of 2.5 MiB, the chunks are 1 MiB, 1 MiB and 0.5 MiB; after the last one, the
    // connection closes.
    const qint64 size = std::min(*m_unsent, endlessChunkSize);
    m_socket->write(chunk.first(size));
    *m_unsent -= size;
    if (*m_unsent == 0)
        m_socket->disconnectFromHost();
}
