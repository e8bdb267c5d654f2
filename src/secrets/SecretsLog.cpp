/*
 * Defines the secrets logging category, which shows info messages and above by default.
 */
#include "SecretsLog.h"

Q_LOGGING_CATEGORY(lcSecrets, "pelmor.secrets", QtInfoMsg)
