/*
 * Holds the user's scan interval, retention, hover reveal and source-learning settings. They are
 * read from QSettings when the object is built and written back on each change. Every setter goes
 * through keep, which ignores an unchanged value; otherwise it stores the value, syncs the
 * settings and emits the field's notify signal.
 */
#include "Preferences.h"

namespace {

const QString scanIntervalKey = QStringLiteral("scanIntervalMinutes");
const QString retentionKey = QStringLiteral("retentionDays");
const QString hoverRevealKey = QStringLiteral("hoverReveal");
const QString learnSourcesKey = QStringLiteral("learnSources");

// The same rule for what is read back and what is set: no interval below a
// minute, which would scan without pause.
int sensibleInterval(int minutes)
{
    // Zero, negative and unreadable values all give the default, since toInt yields 0 for a
    // missing key. For example, 0 becomes defaultScanInterval, while 5 stays 5.
    return minutes < 1 ? Preferences::defaultScanInterval : minutes;
}

int storedRetention(const QSettings &settings)
{
    bool isInteger = false;
    // Only a missing or non-integer value falls back to the default; any integer read is kept as
    // it is, with no lower bound.
    const int days = settings.value(retentionKey).toInt(&isInteger);
    return isInteger ? days : Preferences::defaultRetention;
}

}

// The fields below read m_settings in their initialisers, so it has to be initialised before them.
Preferences::Preferences(QObject *parent)
    : QObject(parent)
    , m_settings(QStringLiteral("pelmor"), QStringLiteral("pelmor"))
    , m_scanIntervalMinutes(sensibleInterval(m_settings.value(scanIntervalKey).toInt()))
    , m_retentionDays(storedRetention(m_settings))
    , m_hoverReveal(hoverRevealFromText(m_settings.value(hoverRevealKey).toString()))
    , m_learnSources(learnSourcesFromText(m_settings.value(learnSourcesKey).toString()))
{
}

template<typename T>
void Preferences::keep(T &field, T value, const QString &key, const QVariant &stored, void (Preferences::*changed)())
{
    // An equal value returns early, with no write, no sync and no signal.
    if (field == value)
        return;
    field = value;
    m_settings.setValue(key, stored);
    // Syncing after each change writes the value out at once rather than at some later point.
    m_settings.sync();
    Q_EMIT(this->*changed)();
}

void Preferences::setScanIntervalMinutes(int minutes)
{
    // The interval is clamped before comparing, so 0 set over the default leaves the setting
    // unchanged and emits nothing.
    minutes = sensibleInterval(minutes);
    keep(m_scanIntervalMinutes, minutes, scanIntervalKey, minutes, &Preferences::scanIntervalMinutesChanged);
}

QString Preferences::scanPeriod() const
{
    // Sixty minutes and over show whole hours, truncated: 90 gives "1h", 60 gives "1h" and 45
    // gives "45m".
    if (m_scanIntervalMinutes > 59)
        return QString::number(m_scanIntervalMinutes / 60) + u'h';
    return QString::number(m_scanIntervalMinutes) + u'm';
}

void Preferences::setRetentionDays(int days)
{
    keep(m_retentionDays, days, retentionKey, days, &Preferences::retentionDaysChanged);
}

void Preferences::setHoverReveal(HoverReveal reveal)
{
    // The enum is stored as its text, which the constructor reads back through
    // hoverRevealFromText.
    keep(m_hoverReveal, reveal, hoverRevealKey, toText(reveal), &Preferences::hoverRevealChanged);
}

void Preferences::setLearnSources(LearnSources policy)
{
    keep(m_learnSources, policy, learnSourcesKey, toText(policy), &Preferences::learnSourcesChanged);
}
