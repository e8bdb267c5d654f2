#include "PointerRest.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>

PointerRest::PointerRest(QQuickWindow *window, std::chrono::milliseconds interval)
    : QObject(window)
    , m_window(window)
    , m_interval(interval)
{
    m_sincePointerEvent.start();
    window->installEventFilter(this);
    connect(window, &QQuickWindow::afterAnimating, this, &PointerRest::frameDrawing);
}

bool PointerRest::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        m_position = static_cast<QSinglePointEvent *>(event)->position();
        m_sincePointerEvent.restart();
        break;
    case QEvent::Leave:
        m_position.reset();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PointerRest::frameDrawing()
{
    if (!m_position || m_sincePointerEvent.elapsed() < m_interval.count())
        return;
    m_sincePointerEvent.restart();
    // Not while the frame is being prepared: delivery may change items.
    QMetaObject::invokeMethod(this, &PointerRest::tellPosition, Qt::QueuedConnection);
}

void PointerRest::tellPosition()
{
    // Asked again when it is told: the pointer may have left meanwhile, and a
    // held button belongs to a press under way, which a move without it would end.
    if (!m_position || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    QMouseEvent move(QEvent::MouseMove, *m_position, *m_position, m_window->mapToGlobal(*m_position), Qt::NoButton,
                     Qt::NoButton, QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(m_window, &move);
}
