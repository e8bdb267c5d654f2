/*
 * Restores, centres and saves the panel window's frame in QSettings, helped by static functions
 * that clamp a frame into a screen area, choose a placement from the platform name and parse a
 * debug width.
 */
#include "WindowFrame.h"

#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

std::optional<qreal> WindowFrame::debugWidth(const QString &value)
{
    // The anchors make the whole string match, so "340px" or " 340" give none, while a sign, "12."
    // and ".5" are accepted.
    static const QRegularExpression decimal(QStringLiteral(R"(\A[+-]?(\d+\.?\d*|\.\d+)\z)"));
    if (!decimal.match(value).hasMatch())
        return std::nullopt;
    return value.toDouble();
}

QRect WindowFrame::clamped(QRect frame, const QRect &available, const QSize &minimum, const QSize &maximum)
{
    // With available 1000x700, maximum 400x900 and minimum 300x200, largest is 400x700; the
    // minimum wins over the available area when it is larger.
    const QSize largest = available.size().boundedTo(maximum).expandedTo(minimum);
    frame.setSize(frame.size().boundedTo(largest).expandedTo(minimum));
    // The upper bound is the last left edge that keeps the frame inside; std::max lifts it to the
    // lower bound when the frame is wider than the area, since std::clamp needs lo <= hi.
    frame.moveLeft(std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() - frame.width() + 1)));
    frame.moveTop(std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() - frame.height() + 1)));
    return frame;
}

WindowFrame::Placement WindowFrame::placementOn(QStringView platformName)
{
    // Wayland's platform names all begin so ("wayland", "wayland-egl", ...);
    // a Wayland client cannot learn or choose where its window is.
    return platformName.startsWith(u"wayland") ? Placement::sizeOnly : Placement::frame;
}

WindowFrame::WindowFrame(QWindow *window, QSettings &settings, Placement placement, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_settings(settings)
    , m_placement(placement)
{
}

void WindowFrame::restore()
{
    const QVariant saved = m_settings.value(settingsKey);
    const QRect frame = saved.canConvert<QRect>() && saved.toRect().isValid() ? saved.toRect() : centered(defaultSize);
    const QRect placed = clamped(frame, available(), m_window->minimumSize(), m_window->maximumSize());
    if (m_placement == Placement::sizeOnly) {
        m_window->resize(placed.size());
        // The signals are connected only after the window has been sized, so the restoring resize
        // itself is not written back.
        for (const auto changed : {&QWindow::widthChanged, &QWindow::heightChanged})
            connect(m_window, changed, this, &WindowFrame::save);
        return;
    }
    m_window->setGeometry(placed);
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(m_window, changed, this, &WindowFrame::save);
}

void WindowFrame::center(qreal width)
{
    const qreal bounded = std::clamp(width, qreal(m_window->minimumWidth()), qreal(m_window->maximumWidth()));
    m_window->setGeometry(centered({int(std::lround(bounded)), defaultSize.height()}));
}

void WindowFrame::save()
{
    if (m_placement == Placement::frame) {
        m_settings.setValue(settingsKey, m_window->geometry());
        return;
    }
    // The position the window reports here is not where it is: the one
    // stored before stays, for a session that can place the window.
    const QRect saved = m_settings.value(settingsKey).toRect();
    // With no valid stored frame, the origin stands in for the position.
    m_settings.setValue(settingsKey, QRect(saved.isValid() ? saved.topLeft() : QPoint(), m_window->size()));
}

QRect WindowFrame::available() const
{
    const QScreen *screen = m_window->screen();
    // Without a screen, the area is the default size at the origin.
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), defaultSize);
}

QRect WindowFrame::centered(QSize size) const
{
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(available().center());
    return frame;
}
