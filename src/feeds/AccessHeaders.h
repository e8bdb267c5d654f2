#pragma once

#include "FeedSecret.h"
#include "HttpHeaders.h"
#include "SourceAuth.h"

// What a feed that needs access sends, and only to its own host: its
// contact address in the User-Agent and From fields, its key in X-Api-Key
// (or the field the user named), its token as a bearer, or its user name
// and password as basic credentials.
namespace AccessHeaders {

// Whether a feed of that access is read with a secret from the store: an
// open feed has none, and nothing is kept for an OAuth app.
bool needsSecret(SourceAuth auth);

// Whether the secret is whole for its kind and fit for a header field: no
// line breaks or other control characters, a field name that is one, a user
// name without a colon, an address that looks like one. An open feed needs
// nothing; an OAuth app is not supported yet, so none is.
bool isSendable(SourceAuth auth, const FeedSecret &secret);

// The fields, none when nothing is to be sent or the secret is not fit.
HttpHeaders of(SourceAuth auth, const FeedSecret &secret);

}
