/*
 * Converts notify levels to and from their stored texts, and maps each level to the gravest
 * severity it lets through.
 */
#include "NotifyLevel.h"

namespace NotifyLevels {

NotifyLevel fromText(QStringView text)
{
    // Each named level is matched through toText, so both directions share one spelling. Text
    // matching none of them, empty text included, reads as other.
    for (const NotifyLevel level : {NotifyLevel::high, NotifyLevel::notable, NotifyLevel::routine, NotifyLevel::none}) {
        if (text == toText(level))
            return level;
    }
    return NotifyLevel::other;
}

QString toText(NotifyLevel level)
{
    switch (level) {
    case NotifyLevel::high:
        return QStringLiteral("high");
    case NotifyLevel::notable:
        return QStringLiteral("notable");
    case NotifyLevel::routine:
        return QStringLiteral("routine");
    case NotifyLevel::none:
        return QStringLiteral("none");
    case NotifyLevel::other:
        break;
    }
    return {};
}

std::optional<Severity> threshold(NotifyLevel level)
{
    switch (level) {
    case NotifyLevel::none:
        return std::nullopt;
    case NotifyLevel::notable:
        return Severity::notable;
    case NotifyLevel::routine:
        return Severity::routine;
    case NotifyLevel::high:
    case NotifyLevel::other:
        break;
    }
    // High and other both fall through to here, so an unknown stored level notifies like high.
    return Severity::high;
}

}
