#pragma once

#include <QLoggingCategory>

// pelmor.store: store failures that callers leave unreported, and logo files
// that could not be written.
// Warnings go to standard error; debug output is off unless QT_LOGGING_RULES
// turns it on ("pelmor.store.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcStore)
