#pragma once

#include "Browser.h"
#include "StoryNotice.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <optional>

class AppModel;

// Shows the model's story notices through the desktop's notification
// service on the session bus. Activating a notice about one story opens it
// as the panel would; activating a gathered notice asks for the panel.
// Without a bus or a service nothing is shown, and that is logged once.
// Headlines are plain text: for a server that reads markup in the body, the
// body is escaped, so that what a feed wrote is shown, never interpreted.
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
    void askCapabilities();
    void send(const StoryNotice &notice, bool bodyMarkup);
    void warnOnce(const QString &reason);

    AppModel &m_model;
    // Where a clicked notice opens its story.
    Browser m_browser;
    // Notices on screen, by the id the service gave them.
    QHash<uint, StoryNotice> m_shown;
    // Whether the server reads markup in the body; unknown until it answers
    // the one question, and the notices meanwhile wait.
    std::optional<bool> m_bodyMarkup;
    QList<StoryNotice> m_waiting;
    bool m_warned = false;
};
