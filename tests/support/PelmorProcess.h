#pragma once

#include "QtPrinters.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

// One run of the built program, as a user would start it.
struct PelmorRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The environment of a run over the database at path; with connectTo, the
// hosts it names are reached there instead (PELMOR_DEBUG_CONNECT_TO).
inline QProcessEnvironment pelmorEnvironment(const QString &database, const QString &connectTo = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELMOR_DB"), database);
    if (!connectTo.isEmpty())
        environment.insert(QStringLiteral("PELMOR_DEBUG_CONNECT_TO"), connectTo);
    return environment;
}

inline PelmorRun runPelmor(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELMOR_BINARY), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The peak resident memory in bytes of the largest child this process has
// waited for. Each test runs in a process of its own, so after one run of
// the program it is that run's peak, measured by the kernel.
inline qint64 peakChildMemory()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}
