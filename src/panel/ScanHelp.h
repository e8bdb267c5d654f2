#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The scan tooltips of the refresh button and the footer: whether a scan
// runs, else how long ago the last one finished, and how often scans run.
class ScanHelp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "Scanning now"; "Not scanned yet · scans every 15m" before the first
    // scan (an invalid lastScan); "Scanned 4m ago · scans every 15m" after
    // it, and "Scanned just now · scans every 15m" within its first minute.
    // `periodPart` is the text after the dot ("scans every 15m", "every 15m").
    Q_INVOKABLE static QString text(bool scanning, const QDateTime &lastScan, const QDateTime &now,
                                    const QString &periodPart);
};
