#pragma once

#include "HoverReveal.h"
#include "LearnSources.h"

#include <QObject>
#include <QSettings>
#include <QString>

// The user's settings, kept between runs. Each is read by its own rule, so
// that a missing or mangled value falls back to a sensible one, and each
// change is written at once.
class Preferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int scanIntervalMinutes READ scanIntervalMinutes WRITE setScanIntervalMinutes
                   NOTIFY scanIntervalMinutesChanged)
    // The scan interval as the title bar writes it: "15m", "2h".
    Q_PROPERTY(QString scanPeriod READ scanPeriod NOTIFY scanIntervalMinutesChanged)
    Q_PROPERTY(int retentionDays READ retentionDays WRITE setRetentionDays NOTIFY retentionDaysChanged)
    Q_PROPERTY(HoverReveals::HoverReveal hoverReveal READ hoverReveal WRITE setHoverReveal NOTIFY hoverRevealChanged)
    Q_PROPERTY(LearnSourcesPolicies::LearnSources learnSources READ learnSources WRITE setLearnSources
                   NOTIFY learnSourcesChanged)

public:
    static constexpr int defaultScanInterval = 15;
    static constexpr int defaultRetention = 90;

    explicit Preferences(QObject *parent = nullptr);

    // Minutes between scans; anything below a minute, or none, reads as 15.
    [[nodiscard]] int scanIntervalMinutes() const { return m_scanIntervalMinutes; }
    void setScanIntervalMinutes(int minutes);
    [[nodiscard]] QString scanPeriod() const;
    // Days items are kept; 0 and below keep all, anything but an integer
    // reads as 90.
    [[nodiscard]] int retentionDays() const { return m_retentionDays; }
    void setRetentionDays(int days);
    [[nodiscard]] HoverReveal hoverReveal() const { return m_hoverReveal; }
    void setHoverReveal(HoverReveal reveal);
    [[nodiscard]] LearnSources learnSources() const { return m_learnSources; }
    void setLearnSources(LearnSources policy);

Q_SIGNALS:
    void scanIntervalMinutesChanged();
    void retentionDaysChanged();
    void hoverRevealChanged();
    void learnSourcesChanged();

private:
    template<typename T>
    void keep(T &field, T value, const QString &key, const QVariant &stored, void (Preferences::*changed)());

    QSettings m_settings;
    int m_scanIntervalMinutes;
    int m_retentionDays;
    HoverReveal m_hoverReveal;
    LearnSources m_learnSources;
};
