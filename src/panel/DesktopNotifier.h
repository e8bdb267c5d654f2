#pragma once

#include "StoryNotice.h"

#include <QHash>
#include <QObject>

class AppModel;

// Shows the model's story notices through the desktop's notification
// service on the session bus. Activating a notice about one story opens it
// as the panel would; activating a gathered notice asks for the panel.
// Without a bus or a service nothing is shown, and that is logged once.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifier(AppModel &model, QObject *parent = nullptr);

    void show(const StoryNotice &notice);

Q_SIGNALS:
    void panelRequested();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    void warnOnce(const QString &reason);

    AppModel &m_model;
    // Notices on screen, by the id the service gave them.
    QHash<uint, StoryNotice> m_shown;
    bool m_warned = false;
};
