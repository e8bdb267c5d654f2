#pragma once

#include <QObject>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringView>

#include <optional>

class QWindow;

// Where the panel window sits. Normally the frame saved under
// "pelmor.panel.v2" is restored within the screen and saved again on every
// move and resize. Where the platform places windows itself (Wayland), only
// the size is restored and saved; a position saved elsewhere stays stored.
// A fixed width, for pictures and debugging, centres the window and leaves
// the saved frame alone.
class WindowFrame : public QObject
{
    Q_OBJECT

public:
    static inline const QString settingsKey = QStringLiteral("pelmor.panel.v2");
    static constexpr QSize defaultSize{340, 800};

    enum class Placement {
        frame, // position and size
        sizeOnly, // the compositor decides where the window goes
    };
    // What a program may set of its windows on the platform of that name.
    static Placement placementOn(QStringView platformName);

    // The width PELMOR_DEBUG_WIDTH asks for: the whole value must be a
    // decimal number ("340", "420.5"), else there is none.
    static std::optional<qreal> debugWidth(const QString &value);
    // The frame moved, and shrunk when it must, to lie within the available
    // area, but never below the minimum nor above the maximum size.
    static QRect clamped(QRect frame, const QRect &available, const QSize &minimum, const QSize &maximum);

    WindowFrame(QWindow *window, QSettings &settings, Placement placement = Placement::frame,
                QObject *parent = nullptr);

    // Places the window at the saved frame, or at 340 by 800 centred, within
    // the screen; from then on every move and resize is saved. Sizes only,
    // where windows are not placed by the program.
    void restore();
    // Places the window at the given width (within its size limits) by 800,
    // centred on the screen. Nothing is read or saved.
    void center(qreal width);

private:
    void save();
    [[nodiscard]] QRect available() const;
    [[nodiscard]] QRect centered(QSize size) const;

    QWindow *m_window;
    QSettings &m_settings;
    Placement m_placement;
};
