#pragma once

#include <QByteArrayView>
#include <QDateTime>

#include <chrono>
#include <optional>

// A server's Retry-After answer: how long to leave it alone. Either a
// number of seconds or an HTTP date; never more than a day, since a
// mistaken or hostile value must not silence a feed for good.
namespace RetryAfter {

inline constexpr std::chrono::seconds longest = std::chrono::hours(24);

// The wait the value asks for, counted from now; nothing for a value that
// reads as neither form or asks for no wait at all.
std::optional<std::chrono::seconds> wait(QByteArrayView value, const QDateTime &now);

}
