#include "HttpClient.h"

#include "ConnectTo.h"
#include "Destination.h"
#include "PublicAddress.h"
#include "WebAddress.h"

#include <QCoroNetworkReply>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// 303 asks for a GET of the new address; 301 and 302 after a POST are
// treated the same way, as browsers do.
QByteArray redirectedMethod(int status, const QByteArray &method)
{
    if ((status == 303 && method != "HEAD") || ((status == 301 || status == 302) && method == "POST"))
        return QByteArrayLiteral("GET");
    return method;
}

int usualPort(const QUrl &url)
{
    return url.scheme() == u"https" ? 443 : 80;
}

// Whether a redirect stays at the request's own host: the same host and port
// over the same scheme, or the same host moving from http to https on their
// usual ports, as sites that upgrade every request do.
bool isOwnHost(const QUrl &origin, const QUrl &next)
{
    if (origin.host() != next.host())
        return false;
    if (origin.scheme() == next.scheme())
        return origin.port(usualPort(origin)) == next.port(usualPort(next));
    return origin.scheme() == u"http" && next.scheme() == u"https" && origin.port(80) == 80 && next.port(443) == 443;
}

// Qt reports 4xx and 5xx statuses as errors too; they are answers all the same.
bool isStatusError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

// No connection to the address was made, so another of its name's may do.
bool isUnreachable(const QNetworkReply &reply)
{
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::UnknownNetworkError: // such as an unreachable network
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return true;
    default:
        return false;
    }
}

HttpError transportFailure(const QString &description)
{
    return {HttpError::Kind::Transport, description};
}

HttpError timedOut()
{
    return {HttpError::Kind::TimedOut, QStringLiteral("The request timed out.")};
}

HttpError tooLarge()
{
    return {HttpError::Kind::TooLarge, QStringLiteral("response too large")};
}

// Qt reports a body it could not decode, such as a compressed body that
// expands past its safety limit, as UnknownContentError, the error it also
// gives unusual 4xx statuses. Below 400 it is no answer but a broken transfer.
bool isBrokenContent(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return reply.error() == QNetworkReply::UnknownContentError && status.isValid() && status.toInt() < 400;
}

// A cut body is an answer, though the abort that cut it left the reply
// cancelled.
HttpResult outcome(const QNetworkReply &reply, const QUrl &url, QByteArray body, bool isCut)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply.error();
    if (status.isValid()
        && (isCut || ((error == QNetworkReply::NoError || isStatusError(error)) && !isBrokenContent(reply))))
        return HttpResponse{status.toInt(), reply.rawHeaderPairs(), url, std::move(body), isCut};
    if (error == QNetworkReply::OperationCanceledError) // only the idle time-out cancels
        return timedOut();
    return transportFailure(reply.errorString());
}

} // namespace

HttpClient::HttpClient(HttpClientSettings settings)
    : m_settings(std::move(settings))
{
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_network.setAutoDeleteReplies(false);
    m_network.setTransferTimeout(static_cast<int>(m_settings.idleTimeout.count()));
}

QCoro::Task<HttpResult> HttpClient::send(HttpRequest request)
{
    const QDeadlineTimer deadline(request.timeout.value_or(m_settings.requestTimeout));
    QUrl url = request.url;
    QByteArray method = request.method;
    bool fromWeb = false;
    bool atOwnHost = true;
    for (int redirects = 0;; ++redirects) {
        if (!isWebAddress(url))
            co_return transportFailure(QStringLiteral("not an http or https address"));
        const bool redirectedFromWeb = redirects > 0 && fromWeb;
        // The spelling alone may refuse, before anything is resolved.
        Destination destination{.isPublic = isPublicAddress(url)};
        if (auto refused = refusal(destination.isPublic, redirectedFromWeb))
            co_return *refused;
        if (m_settings.reach != HttpClientSettings::Reach::anywhere) {
            auto found = co_await findDestination(url, deadline, m_settings.lookUpHost);
            if (const auto *error = std::get_if<HttpError>(&found))
                co_return *error;
            destination = std::get<Destination>(std::move(found));
            if (auto refused = refusal(destination.isPublic, redirectedFromWeb))
                co_return *refused;
        }
        atOwnHost = atOwnHost && isOwnHost(request.url, url);
        HttpHeaders headers = request.headers;
        if (atOwnHost)
            headers += request.ownHostHeaders;
        Answer answer = co_await exchangeAny(url, destination, method, headers, deadline, request.bodyLimit);
        HttpResult &result = answer.result;
        if (!result || !isRedirect(result->status))
            co_return std::move(result);
        const auto location = result->header("Location");
        if (!location)
            co_return std::move(result);
        if (redirects == maxRedirects)
            co_return transportFailure(QStringLiteral("too many redirects"));
        const QUrl next = url.resolved(QUrl(QString::fromUtf8(*location)));
        if (url.scheme() == u"https" && next.scheme() == u"http")
            co_return transportFailure(QStringLiteral("redirect from https to http refused"));
        method = redirectedMethod(result->status, method);
        fromWeb = answer.fromWeb;
        url = next;
    }
}

std::optional<HttpError> HttpClient::refusal(bool toWeb, bool redirectedFromWeb) const
{
    if (toWeb)
        return std::nullopt;
    if (m_settings.reach == HttpClientSettings::Reach::web)
        return transportFailure(QStringLiteral("address refused"));
    if (m_settings.reach == HttpClientSettings::Reach::noInwardRedirects && redirectedFromWeb)
        return transportFailure(QStringLiteral("redirect from a public to a private address refused"));
    return std::nullopt;
}

// The name's addresses are tried in turn while none can be connected to.
QCoro::Task<HttpClient::Answer> HttpClient::exchangeAny(QUrl url, Destination destination, QByteArray method,
                                                        HttpHeaders headers, QDeadlineTimer deadline,
                                                        std::optional<qint64> bodyLimit)
{
    if (destination.addresses.isEmpty()) {
        Exchange exchanged = co_await exchange(url, std::nullopt, method, headers, deadline, bodyLimit);
        co_return Answer{std::move(exchanged.result), destination.isPublic};
    }
    Answer answer;
    for (const QHostAddress &address : std::as_const(destination.addresses)) {
        Exchange exchanged = co_await exchange(url, address, method, headers, deadline, bodyLimit);
        answer = {std::move(exchanged.result), isPublicAddress(url) && isPublicHost(address)};
        if (exchanged.reached || deadline.hasExpired())
            break;
    }
    co_return answer;
}

QCoro::Task<HttpClient::Exchange> HttpClient::exchange(QUrl url, std::optional<QHostAddress> address,
                                                       QByteArray method, HttpHeaders headers,
                                                       QDeadlineTimer deadline, std::optional<qint64> bodyLimit)
{
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(start(networkRequest(url, address, headers), method));
    QByteArray body;
    std::optional<HttpError> stopped;
    // A caller's limit below the client's own cuts the body there; the
    // client's own fails the request.
    const bool cuts = bodyLimit && *bodyLimit < maxBodySize;
    const qint64 limit = cuts ? *bodyLimit : maxBodySize;
    bool isCut = false;
    // The request time-out, and the context of every connection below, so
    // that none outlives this exchange.
    QTimer timer;

    // Signal handlers never abort directly: an abort finishes the reply at
    // once, which would resume this coroutine inside the handler.
    const auto abortLater = [&] {
        QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
    };
    const auto stop = [&](HttpError error) {
        if (stopped || isCut)
            return;
        stopped = std::move(error);
        abortLater();
    };
    // Never more than one byte past the limit, however much has arrived.
    // A read asks for no more than has arrived: QIODevice sizes its buffer
    // by the request, and one of the limit's size per read costs a mapping
    // of 16 MiB and the body keeps it.
    const auto take = [&] {
        while (!stopped && !isCut && reply->isOpen() && reply->bytesAvailable() > 0) { // a cancelled reply is closed
            body += reply->read(std::min(reply->bytesAvailable(), limit + 1 - body.size()));
            if (body.size() <= limit)
                continue;
            if (!cuts) {
                stop(tooLarge());
            } else {
                body.truncate(limit);
                isCut = true;
                abortLater();
            }
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &timer, [&] {
        // A HEAD answer announces the length of a body it does not carry.
        if (!cuts && method != "HEAD" && reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBodySize)
            stop(tooLarge());
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &timer, take);
    // A broken body ends the exchange at once, whatever Qt still has in
    // flight for the reply.
    QObject::connect(reply.get(), &QNetworkReply::errorOccurred, &timer, [&] {
        if (isBrokenContent(*reply))
            stop(transportFailure(reply->errorString()));
    });
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] { stop(timedOut()); });
    timer.setSingleShot(true);
    timer.start(std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));

    co_await reply.get();
    take();
    if (stopped)
        co_return Exchange{*stopped};
    HttpResult result = outcome(*reply, url, std::move(body), isCut);
    if (result)
        m_cookies.setCookiesFromUrl(reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>(), url);
    co_return Exchange{std::move(result), !isUnreachable(*reply)};
}

QNetworkRequest HttpClient::networkRequest(const QUrl &url, const std::optional<QHostAddress> &address,
                                           const HttpHeaders &headers)
{
    QUrl routed = ConnectTo::current().route(url);
    if (address) {
        routed = url;
        routed.setHost(address->toString());
    }
    QNetworkRequest request(routed);
    if (address) {
        // Certificates are verified for the name and SNI sends it. Qt keys
        // its pooled connections by this name as well, so that a connection
        // verified for one name never carries another's requests.
        request.setPeerVerifyName(url.host());
        // HTTP/2 would send the address as :authority and drop the Host field.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    }
    // Cookies are handled here, by the caller's addresses; credentials never.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (const QList<QNetworkCookie> cookies = m_cookies.cookiesForUrl(url); !cookies.isEmpty())
        request.setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(cookies));
    if (routed != url) {
        const QUrl authority = url.adjusted(QUrl::RemoveUserInfo);
        request.setRawHeader("Host", authority.authority(QUrl::FullyEncoded).toLatin1());
    }
    // setRawHeader replaces a field of the same name, whatever its case.
    for (const auto &[name, value] : m_settings.headers)
        request.setRawHeader(name, value);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

QNetworkReply *HttpClient::start(const QNetworkRequest &request, const QByteArray &method)
{
    QNetworkReply *reply = nullptr;
    // Qt knows that an answer to HEAD has no body only when it sends the HEAD itself.
    if (method == "HEAD")
        reply = m_network.head(request);
    else if (method == "GET")
        reply = m_network.get(request);
    else
        reply = m_network.sendCustomRequest(request, method);
    // Unbounded, Qt's network thread queues everything a fast server sends
    // before this thread reads any of it; bounded, it stops reading the
    // socket and TCP slows the server down.
    reply->setReadBufferSize(readBufferSize);
    return reply;
}
