#include "ScanHelp.h"

#include "Age.h"

QString ScanHelp::text(bool scanning, const QDateTime &lastScan, const QDateTime &now, const QString &periodPart)
{
    if (scanning)
        return QStringLiteral("Scanning now");
    if (!lastScan.isValid())
        return QStringLiteral("Not scanned yet · ") + periodPart;
    const qint64 minutes = Age::minutesSince(lastScan, now);
    // The short age of under a minute is "now", which reads wrongly before " ago".
    if (minutes < 1)
        return QStringLiteral("Scanned just now · ") + periodPart;
    return QStringLiteral("Scanned ") + Age::shortForm(minutes) + QStringLiteral(" ago · ") + periodPart;
}
