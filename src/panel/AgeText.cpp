#include "AgeText.h"

#include "Age.h"

QString AgeText::shortAge(qint64 minutes)
{
    const auto [unit, count] = Age::shortAge(minutes);
    switch (unit) {
    case Age::ShortUnit::now:
        break;
    case Age::ShortUnit::minutes:
        //: An age in minutes, as short as it can be: "4m".
        return tr("%1m").arg(count);
    case Age::ShortUnit::hours:
        //: An age in hours: "2h".
        return tr("%1h").arg(count);
    case Age::ShortUnit::days:
        //: An age in days: "3d".
        return tr("%1d").arg(count);
    }
    //: An age under a minute.
    return tr("now");
}

QString AgeText::withAge(const QString &outlets, qint64 minutes)
{
    return outlets + QStringLiteral(" · ") + shortAge(minutes);
}

QString AgeText::shortAgeSince(const QDateTime &date)
{
    return shortAge(Age::minutesSince(date, QDateTime::currentDateTimeUtc()));
}
