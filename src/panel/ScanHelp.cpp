#include "ScanHelp.h"

#include "Age.h"

QString ScanHelp::text(bool scanning, const QDateTime &lastScan, const QDateTime &now, const QString &period)
{
    if (scanning)
        return QStringLiteral("Scanning now");
    const QString periodPart = QStringLiteral("scans every ") + period;
    if (!lastScan.isValid())
        return QStringLiteral("Not scanned yet · ") + periodPart;
    return QStringLiteral("Scanned ") + Age::shortForm(Age::minutesSince(lastScan, now)) + QStringLiteral(" ago · ")
        + periodPart;
}
