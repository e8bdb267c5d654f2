#include "ScanHelp.h"

#include "Age.h"
#include "AgeText.h"

QString ScanHelp::text(bool scanning, const QDateTime &lastScan, const QDateTime &now, const QString &periodPart)
{
    if (scanning)
        return tr("Scanning now");
    if (!lastScan.isValid())
        return tr("Not scanned yet · %1").arg(periodPart);
    const qint64 minutes = Age::minutesSince(lastScan, now);
    // The short age of under a minute is "now", which reads wrongly before " ago".
    if (minutes < 1)
        return tr("Scanned just now · %1").arg(periodPart);
    //: "Scanned 4m ago · every 15m"
    return tr("Scanned %1 ago · %2").arg(AgeText::shortAge(minutes), periodPart);
}
