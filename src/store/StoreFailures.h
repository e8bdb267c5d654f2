#pragma once

#include "DatabaseError.h"
#include "StoreLog.h"

#include <utility>

// For callers that do not report store failures: the command line prints an
// empty report, and the panel shows whatever the next reload finds. The
// failure is still logged, for whoever investigates.

// The result of a read, or an empty one when the read fails.
template<typename Read>
auto orEmpty(Read &&read) -> decltype(std::forward<Read>(read)())
{
    try {
        return std::forward<Read>(read)();
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "a read failed, taken as empty: %s", error.what());
        return {};
    }
}

// Runs a store call whose failure is left unreported.
template<typename Call>
void ignoringErrors(Call &&call)
{
    try {
        std::forward<Call>(call)();
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "a store call failed and was left unreported: %s", error.what());
    }
}
