/*
 * Fetches company sites over one shared HTTP session. Every request passes through exchange(),
 * which clips its time-out to the caller's deadline and turns transport failures into nothing.
 * fetchPage, fetchData and fetchStart accept only 2xx answers and differ in what they return.
 * fetch() runs many page requests concurrently. responds() probes a candidate page with HEAD, then
 * GET when needed.
 */
#include "PageFetching.h"

#include "Addresses.h"
#include "DiscoveryLog.h"
#include "HttpClient.h"
#include "UserAgent.h"

#include <QStringDecoder>

#include <vector>

using namespace std::chrono_literals;

namespace Discovery {

namespace {

// A site gets this long to answer each request.
constexpr std::chrono::milliseconds requestTimeout = 12s;

// An answer of any status, kept whole so callers can judge the status themselves.
struct Exchange {
    int status = 0;
    QUrl url; // where the answer came from
    HttpHeaders headers;
    QByteArray body;
    // Set when the body stopped at bodyLimit while more followed.
    bool isCut = false;
};

// Sends one request within the deadline, reading the body up to bodyLimit
// when given one. Nothing for an expired deadline or a transport failure,
// which includes an address on the user's own network, also one reached by
// a redirect.
QCoro::Task<std::optional<Exchange>> exchange(QUrl url, QByteArray method, QDeadlineTimer deadline,
                                              std::optional<qint64> bodyLimit = std::nullopt)
{
    // A deadline already passed sends nothing, and Forever leaves the 12-second cap as the limit.
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
    if (remaining <= 0ms)
        co_return std::nullopt;
    HttpRequest request{.url = url,
                        .method = std::move(method),
                        .timeout = std::min(remaining, requestTimeout),
                        .bodyLimit = bodyLimit};
    const HttpResult result = co_await session().send(std::move(request));
    if (!result) {
        qCDebug(lcDiscovery).noquote() << url.toDisplayString() << result.error().description;
        co_return std::nullopt;
    }
    // Falls back to the requested address when the client reports no valid final one.
    co_return Exchange{result->status, result->url.isValid() ? result->url : url, result->headers, result->body,
                       result->isCut};
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

}

HttpClient &session()
{
    // Never destroyed: requests may still be winding down when the process
    // ends.
    static HttpClient *const client = new HttpClient(HttpClientSettings{
        .headers = {{"User-Agent", UserAgent::full}},
        .requestTimeout = requestTimeout,
        .reach = HttpClientSettings::Reach::web,
    });
    return *client;
}

QString decode(const QByteArray &body)
{
    // Stateless decoding means one invalid byte anywhere sends the whole body to Latin-1, never a
    // mix of the two.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    return utf8.hasError() ? QString::fromLatin1(body) : text;
}

QCoro::Task<std::optional<QByteArray>> fetchData(QUrl url, QDeadlineTimer deadline)
{
    const auto answer = co_await exchange(std::move(url), QByteArrayLiteral("GET"), deadline);
    if (!answer || !isSuccess(answer->status))
        co_return std::nullopt;
    co_return answer->body;
}

QCoro::Task<std::optional<BodyStart>> fetchStart(QUrl url, qint64 limit, QDeadlineTimer deadline)
{
    const auto answer = co_await exchange(std::move(url), QByteArrayLiteral("GET"), deadline, limit);
    if (!answer || !isSuccess(answer->status))
        co_return std::nullopt;
    co_return BodyStart{answer->body, answer->isCut};
}

QCoro::Task<std::optional<Page>> fetchPage(QUrl url, QDeadlineTimer deadline)
{
    const auto answer = co_await exchange(std::move(url), QByteArrayLiteral("GET"), deadline);
    if (!answer || !isSuccess(answer->status))
        co_return std::nullopt;
    co_return Page{decode(answer->body), answer->url, answer->headers};
}

QCoro::Task<QList<std::pair<QString, Page>>> fetch(QStringList paths, QString domain, QDeadlineTimer deadline)
{
    std::vector<QCoro::Task<std::optional<Page>>> pending;
    pending.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString &path : paths)
        pending.push_back(fetchPage(QUrl(QStringLiteral("https://") + domain + path, QUrl::StrictMode), deadline));
    QList<std::pair<QString, Page>> pages;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        auto page = co_await pending[static_cast<std::size_t>(i)];
        if (page)
            pages.append({paths[i], std::move(*page)});
    }
    co_return pages;
}

QCoro::Task<bool> responds(QString address, QDeadlineTimer deadline)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        co_return false;
    // Compared by tidied path only, so a redirect to another scheme or host still counts for the
    // same path.
    const QString wanted = tidyPath(url.path(QUrl::FullyEncoded));
    for (const QByteArray &method : {QByteArrayLiteral("HEAD"), QByteArrayLiteral("GET")}) {
        const auto answer = co_await exchange(url, method, deadline);
        // A transport failure on HEAD still tries GET. One on GET ends the loop with false.
        if (!answer)
            continue;
        if (isSuccess(answer->status)) {
            // Sent back to the home page: the page asked for is not there.
            const QString landed = tidyPath(answer->url.path(QUrl::FullyEncoded));
            // Fails only when a non-root request lands on an empty tidied path, which is the
            // site's root. A request for the root itself still counts.
            co_return landed == wanted || !landed.isEmpty();
        }
        // These statuses mean the server may simply not accept HEAD. Any other non-2xx answer ends
        // the check without a GET.
        const bool refusesHead = answer->status == 403 || answer->status == 405 || answer->status == 501;
        if (method == "GET" || !refusesHead)
            co_return false;
    }
    co_return false;
}

}
