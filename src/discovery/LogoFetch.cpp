#include "LogoFetch.h"

#include "HttpClient.h"
#include "UserAgent.h"
#include "WebAddress.h"

#include <QUrl>

namespace Logos {

namespace {

// Logos are fetched apart from discovery, introducing themselves briefly.
HttpClient &logoClient()
{
    // Never destroyed: requests may still be winding down when the process
    // ends.
    // Logo addresses come from pages, so they may not lead into the user's
    // own network, not even through a redirect.
    static HttpClient *const client = new HttpClient(HttpClientSettings{
        .headers = {{"User-Agent", UserAgent::product}},
        .requestTimeout = std::chrono::seconds(10),
        .reach = HttpClientSettings::Reach::web,
    });
    return *client;
}

// Anything this short is a placeholder or an empty icon.
constexpr qsizetype shortestLogo = 101;

}

QCoro::Task<std::optional<QByteArray>> fetch(QString address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url))
        co_return std::nullopt;
    // Named first: GCC 12 mishandles some temporaries inside co_await.
    HttpRequest request{.url = url};
    const HttpResult result = co_await logoClient().send(std::move(request));
    if (!result || result->status < 200 || result->status > 299 || result->body.size() < shortestLogo)
        co_return std::nullopt;
    co_return result->body;
}

}
