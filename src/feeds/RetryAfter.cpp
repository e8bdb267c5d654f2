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
        // Leading zeros count for nothing; beyond them, seven digits or more
        // are more than a day, however many follow.
        QByteArrayView digits = text;
        while (digits.size() > 1 && digits.front() == '0')
            digits = digits.sliced(1);
        seconds = digits.size() > 6 ? longest.count() : digits.toLongLong();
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
