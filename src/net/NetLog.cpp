/*
 * Defines the pelmor.net category, with info and above enabled by default.
 */
#include "NetLog.h"

Q_LOGGING_CATEGORY(lcNet, "pelmor.net", QtInfoMsg)
