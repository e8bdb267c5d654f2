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

} // namespace

DesktopNotifier::DesktopNotifier(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&m_model, &AppModel::storiesArrived, this, [this](const QList<StoryNotice> &notices) {
        for (const StoryNotice &notice : notices)
            show(notice);
    });
    QDBusConnection bus = QDBusConnection::sessionBus();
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
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call << QStringLiteral("Oxbell") << uint(0) << QStringLiteral("pelmor") << notice.summary << notice.body
         << QStringList{defaultAction, QStringLiteral("Open")}
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("pelmor")}} << -1;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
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
    if (shown == m_shown.cend() || action != defaultAction)
        return;
    if (shown->story)
        m_model.openStory(*shown->story);
    else
        Q_EMIT panelRequested();
}

void DesktopNotifier::onNotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason)
    m_shown.remove(id);
}

void DesktopNotifier::warnOnce(const QString &reason)
{
    if (std::exchange(m_warned, true))
        return;
    qCWarning(notifications) << "desktop notifications are not shown:" << reason;
}
