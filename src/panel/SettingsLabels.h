#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts of the settings screen that depend on a value: the choices of
// the scan interval and the retention, and the age of the last scan.
class SettingsLabels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "5 minutes", "1 hour", "4 hours": whole hours from 60 minutes on.
    Q_INVOKABLE static QString minutes(int minutes);
    // "Forever" for 0, "A week", "A month", "Six months", "A year", else "90 days".
    Q_INVOKABLE static QString retention(int days);
    // "never" without a scan, "just now" within its first minute, else "4m ago".
    Q_INVOKABLE static QString lastScan(const QDateTime &lastScan, const QDateTime &now);
};
