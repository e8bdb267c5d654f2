#include "PanelInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcInstance, "pelmor.instance", QtWarningMsg)

const QString interface = QStringLiteral("org.freedesktop.Application");

}

PanelInstance::PanelInstance(QDBusConnection bus, QString applicationId, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_applicationId(std::move(applicationId))
{
}

QString PanelInstance::objectPath(const QString &applicationId)
{
    // Bus names may hold '-', object paths may not.
    return u'/' + QString(applicationId).replace(u'.', u'/').replace(u'-', u'_');
}

PanelInstance::Start PanelInstance::start()
{
    if (!m_bus.isConnected())
        return Start::first;
    const QString path = objectPath(m_applicationId);
    // Served before the name is claimed, so that an activation never finds
    // the name owned and nothing behind it.
    m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots);
    const auto claim = m_bus.interface()->registerService(m_applicationId, QDBusConnectionInterface::DontQueueService,
                                                          QDBusConnectionInterface::DontAllowReplacement);
    if (claim.isValid() && claim.value() == QDBusConnectionInterface::ServiceRegistered)
        return Start::first;
    m_bus.unregisterObject(path);

    QDBusMessage activate = QDBusMessage::createMethodCall(m_applicationId, path, interface, QStringLiteral("Activate"));
    activate << QVariantMap();
    // In an event loop: the panel that answers may be served on this thread.
    const QDBusMessage answer = m_bus.call(activate, QDBus::BlockWithGui, 10000);
    if (answer.type() == QDBusMessage::ErrorMessage) {
        // A panel that does not answer is no panel to hand over to.
        qCWarning(lcInstance).noquote() << "the running panel did not answer:" << answer.errorMessage();
        return Start::first;
    }
    return Start::handedOver;
}

void PanelInstance::Activate(const QVariantMap &platformData)
{
    Q_UNUSED(platformData)
    qCInfo(lcInstance, "asked to show the panel");
    Q_EMIT activated();
}
