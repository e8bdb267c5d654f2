#pragma once

#include <QLoggingCategory>

// pelmor.net: the HTTP layer, and the test routing whenever it is active.
// Warnings go to standard error; debug output is off unless QT_LOGGING_RULES
// turns it on ("pelmor.net.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcNet)
