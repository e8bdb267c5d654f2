#pragma once

#include <QLoggingCategory>

// pelmor.scanner: failures to read or record feeds that the scanner goes on
// without; each fetch's outcome as debug output.
// Warnings go to standard error; debug output is off unless QT_LOGGING_RULES
// turns it on ("pelmor.scanner.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcScanner)
