/*
 * Converts severities to and from their stored text. toText names each case, and severityFromText
 * tries the cases in allSeverities order until one's name matches.
 */
#include "Severity.h"

#include <algorithm>

namespace Severities {

QString toText(Severity severity)
{
    switch (severity) {
    case Severity::high:
        return QStringLiteral("high");
    case Severity::notable:
        return QStringLiteral("notable");
    case Severity::routine:
        return QStringLiteral("routine");
    case Severity::none:
        return QStringLiteral("none");
    }
    Q_UNREACHABLE();
}

}

// toText is found by argument-dependent lookup because this function sits outside the Severities
// namespace. The match is exact and case-sensitive, so "High" names no grade.
std::optional<Severity> severityFromText(QStringView text)
{
    const auto found = std::find_if(allSeverities.begin(), allSeverities.end(),
                                    [text](Severity severity) { return toText(severity) == text; });
    return found == allSeverities.end() ? std::nullopt : std::optional(*found);
}
