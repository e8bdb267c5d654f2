#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

// One panel per user session. The panel owns the application id as a name
// on the session bus and answers org.freedesktop.Application's Activate
// there; a panel started while one runs finds the name taken, asks its owner
// to show itself, and leaves. Without a session bus each panel runs alone,
// as there is no one to ask.
class PanelInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    enum class Start {
        first, // this panel runs: it owns the name, or there is no bus
        handedOver, // another panel owns the name and was asked to show itself
    };

    PanelInstance(QDBusConnection bus, QString applicationId, QObject *parent = nullptr);

    // Claims the name, or asks the panel that holds it to show itself.
    Start start();

    // The object path of an application id: "invalid.oxbell.pelmor" is
    // served at /invalid/oxbell/pelmor.
    static QString objectPath(const QString &applicationId);

Q_SIGNALS:
    // Another start asked for the panel.
    void activated();

public Q_SLOTS:
    void Activate(const QVariantMap &platformData);

private:
    QDBusConnection m_bus;
    QString m_applicationId;
};
