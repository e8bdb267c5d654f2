#pragma once

#include "FeedSecret.h"
#include "HttpHeaders.h"
#include "SourceAuth.h"
#include "SourceRecord.h"

#include <QList>

// Feeds that need access: which are read with a secret, whether a secret can
// go out, and what it sends, only to the feed's own host: a contact address
// in the User-Agent and From fields, a key in X-Api-Key (or the field the
// user named), a token as a bearer, or a user name and password as basic
// credentials.
namespace FeedAccess {

// Whether a feed of that access is read with a secret from the store: an
// open feed has none, and nothing is kept for an OAuth app.
bool needsSecret(SourceAuth auth);
// The ids of those feeds whose secrets the store keeps.
QList<qint64> keepingSecrets(const QList<SourceRecord> &feeds);

// Whether the secret is whole for its kind and fit for a header field: no
// line breaks or other control characters, a field name that is one, a user
// name without a colon, an address that looks like one. An open feed needs
// nothing; an OAuth app is not supported yet, so none is.
bool isSendable(SourceAuth auth, const FeedSecret &secret);

// The fields, none when nothing is to be sent or the secret is not fit.
HttpHeaders headers(SourceAuth auth, const FeedSecret &secret);

}
