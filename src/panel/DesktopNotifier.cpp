/*
 * Sends story notices as freedesktop notifications over D-Bus and maps clicks back to stories.
 * Until the server has answered the capabilities question, notices queue and the first queued one
 * asks; after that they go straight to Notify. Each accepted notice is kept under the server's id
 * until the server reports it closed, so a click on that id can open the story through the
 * embedded Browser or ask for the panel.
 */
#include "DesktopNotifier.h"

#include "AppModel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(notifications, "pelmor.notifications", QtWarningMsg)

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The action every notification server runs when the notice itself is clicked.
const QString defaultAction = QStringLiteral("default");

// The body as a server that reads markup shows it literally.
QString escapedMarkup(QString body)
{
    // The ampersand goes first so the entities added for angle brackets are not escaped again:
    // "a<b & c" becomes "a&lt;b &amp; c".
    return body.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

} // namespace

DesktopNotifier::DesktopNotifier(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_browser(model)
{
    connect(&m_model, &AppModel::storiesArrived, this, [this](const QList<StoryNotice> &notices) {
        for (const StoryNotice &notice : notices)
            show(notice);
    });
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The service broadcasts these signals for every program's notices; the slots filter by the
    // ids in m_shown.
    bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

void DesktopNotifier::show(const StoryNotice &notice)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        warnOnce(QStringLiteral("no session bus"));
        return;
    }
    if (m_bodyMarkup) {
        send(notice, *m_bodyMarkup);
        return;
    }
    m_waiting.append(notice);
    if (m_waiting.size() == 1)
        askCapabilities();
}

void DesktopNotifier::askCapabilities()
{
    const QDBusMessage call
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QStringList> reply = *finished;
        finished->deleteLater();
        // Without an answer (no server yet) the question is asked again
        // next time; Notify reports what is wrong.
        if (!reply.isError())
            m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        // The queue is emptied before sending; after an error m_bodyMarkup stays unset, so the
        // next notice queues and asks again.
        for (const StoryNotice &notice : std::exchange(m_waiting, {}))
            send(notice, m_bodyMarkup.value_or(false));
    });
}

void DesktopNotifier::send(const StoryNotice &notice, bool bodyMarkup)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString body = bodyMarkup ? escapedMarkup(notice.body) : notice.body;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // Arguments in the Notify order: app name, replaces id 0 for a new notice, icon, summary,
    // body, action id and label pairs, hints naming the desktop entry, and expiry -1 for the
    // server's default.
    call << QStringLiteral("Oxbell") << uint(0) << QStringLiteral("pelmor") << notice.summary << body
         << QStringList{defaultAction, tr("Open")}
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("pelmor")}} << -1;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The notice is captured by value because the reply arrives after this call returns.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notice](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<uint> reply = *finished;
        finished->deleteLater();
        if (reply.isError()) {
            warnOnce(reply.error().message());
            return;
        }
        m_shown.insert(reply.value(), notice);
    });
}

void DesktopNotifier::onActionInvoked(uint id, const QString &action)
{
    const auto shown = m_shown.constFind(id);
    // Clicks on other programs' notices, or on actions other than the default one, are ignored.
    if (shown == m_shown.cend() || action != defaultAction)
        return;
    if (shown->story)
        m_browser.openStory(*shown->story);
    else
        Q_EMIT panelRequested();
}

void DesktopNotifier::onNotificationClosed(uint id, uint reason)
{
    // Every close reason drops the entry, so a notice stops answering clicks once closed.
    Q_UNUSED(reason)
    m_shown.remove(id);
}

void DesktopNotifier::warnOnce(const QString &reason)
{
    // std::exchange returns the previous flag, so only the first failure is logged for this
    // notifier's lifetime.
    if (std::exchange(m_warned, true))
        return;
    qCWarning(notifications) << "desktop notifications are not shown:" << reason;
}
