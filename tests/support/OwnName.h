#pragma once

#include "PublicAddress.h"

#include <QHostInfo>

#include <algorithm>
#include <optional>

// The machine's own name when the real resolver answers for it with
// addresses of the machine or its network alone, as /etc/hosts does on most
// systems: a name that only resolving tells from one on the web.
inline std::optional<QString> ownName()
{
    const QString name = QHostInfo::localHostName();
    const QList<QHostAddress> addresses = QHostInfo::fromName(name).addresses();
    if (name.isEmpty() || addresses.isEmpty() || std::ranges::any_of(addresses, isPublicHost))
        return std::nullopt;
    return name;
}
