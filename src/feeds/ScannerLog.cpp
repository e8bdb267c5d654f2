/*
 * Defines the scanner's logging category, with debug messages off by default.
 */
#include "ScannerLog.h"

Q_LOGGING_CATEGORY(lcScanner, "pelmor.scanner", QtInfoMsg)
