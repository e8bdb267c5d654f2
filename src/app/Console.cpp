/*
 * Writes each line as UTF-8 plus a newline through C stdio; note flushes standard output first, so
 * earlier report lines appear before it.
 */
#include "Console.h"

#include <cstdio>
#include <cstdlib>

namespace Console {

void printLine(const QString &line)
{
    const QByteArray utf8 = line.toUtf8() + '\n';
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stdout);
}

void flush()
{
    std::fflush(stdout);
}

void note(const QString &line)
{
    flush();
    const QByteArray utf8 = line.toUtf8() + '\n';
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stderr);
}

void fail(const QString &reason)
{
    note(reason);
    std::exit(EXIT_FAILURE);
}

}
