/*
 * Tracks whether the desktop is dark: read once at construction, then an application-wide event
 * filter rereads it on each palette change and signals only when it flips.
 */
#include "ColorScheme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {

bool desktopIsDark()
{
    const QString forced = qEnvironmentVariable("PELMOR_COLOR_SCHEME");
    if (forced == u"dark")
        return true;
    if (forced == u"light")
        return false;
    // Lightness under 0.5 counts as dark; with the override set, palette changes cannot flip it.
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

}

ColorScheme::ColorScheme(QObject *parent)
    : QObject(parent)
    , m_dark(desktopIsDark())
{
    if (qApp)
        qApp->installEventFilter(this);
}

bool ColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        follow();
    return QObject::eventFilter(watched, event);
}

void ColorScheme::follow()
{
    const bool dark = desktopIsDark();
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
}
