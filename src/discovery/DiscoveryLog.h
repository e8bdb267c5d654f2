#pragma once

#include <QLoggingCategory>

// pelmor.discovery: requests that came to nothing, which discovery treats as
// absences, as debug output.
// Warnings go to standard error; debug output is off unless QT_LOGGING_RULES
// turns it on ("pelmor.discovery.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcDiscovery)
