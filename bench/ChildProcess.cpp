#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTemporaryFile>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

namespace {

double seconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// A null-terminated array of pointers into texts, as exec wants it.
std::vector<char *> pointers(QList<QByteArray> &texts)
{
    std::vector<char *> result;
    result.reserve(std::size_t(texts.size()) + 1);
    for (QByteArray &text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// A spawned child shares this process's memory until it executes the
// program, and the kernel counts that memory's peak as the child's own. This
// process's peak (a fixture drawn at full size, say) would hide the child's:
// hand back what the allocator keeps of freed memory, and reset the peak to
// what this process holds now.
void forgetOwnPeak()
{
    malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

}

ChildRun runChild(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    ChildRun run;
    // Output goes to a file, so that a child writing much never blocks on a
    // pipe nobody reads while we wait.
    QTemporaryFile output;
    if (!output.open())
        return run;

    QList<QByteArray> argv{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        argv.append(argument.toLocal8Bit());
    QList<QByteArray> envp;
    for (const QString &variable : environment.toStringList())
        envp.append(variable.toLocal8Bit());
    std::vector<char *> argvPointers = pointers(argv);
    std::vector<char *> envpPointers = pointers(envp);

    forgetOwnPeak();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.handle(), 1);
    QElapsedTimer wall;
    wall.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argvPointers.front(), &actions, nullptr, argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakBytes = qint64(usage.ru_maxrss) * 1024;
    output.seek(0);
    run.output = output.readAll();
    return run;
}
