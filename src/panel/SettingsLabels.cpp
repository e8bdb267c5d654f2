#include "SettingsLabels.h"

#include "Age.h"

QString SettingsLabels::minutes(int minutes)
{
    if (minutes > 59)
        return QString::number(minutes / 60) + QStringLiteral(" hour") + (minutes == 60 ? QString() : QStringLiteral("s"));
    return QString::number(minutes) + QStringLiteral(" minutes");
}

QString SettingsLabels::retention(int days)
{
    switch (days) {
    case 0:
        return QStringLiteral("Forever");
    case 7:
        return QStringLiteral("A week");
    case 30:
        return QStringLiteral("A month");
    case 180:
        return QStringLiteral("Six months");
    case 365:
        return QStringLiteral("A year");
    }
    return QString::number(days) + QStringLiteral(" days");
}

QString SettingsLabels::lastScan(const QDateTime &lastScan, const QDateTime &now)
{
    if (!lastScan.isValid())
        return QStringLiteral("never");
    const qint64 minutes = Age::minutesSince(lastScan, now);
    if (minutes < 1)
        return QStringLiteral("just now");
    return Age::shortForm(minutes) + QStringLiteral(" ago");
}
