#pragma once

#include <QLoggingCategory>

// pelmor.secrets: secrets the secret store could not let go of. It never
// names a secret, only the feed it belongs to.
Q_DECLARE_LOGGING_CATEGORY(lcSecrets)
