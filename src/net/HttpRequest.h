#pragma once

#include "HttpHeaders.h"

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <optional>

// One request as its caller sees it. Redirects are followed for it, so the
// time-out covers every hop.
struct HttpRequest {
    QUrl url;
    QByteArray method = QByteArrayLiteral("GET");
    // Sent after the client's own headers, replacing any of the same name.
    HttpHeaders headers;
    // Sent after those, as they are, but only to the request's own host:
    // a feed's credentials. From the first redirect elsewhere on, they are
    // left out, even should a later one lead back.
    HttpHeaders ownHostHeaders;
    // For the whole exchange; the client's request time-out when absent.
    std::optional<std::chrono::milliseconds> timeout;
    // Reads no more of the body than this, for a caller that needs only its
    // start: a longer body is cut there and the answer says so. Past the
    // client's maxBodySize a body still fails the request.
    std::optional<qint64> bodyLimit;
};
