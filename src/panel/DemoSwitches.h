#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The PELMOR_DEMO_ and PELMOR_DEBUG_ variables that open the panel in a
// prepared state, as QML reads them. The environment is read when asked, so
// a test may set a variable before it builds a view.
class DemoSwitches : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A switch is on when its value is exactly "1".
    Q_INVOKABLE static bool isOn(const QString &name);
    // Whether the variable is set at all, whatever its value.
    Q_INVOKABLE static bool isPresent(const QString &name);
    // The variable's value, empty when it is not set.
    Q_INVOKABLE static QString value(const QString &name);
};
