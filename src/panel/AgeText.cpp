#include "AgeText.h"

#include "Age.h"

QString AgeText::shortAge(qint64 minutes)
{
    return Age::shortForm(minutes);
}

QString AgeText::shortAgeSince(const QDateTime &date)
{
    return Age::shortForm(Age::minutesSince(date, QDateTime::currentDateTimeUtc()));
}
