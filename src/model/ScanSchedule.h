#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class AppModel;
class Preferences;
class Scanner;

// When the feeds are read: one full scan at start, then one every interval
// of the preferences, and a rescan whenever asked. Each scan is followed by
// what the model does with it (filing, pruning, reloading, notices).
class ScanSchedule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
    Q_PROPERTY(QDateTime lastScan READ lastScan NOTIFY lastScanChanged)
    Q_PROPERTY(QDateTime nextScan READ nextScan NOTIFY nextScanChanged)

public:
    ScanSchedule(Scanner &scanner, AppModel &model, Preferences &preferences, QObject *parent = nullptr);

    [[nodiscard]] bool isScanning() const { return m_activeScans > 0; }
    [[nodiscard]] QDateTime lastScan() const { return m_lastScan; }
    [[nodiscard]] QDateTime nextScan() const { return m_nextScan; }
    // How long until the timer's next scan; nothing while it does not run.
    // nextScan tells the same time.
    [[nodiscard]] std::optional<std::chrono::milliseconds> untilTimedScan() const;

    // One full scan now, then one every interval.
    Q_INVOKABLE void startScanning();
    void startTimer();
    // Scans one company, or every company, and waits for the model to take
    // in what it stored.
    QCoro::Task<> scan(std::optional<qint64> companyId = std::nullopt);
    // A full scan, not waited for: the menu's and title bar's rescan.
    Q_INVOKABLE void rescan();
    // A scan of one company, not waited for: after its feeds changed.
    void rescan(qint64 companyId);

Q_SIGNALS:
    void isScanningChanged();
    void lastScanChanged();
    void nextScanChanged();

private:
    void countScan(int step);
    void setNextScan(const QDateTime &when);

    Scanner &m_scanner;
    AppModel &m_model;
    Preferences &m_preferences;
    QTimer m_timer;
    int m_activeScans = 0;
    QDateTime m_lastScan;
    QDateTime m_nextScan;
};
