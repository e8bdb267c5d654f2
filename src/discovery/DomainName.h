#pragma once

#include <QString>

// What the user types for a company, reduced to the host it is tracked by.
namespace Discovery {

// A typed domain or address as a bare lower-case host: no scheme, no leading
// "www.", nothing from the first "/" on. Ports, queries without a slash and
// inner spaces stay, for isValidDomain to judge. Not idempotent ("www.www."
// loses one prefix per call), so a domain is normalised once.
QString normalize(const QString &text);

// A display name guessed from a normalised domain: its first label, with an
// initial capital.
QString prettyName(const QString &domain);

// Whether a normalised domain is a full domain: a dot, no white space of any
// kind, at least four characters, and no dot at either end. The domain is
// judged as it is, not normalised again: what is judged is what is stored.
// The add-company form, the model and --add all judge with this.
bool isValidDomain(const QString &domain);

}
