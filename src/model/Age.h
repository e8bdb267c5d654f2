#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// How long ago something happened, as the panel and reports write it.
namespace Age {

// An age in the largest unit that keeps it whole: under a minute (and for
// times ahead) it is now, then minutes, hours or days.
enum class ShortUnit { now, minutes, hours, days };
struct ShortAge {
    ShortUnit unit;
    qint64 count;
};
ShortAge shortAge(qint64 minutes);

// The short age in the command line's words: "now", "59m", "1h", "23h", "1d".
QString shortForm(qint64 minutes);

// How stamp() writes when something appeared: the time of day for today,
// the weekday and time within the last week, else day and month.
enum class StampForm { timeOfDay, weekdayAndTime, dayAndMonth };

// Which form stamp() takes for each of many dates against one now, told
// from the dates' milliseconds without converting each to local time.
class StampForms
{
public:
    explicit StampForms(const QDateTime &now);

    StampForm of(qint64 msecsSinceEpoch) const;
    const QDateTime &now() const { return m_now; }

private:
    QDateTime m_now;
    qint64 m_nowMsecs = 0;
    qint64 m_todayStart = 0; // the first moment of now's date
    qint64 m_tomorrowStart = 0; // and of the next date
};

// When something appeared, in the user's locale, in the given form and time
// zone.
QString stamp(const QDateTime &date, StampForm form, const QTimeZone &zone);

// The current time in the user's time zone, as StampForms wants it. Converting
// through a time zone object rather than local time spares a look at the
// system's zone file for every date.
QDateTime localNow();

// Whole minutes from date to now, truncated; 0 for times ahead.
qint64 minutesSince(const QDateTime &date, const QDateTime &now);

}
