#include "Destination.h"

#include "ConnectTo.h"
#include "PublicAddress.h"

#include <QNetworkProxyFactory>

#include <algorithm>

namespace {

// Asked as QNetworkAccessManager asks, so that what is judged here is what
// the manager does.
bool goesThroughProxy(const QUrl &url)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    return !proxies.isEmpty() && proxies.constFirst().type() != QNetworkProxy::NoProxy
        && proxies.constFirst().type() != QNetworkProxy::DefaultProxy;
}

} // namespace

QCoro::Task<std::variant<Destination, HttpError>> findDestination(QUrl url, QDeadlineTimer deadline, HostLookup lookUp)
{
    const bool spelledPublic = isPublicAddress(url);
    if (ConnectTo::current().target(url.host()) || goesThroughProxy(url))
        co_return Destination{.isPublic = spelledPublic};
    const QHostInfo found = co_await lookUp(url.host(), deadline);
    if (deadline.hasExpired())
        co_return HttpError{HttpError::Kind::TimedOut, QStringLiteral("The request timed out.")};
    if (found.error() != QHostInfo::NoError || found.addresses().isEmpty()) {
        const QString reason = found.error() == QHostInfo::NoError ? QStringLiteral("Host not found") : found.errorString();
        co_return HttpError{HttpError::Kind::Transport, reason};
    }
    // A name may answer with a public and a private address at once, and Qt
    // would connect to whichever it liked: all of them are judged.
    const bool allPublic = std::ranges::all_of(found.addresses(), isPublicHost);
    co_return Destination{.addresses = found.addresses(), .isPublic = spelledPublic && allPublic};
}
