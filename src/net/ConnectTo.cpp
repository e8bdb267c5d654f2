/*
 * Reads a comma-separated host=address:port list once from PELMOR_DEBUG_CONNECT_TO into one
 * mutex-guarded value for the whole process. parse builds the host map, target looks a host up
 * with "*" as the fallback, and route rewrites http and https URLs to plain HTTP at the mapped
 * address and port. current and setCurrent copy the shared value in and out under the mutex.
 */
#include "ConnectTo.h"

#include "NetLog.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

std::optional<ConnectTo::Target> parseTarget(QStringView text)
{
    // The last colon splits address from port, so an IPv6 address keeps its own colons:
    // "[::1]:8080" gives address "::1" and port 8080.
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0)
        return std::nullopt;
    QStringView address = text.first(colon).trimmed();
    if (address.startsWith(u'[') && address.endsWith(u']'))
        address = address.sliced(1, address.size() - 2);
    bool ok = false;
    const uint port = text.sliced(colon + 1).trimmed().toUInt(&ok);
    // A port of 0, above 65535 or not a number drops the whole entry.
    if (address.isEmpty() || !ok || port == 0 || port > 65535)
        return std::nullopt;
    return ConnectTo::Target{address.toString(), static_cast<quint16>(port)};
}

// Read once; a process whose requests do not go where they say is told so
// on standard error, so that the routing is never active unnoticed.
ConnectTo fromEnvironment()
{
    const QString text = qEnvironmentVariable("PELMOR_DEBUG_CONNECT_TO");
    if (!text.isEmpty())
        qCWarning(lcNet).noquote() << QStringLiteral("PELMOR_DEBUG_CONNECT_TO is set (") + text
                + QStringLiteral("): requests for those hosts, https ones included, go over plain HTTP to the "
                                 "addresses given");
    return ConnectTo::parse(text);
}

struct Shared {
    QMutex mutex;
    ConnectTo connectTo = fromEnvironment();
};

Shared &shared()
{
    // Built on first use, which is when the environment is read.
    static Shared instance;
    return instance;
}

} // namespace

ConnectTo ConnectTo::parse(QStringView text)
{
    ConnectTo connectTo;
    for (const QStringView entry : text.split(u',')) {
        const qsizetype equals = entry.indexOf(u'=');
        if (equals < 0)
            continue;
        // Hosts are stored lower-cased, as target lowers its argument, so matching ignores case; a
        // later entry for the same host replaces an earlier one.
        const QString host = entry.first(equals).trimmed().toString().toLower();
        const auto target = parseTarget(entry.sliced(equals + 1));
        if (!host.isEmpty() && target)
            connectTo.m_targets.insert(host, *target);
    }
    return connectTo;
}

std::optional<ConnectTo::Target> ConnectTo::target(const QString &host) const
{
    auto found = m_targets.constFind(host.toLower());
    if (found == m_targets.cend())
        found = m_targets.constFind(QStringLiteral("*"));
    if (found == m_targets.cend())
        return std::nullopt;
    return *found;
}

QUrl ConnectTo::route(const QUrl &url) const
{
    if (url.scheme() != u"http" && url.scheme() != u"https")
        return url;
    const auto mapped = target(url.host());
    if (!mapped)
        return url;
    QUrl routed = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    routed.setScheme(QStringLiteral("http"));
    routed.setHost(mapped->address);
    routed.setPort(mapped->port);
    return routed;
}

ConnectTo ConnectTo::current()
{
    QMutexLocker locker(&shared().mutex);
    return shared().connectTo;
}

void ConnectTo::setCurrent(const ConnectTo &connectTo)
{
    QMutexLocker locker(&shared().mutex);
    shared().connectTo = connectTo;
}
