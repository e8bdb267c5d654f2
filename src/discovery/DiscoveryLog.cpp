/*
 * Defines the discovery category with info and above on by default.
 */
#include "DiscoveryLog.h"

Q_LOGGING_CATEGORY(lcDiscovery, "pelmor.discovery", QtInfoMsg)
