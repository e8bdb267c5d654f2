/*
 * Gives each time window its text name and its reach in seconds.
 */
#include "TimeWindow.h"

namespace TimeWindows {

QString toText(TimeWindow window)
{
    switch (window) {
    case TimeWindow::hour:
        return QStringLiteral("hour");
    case TimeWindow::halfDay:
        return QStringLiteral("halfDay");
    case TimeWindow::day:
        return QStringLiteral("day");
    case TimeWindow::week:
        return QStringLiteral("week");
    case TimeWindow::month:
        return QStringLiteral("month");
    case TimeWindow::all:
        return QStringLiteral("all");
    }
    // Reached only for a value outside the enum, which gets an empty text.
    return {};
}

std::optional<qint64> lookBackSeconds(TimeWindow window)
{
    switch (window) {
    case TimeWindow::hour:
        return 3600;
    case TimeWindow::halfDay:
        return 43200;
    case TimeWindow::day:
        return 86400;
    case TimeWindow::week:
        return 604800;
    case TimeWindow::month:
        // A month counts as 30 days: 30 × 86400 = 2592000.
        return 2592000;
    case TimeWindow::all:
        // all has no reach and falls through to nullopt.
        break;
    }
    return std::nullopt;
}

}
