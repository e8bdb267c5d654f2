#pragma once

#include "HostLookup.h"
#include "HttpHeaders.h"
#include "HttpRequest.h"
#include "HttpResult.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>

#include <chrono>
#include <optional>

class QHostAddress;
class QNetworkReply;
class QNetworkRequest;
struct Destination;

struct HttpClientSettings {
    // Where requests may lead, judged on every hop by the addresses connected
    // to: names are resolved here and the request sent to an address judged.
    // Names ConnectTo routes or a proxy resolves are judged by their spelling
    // (isPublicAddress) alone.
    enum class Reach {
        anywhere,
        // Never the user's own machine or network (see isPublicHost).
        web,
        // A request may start there, but no redirect leads there from the web.
        noInwardRedirects,
    };

    // Sent with every request.
    HttpHeaders headers;
    // The longest silence within one transfer; none when zero.
    std::chrono::milliseconds idleTimeout{0};
    // For a whole request with its redirects, unless the request sets its own.
    std::chrono::milliseconds requestTimeout{std::chrono::seconds(60)};
    Reach reach = Reach::anywhere;
    // How names are resolved where they are judged; tests replace it.
    HostLookup lookUpHost = ::lookUpHost;
};

// An HTTP session: default headers and time-outs shared by its requests, and
// cookies kept in memory for its lifetime. Nothing is cached or stored on
// disk, credentials go only where a request's ownHostHeaders take them, and
// TLS certificates are always verified. Requests go through the
// process-wide ConnectTo mapping.
// A request sent to an address it resolved itself goes over HTTP/1.1: HTTP/2
// would name the address, not the host, in its :authority.
//
// Lives on one thread and must outlive the requests it sends.
class HttpClient
{
public:
    // Bodies are read up to this size; a larger one fails the request.
    static constexpr qint64 maxBodySize = 16 * 1024 * 1024;
    static constexpr int maxRedirects = 10;
    // What Qt may hold of a body before this client reads it.
    static constexpr qint64 readBufferSize = 1024 * 1024;

    explicit HttpClient(HttpClientSettings settings = {});
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    // Follows redirects (never from https to http): a 303, and a 301 or 302
    // after a POST, continue as GET; HEAD stays HEAD. Any status is an
    // answer; only a failure to get one is an error.
    QCoro::Task<HttpResult> send(HttpRequest request);

private:
    struct Answer {
        HttpResult result;
        // Whether it came from the web, as far as this client judges.
        bool fromWeb = false;
    };
    struct Exchange {
        HttpResult result;
        // False when the address could not be connected to at all.
        bool reached = true;
    };

    std::optional<HttpError> refusal(bool toWeb, bool redirectedFromWeb) const;
    QCoro::Task<Answer> exchangeAny(QUrl url, Destination destination, QByteArray method, HttpHeaders headers,
                                    QDeadlineTimer deadline, std::optional<qint64> bodyLimit);
    QCoro::Task<Exchange> exchange(QUrl url, std::optional<QHostAddress> address, QByteArray method,
                                   HttpHeaders headers, QDeadlineTimer deadline, std::optional<qint64> bodyLimit);
    QNetworkRequest networkRequest(const QUrl &url, const std::optional<QHostAddress> &address,
                                   const HttpHeaders &headers);
    QNetworkReply *start(const QNetworkRequest &request, const QByteArray &method);

    HttpClientSettings m_settings;
    QNetworkAccessManager m_network;
    // Keyed by the addresses callers use, so that routed requests keep each
    // site's cookies apart.
    QNetworkCookieJar m_cookies;
};
