#pragma once

#include <QObject>

// What became of a feed's access that a feed form handed over: the form
// closes only when it was saved, and otherwise says why.
namespace AccessOutcomes {
Q_NAMESPACE

enum class AccessOutcome {
    saved, // the secret is kept (or removed) and the feed stored
    notSendable, // the secret is incomplete, or could not go out in a header
    alreadyThere, // the company has a feed at that address already
    companyFull, // the company keeps its most feeds
    notStored, // the database refused the feed
    locked, // the secret store is locked and was not unlocked
    noSecretStore, // no secret store runs in the session
};
Q_ENUM_NS(AccessOutcome)

}
using AccessOutcomes::AccessOutcome;
