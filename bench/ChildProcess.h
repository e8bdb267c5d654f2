#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of a program to its end, as the kernel counted it: the CPU time and
// peak resident memory of that process alone, which stay meaningful when
// other work shares the machine and wall time does not.
struct ChildRun {
    bool succeeded = false; // exited by itself with status 0
    double cpuSeconds = 0; // user and system time
    double wallSeconds = 0;
    qint64 peakBytes = 0; // peak resident set
    QByteArray output; // what it wrote on standard output
};

// Runs program with arguments in environment and waits for it to end. The
// calling thread blocks meanwhile, so servers it talks to must run on
// threads of their own.
ChildRun runChild(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment);
