#pragma once

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QHostInfo>
#include <QString>

#include <functional>

// The addresses a name resolves to, looked up on Qt's resolver threads so
// that the calling thread never waits; a lookup still running at the deadline
// is given up as an error.
QCoro::Task<QHostInfo> lookUpHost(QString name, QDeadlineTimer deadline);

using HostLookup = std::function<QCoro::Task<QHostInfo>(QString name, QDeadlineTimer deadline)>;
