#include "ScanSchedule.h"

#include "AppModel.h"
#include "Preferences.h"
#include "Scanner.h"

#include <QPointer>

#include <limits>

ScanSchedule::ScanSchedule(Scanner &scanner, AppModel &model, Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_scanner(scanner)
    , m_model(model)
    , m_preferences(preferences)
{
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&ScanSchedule::rescan));
    // A new interval starts counting now, without a scan.
    connect(&preferences, &Preferences::scanIntervalMinutesChanged, this, &ScanSchedule::startTimer);
}

void ScanSchedule::startScanning()
{
    rescan();
    startTimer();
}

void ScanSchedule::startTimer()
{
    // QTimer counts in int milliseconds: an interval of more than 24 days
    // waits the longest it can rather than overflowing into a busy timer.
    const std::chrono::milliseconds interval = std::chrono::minutes(m_preferences.scanIntervalMinutes());
    m_timer.start(std::min(interval, std::chrono::milliseconds(std::numeric_limits<int>::max())));
    setNextScan(m_scanner.now().addSecs(qint64(m_preferences.scanIntervalMinutes()) * 60));
}

std::optional<std::chrono::milliseconds> ScanSchedule::untilTimedScan() const
{
    if (!m_timer.isActive())
        return std::nullopt;
    return m_timer.remainingTimeAsDuration();
}

void ScanSchedule::rescan()
{
    scan();
}

void ScanSchedule::rescan(qint64 companyId)
{
    scan(companyId);
}

QCoro::Task<> ScanSchedule::scan(std::optional<qint64> companyId)
{
    // The schedule may be gone by the time the scanner is done.
    const QPointer<ScanSchedule> self(this);
    countScan(+1);
    const StoryNotices::Scan before = m_model.noticeBaseline();
    QCoro::Task<ScanReport> scanning = companyId ? m_scanner.scan(*companyId) : m_scanner.scanAll();
    co_await scanning;
    if (!self)
        co_return;

    const QDateTime now = m_scanner.now();
    if (now != m_lastScan) {
        m_lastScan = now;
        Q_EMIT lastScanChanged();
    }
    // A full scan, timed or asked for, starts the interval again: the next
    // timed scan comes a whole interval after it, when the footer says.
    if (!companyId && m_timer.isActive())
        startTimer();
    else if (!companyId)
        setNextScan(now.addSecs(qint64(m_preferences.scanIntervalMinutes()) * 60));
    co_await m_model.takeScan(before, now);
    if (!self)
        co_return;
    countScan(-1);
}

void ScanSchedule::setNextScan(const QDateTime &when)
{
    if (when == m_nextScan)
        return;
    m_nextScan = when;
    Q_EMIT nextScanChanged();
}

void ScanSchedule::countScan(int step)
{
    const bool wasScanning = isScanning();
    m_activeScans += step;
    if (isScanning() != wasScanning)
        Q_EMIT isScanningChanged();
}
