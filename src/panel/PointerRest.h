#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>

#include <chrono>
#include <optional>

class QQuickWindow;

// Keeps a window's hover bookkeeping bounded while the pointer rests on it.
// On every frame that changes an item, Qt Quick (6.4) delivers hover again
// at the pointer's last position and notes each hover handler it reaches in
// a list that only the next pointer event empties: a pointer left resting on
// the panel while it reloads or animates grew that list by 16 bytes per
// handler per frame, without end. While the pointer rests inside the window
// and frames are drawn, the window is told once an interval where the
// pointer is: a move to where it already is, which changes no hover and
// empties the list.
class PointerRest : public QObject
{
public:
    explicit PointerRest(QQuickWindow *window, std::chrono::milliseconds interval = std::chrono::seconds(1));

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void frameDrawing();
    void tellPosition();

    QQuickWindow *m_window;
    std::chrono::milliseconds m_interval;
    std::optional<QPointF> m_position; // the pointer's in the window; none while it is outside
    QElapsedTimer m_sincePointerEvent;
};
