/*
 * Defines the store log category, showing info messages and above by default.
 */
#include "StoreLog.h"

Q_LOGGING_CATEGORY(lcStore, "pelmor.store", QtInfoMsg)
