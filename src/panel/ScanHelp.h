#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The refresh button's tooltip: whether a scan runs, else how long ago the
// last one finished, and how often scans run.
class ScanHelp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "Scanning now"; "Not scanned yet · scans every 15m" before the first
    // scan (an invalid lastScan); "Scanned 4m ago · scans every 15m" after it.
    Q_INVOKABLE static QString text(bool scanning, const QDateTime &lastScan, const QDateTime &now,
                                    const QString &period);
};
