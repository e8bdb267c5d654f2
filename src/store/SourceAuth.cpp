/*
 * Gives each access kind the text stored for it in source.auth.
 */
#include "SourceAuth.h"

namespace SourceAuths {

QString toText(SourceAuth auth)
{
    switch (auth) {
    case SourceAuth::none:
        return QStringLiteral("none");
    case SourceAuth::contactEmail:
        return QStringLiteral("contact_email");
    case SourceAuth::apiKey:
        return QStringLiteral("api_key");
    case SourceAuth::bearer:
        return QStringLiteral("bearer");
    case SourceAuth::basic:
        return QStringLiteral("basic");
    case SourceAuth::oauth:
        return QStringLiteral("oauth");
    }
    // The switch names every enumerator, so control reaches here only with a value outside the
    // enum, such as one cast from a stray integer.
    Q_UNREACHABLE();
}

}
