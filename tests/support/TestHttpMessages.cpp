/*
 * Describes the requests the test server receives and the replies it gives. Static factories build
 * a reply from a status, headers and body. The rvalue-qualified withHeader and after then adjust
 * that temporary, so calls chain, as in TestHttpReply::withStatus(304).withHeader("ETag", tag).
 */
#include "TestHttpMessages.h"

QByteArray TestHttpRequest::header(QByteArrayView name) const
{
    for (const auto &[field, value] : headers) {
        // The first field matching case-insensitively wins, so a later duplicate of the same
        // header is never returned.
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray TestHttpRequest::path() const
{
    const qsizetype query = target.indexOf('?');
    // "/feed?x=1" gives "/feed"; a target without '?' comes back whole, and "?x" gives an empty
    // path.
    return query < 0 ? target : target.first(query);
}

TestHttpReply TestHttpReply::text(QByteArray body, QByteArray contentType)
{
    TestHttpReply reply;
    reply.headers = {{"Content-Type", std::move(contentType)}};
    reply.body = std::move(body);
    return reply;
}

TestHttpReply TestHttpReply::withStatus(int status, QByteArray body)
{
    // An empty body yields a reply with no headers at all, so no Content-Type is sent.
    TestHttpReply reply = body.isEmpty() ? TestHttpReply() : text(std::move(body));
    reply.status = status;
    return reply;
}

TestHttpReply TestHttpReply::redirect(int status, QByteArray location)
{
    TestHttpReply reply;
    reply.status = status;
    reply.headers = {{"Location", std::move(location)}};
    return reply;
}

TestHttpReply TestHttpReply::of(Kind kind)
{
    // Every kind starts from text's reply, with a text/plain Content-Type and the body "partial
    // body".
    TestHttpReply reply = text("partial body");
    reply.kind = kind;
    return reply;
}

TestHttpReply TestHttpReply::endless(std::optional<qint64> length)
{
    TestHttpReply reply = of(Kind::Endless);
    reply.length = length;
    return reply;
}

TestHttpReply TestHttpReply::compressionBomb(qsizetype expandedSize)
{
    // qCompress writes the expanded size, then the zlib stream that HTTP's
    // deflate encoding carries.
    TestHttpReply reply = text(qCompress(QByteArray(expandedSize, '\0'), 9).sliced(4));
    // Appended rather than assigned, so the Content-Type set by text stays.
    reply.headers.append({QByteArrayLiteral("Content-Encoding"), QByteArrayLiteral("deflate")});
    return reply;
}

TestHttpReply TestHttpReply::withHeader(QByteArray name, QByteArray value) &&
{
    headers.append({std::move(name), std::move(value)});
    // The && qualifier allows this only on temporaries, so moving out of *this leaves nothing a
    // caller still reads.
    return std::move(*this);
}

TestHttpReply TestHttpReply::after(std::chrono::milliseconds wait) &&
{
    delay = wait;
    return std::move(*this);
}
