/*
 * Turns minute counts and dates into the short texts the panel and reports use for ages and
 * appearance times. shortAge picks the largest unit that keeps the count whole, and shortForm
 * writes that count with a one-letter suffix. StampForms works out the bounds of today once, from
 * a single now, so that of() can sort many millisecond stamps into a form by comparing numbers
 * alone. stamp() then converts a date to the given zone and writes it in that form in the system
 * locale.
 */
#include "Age.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>

namespace Age {

ShortAge shortAge(qint64 minutes)
{
    if (minutes < 1)
        return {ShortUnit::now, 0};
    if (minutes < 60)
        return {ShortUnit::minutes, minutes};
    // Integer division truncates, so 119 minutes give 1 hour and 1439 give 23.
    if (minutes < 1440)
        return {ShortUnit::hours, minutes / 60};
    // 1440 minutes make a day, and 2879 still give 1.
    return {ShortUnit::days, minutes / 1440};
}

QString shortForm(qint64 minutes)
{
    const auto [unit, count] = shortAge(minutes);
    switch (unit) {
    case ShortUnit::now:
        break;
    case ShortUnit::minutes:
        return QString::number(count) + u'm';
    case ShortUnit::hours:
        return QString::number(count) + u'h';
    case ShortUnit::days:
        return QString::number(count) + u'd';
    }
    // Only the now unit breaks out of the switch to this line.
    return QStringLiteral("now");
}

namespace {

constexpr qint64 weekSeconds = 7 * 86400;

QString write(const QDateTime &local, StampForm form)
{
    const QLocale locale = QLocale::system();
    switch (form) {
    case StampForm::timeOfDay:
        return locale.toString(local, QStringLiteral("HH:mm"));
    case StampForm::weekdayAndTime:
        return locale.toString(local, QStringLiteral("ddd HH:mm"));
    case StampForm::dayAndMonth:
        break;
    }
    // dayAndMonth breaks out of the switch and is written here.
    return locale.toString(local, QStringLiteral("d MMM"));
}

}

StampForms::StampForms(const QDateTime &now)
    : m_now(now)
    , m_nowMsecs(now.toMSecsSinceEpoch())
{
    const QTimeZone zone = now.timeZone();
    // Both bounds are taken in now's own zone, so today is right even on a day of 23 or 25 hours.
    m_todayStart = now.date().startOfDay(zone).toMSecsSinceEpoch();
    // A zone may skip a whole date: the day after is then the next one it has.
    QDateTime tomorrow = now.date().addDays(1).startOfDay(zone);
    if (!tomorrow.isValid())
        tomorrow = now.date().addDays(2).startOfDay(zone);
    m_tomorrowStart = tomorrow.toMSecsSinceEpoch();
}

StampForm StampForms::of(qint64 msecsSinceEpoch) const
{
    // Today is the half-open span from the start of now's date up to the start of the next date.
    if (msecsSinceEpoch >= m_todayStart && msecsSinceEpoch < m_tomorrowStart)
        return StampForm::timeOfDay;
    // As QDateTime::secsTo counts: whole seconds, truncated towards zero.
    return (m_nowMsecs - msecsSinceEpoch) / 1000 < weekSeconds ? StampForm::weekdayAndTime : StampForm::dayAndMonth;
}

QString stamp(const QDateTime &date, StampForm form, const QTimeZone &zone)
{
    return write(date.toTimeZone(zone), form);
}

QDateTime localNow()
{
    return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone::systemTimeZone());
}

qint64 minutesSince(const QDateTime &date, const QDateTime &now)
{
    // secsTo is negative for a date after now, and the max clamps that to 0. Division truncates
    // toward zero, so 150 seconds give 2.
    return std::max<qint64>(0, date.secsTo(now) / 60);
}

}
