/*
 * Reads environment variables by name on each call, converting the name to the local 8-bit
 * encoding.
 */
#include "DemoSwitches.h"

#include <QtGlobal>

bool DemoSwitches::isOn(const QString &name)
{
    return value(name) == u"1";
}

bool DemoSwitches::isPresent(const QString &name)
{
    return qEnvironmentVariableIsSet(name.toLocal8Bit().constData());
}

QString DemoSwitches::value(const QString &name)
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}
