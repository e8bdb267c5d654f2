/*
 * Stores the keep-on-top choice in QSettings under "pelmor"/"pelmor" and applies it by toggling
 * WindowStaysOnTopHint on each top-level window of type Window or Dialog.
 */
#include "FloatOnTop.h"

#include <QGuiApplication>
#include <QWindow>

FloatOnTop::FloatOnTop(QObject *parent)
    : QObject(parent)
    , m_settings(QStringLiteral("pelmor"), QStringLiteral("pelmor"))
{
}

bool FloatOnTop::isFloating() const
{
    return m_settings.value(settingsKey, false).toBool();
}

void FloatOnTop::setFloating(bool floating)
{
    if (floating == isFloating())
        return;
    m_settings.setValue(settingsKey, floating);
    // The value is written to storage at once rather than at QSettings' later flush.
    m_settings.sync();
    apply(floating);
    Q_EMIT isFloatingChanged();
}

bool FloatOnTop::stored()
{
    return QSettings(QStringLiteral("pelmor"), QStringLiteral("pelmor")).value(settingsKey, false).toBool();
}

void FloatOnTop::apply(bool on)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        const Qt::WindowType type = window->type();
        if (type == Qt::Window || type == Qt::Dialog)
            window->setFlag(Qt::WindowStaysOnTopHint, on);
    }
}
