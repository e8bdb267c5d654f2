#include "RetryAfter.h"

#include "DateFormats.h"

#include <algorithm>

namespace RetryAfter {

std::optional<std::chrono::seconds> wait(QByteArrayView value, const QDateTime &now)
{
    const QByteArrayView text = value.trimmed();
    if (text.isEmpty())
        return std::nullopt;

    qint64 seconds = 0;
    if (std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        // Seven digits or more are more than a day, however many follow.
        seconds = text.size() > 6 ? longest.count() : text.toLongLong();
    } else {
        const std::optional<QDateTime> until = DateFormats::parse(QString::fromLatin1(text));
        if (!until)
            return std::nullopt;
        seconds = now.secsTo(*until);
    }
    if (seconds <= 0)
        return std::nullopt;
    return std::min(std::chrono::seconds(seconds), longest);
}

}
