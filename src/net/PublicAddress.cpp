#include "PublicAddress.h"

#include "WebAddress.h"

#include <QHostAddress>

#include <algorithm>

namespace {

// Addresses that reach the user's own machine or network, or a network
// between it and the web. Qt counts these ranges as global, so they are named
// here.
bool isOwnNetwork(QHostAddress address)
{
    bool mapped = false;
    if (const quint32 ipv4 = address.toIPv4Address(&mapped); mapped)
        address = QHostAddress(ipv4);
    static const QList<std::pair<QHostAddress, int>> privateRanges{
        QHostAddress::parseSubnet(QStringLiteral("0.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        // Carrier-grade NAT, also where mesh VPNs place their machines.
        QHostAddress::parseSubnet(QStringLiteral("100.64.0.0/10")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.0.0.0/24")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
        // Benchmarking networks, used inside data centres.
        QHostAddress::parseSubnet(QStringLiteral("198.18.0.0/15")),
        QHostAddress::parseSubnet(QStringLiteral("fc00::/7")),
        // Site-local, deprecated but still routed inside some networks.
        QHostAddress::parseSubnet(QStringLiteral("fec0::/10")),
    };
    return !address.isGlobal() || std::ranges::any_of(privateRanges, [&](const auto &range) {
        return address.isInSubnet(range);
    });
}

}

bool isPublicHost(const QHostAddress &address)
{
    return !address.isNull() && !isOwnNetwork(address);
}

bool isPublicAddress(const QUrl &url)
{
    if (!isWebAddress(url))
        return false;
    QString host = url.host(QUrl::FullyEncoded).toLower();
    while (host.endsWith(u'.'))
        host.chop(1);
    if (host == u"localhost" || host.endsWith(u".localhost"))
        return false;
    // No top-level domain begins with a digit: a host whose last label does
    // is an address in one of the many spellings resolvers accept
    // ("127.1", "2130706433"), public only when it reads as a global one.
    const QString lastLabel = host.section(u'.', -1);
    if (url.host().contains(u':') || (!lastLabel.isEmpty() && lastLabel.front().isDigit())) {
        return isPublicHost(QHostAddress(host));
    }
    return true;
}
