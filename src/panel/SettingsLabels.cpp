/*
 * Turns setting values into the settings screen's labels through tr(), with Qt's %n plural forms
 * for counts and the shared short age text for the last scan.
 */
#include "SettingsLabels.h"

#include "Age.h"
#include "AgeText.h"

QString SettingsLabels::minutes(int minutes)
{
    // Hours are whole, by integer division: 90 minutes reads "1 hour" and 150 reads "2 hours".
    if (minutes > 59)
        return tr("%n hour(s)", nullptr, minutes / 60);
    return tr("%n minute(s)", nullptr, minutes);
}

QString SettingsLabels::retention(int days)
{
    switch (days) {
    case 0:
        return tr("Forever");
    case 7:
        return tr("A week");
    case 30:
        return tr("A month");
    case 180:
        return tr("Six months");
    case 365:
        return tr("A year");
    }
    return tr("%n day(s)", nullptr, days);
}

QString SettingsLabels::lastScan(const QDateTime &lastScan, const QDateTime &now)
{
    if (!lastScan.isValid())
        return tr("never");
    const qint64 minutes = Age::minutesSince(lastScan, now);
    if (minutes < 1)
        return tr("just now");
    //: How long ago the last scan was: "4m ago".
    return tr("%1 ago").arg(AgeText::shortAge(minutes));
}
