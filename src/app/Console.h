#pragma once

#include <QString>

// The command line's report: lines on standard output, in UTF-8.
namespace Console {

void printLine(const QString &line);
void flush();
// A word for the person at the terminal, on standard error, so that what the
// commands print stays the same.
void note(const QString &line);
// For the few commands whose failure is worth a status: writes the reason on
// standard error and ends the process with status 1.
[[noreturn]] void fail(const QString &reason);

}
