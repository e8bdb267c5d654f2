/*
 * Turns feed enum values and stored fetch errors into the text the QML feed views show. kinds()
 * and auths() walk allSourceKinds and allSourceAuths and pair each value with the label from
 * kindLabel() or authLabel(). The secret checks pass straight through to FeedAccess, so the forms
 * apply the same rule as FeedAccess. reason() matches a stored last-error string against a fixed
 * table of known errors and translates the match, treating HTTP refusals by the feed's access.
 * Every method is static and no state is shared.
 */
#include "FeedValues.h"

#include "FeedAccess.h"
#include "NewsSearch.h"

#include <QUrl>

QVariantList FeedValues::kinds()
{
    QVariantList kinds;
    // Each entry is a map whose value holds the enumerator as an int, in allSourceKinds' order,
    // and whose label comes from kindLabel().
    for (const SourceKind kind : allSourceKinds)
        kinds.append(QVariantMap{{QStringLiteral("value"), static_cast<int>(kind)}, {QStringLiteral("label"), kindLabel(kind)}});
    return kinds;
}

QVariantList FeedValues::auths()
{
    QVariantList auths;
    for (const SourceAuth auth : allSourceAuths)
        auths.append(QVariantMap{{QStringLiteral("value"), static_cast<int>(auth)},
                                 {QStringLiteral("label"), authLabel(auth)}});
    return auths;
}

QString FeedValues::kindLabel(SourceKind kind)
{
    switch (kind) {
    case SourceKind::press:
        return tr("Press releases");
    case SourceKind::blog:
        return tr("Blog");
    case SourceKind::ir:
        return tr("Investor relations");
    case SourceKind::status:
        return tr("Status page");
    case SourceKind::googleNews:
        return QStringLiteral("Google News"); // the service's name
    case SourceKind::wire:
        return tr("Wire");
    case SourceKind::national:
        return tr("National");
    case SourceKind::trade:
        return tr("Trade");
    }
    // Every enumerator returns inside the switch, so only a value outside the enum gets here. The
    // switch has no default so that the compiler can warn about a kind added without a label.
    Q_UNREACHABLE();
}

QString FeedValues::authLabel(SourceAuth auth)
{
    switch (auth) {
    case SourceAuth::none:
        return tr("None — open feed");
    case SourceAuth::contactEmail:
        return tr("Contact email");
    case SourceAuth::apiKey:
        return tr("API key");
    case SourceAuth::bearer:
        return tr("Bearer token");
    case SourceAuth::basic:
        return tr("User name and password");
    case SourceAuth::oauth:
        return tr("OAuth app — not supported yet");
    }
    Q_UNREACHABLE();
}

bool FeedValues::needsSecret(SourceAuth auth)
{
    return FeedAccess::needsSecret(auth);
}

bool FeedValues::isSendable(SourceAuth auth, const QString &name, const QString &secret)
{
    // The two typed strings are wrapped in a FeedSecret so that FeedAccess judges them exactly as
    // it judges a stored secret.
    return FeedAccess::isSendable(auth, FeedSecret{name, secret});
}

bool FeedValues::hasCredentials(const QString &url)
{
    return !QUrl(url.trimmed()).userInfo().isEmpty();
}

QString FeedValues::accessRefusal(AccessOutcome outcome, const QString &companyName)
{
    switch (outcome) {
    case AccessOutcome::saved:
        // A saved outcome yields an empty string, which means the bar has nothing to show.
        return {};
    case AccessOutcome::notSendable:
        return tr("Not saved: the secret cannot be sent as it is");
    case AccessOutcome::alreadyThere:
        return tr("%1 already has this feed").arg(companyName);
    case AccessOutcome::companyFull:
        return tr("Not added: %1 has all the feeds it can keep").arg(companyName);
    case AccessOutcome::notStored:
        return tr("Not saved: the database refused it");
    case AccessOutcome::locked:
        return tr("The login keyring is locked: nothing was saved");
    case AccessOutcome::noSecretStore:
        return tr("No secret store is running: nothing was saved");
    }
    Q_UNREACHABLE();
}

namespace {

// What the scanner and the network store as a feed's last error, in English
// as they come, and what the panel says for each.
struct KnownError {
    const char *stored;
    const char *shown;
};
// stored must match the error exactly, case and punctuation included. shown is only marked with
// QT_TRANSLATE_NOOP in the FeedValues context, and tr() in reason() translates it at run time in
// that same class context.
constexpr KnownError knownErrors[] = {
    {"unparseable", QT_TRANSLATE_NOOP("FeedValues", "Not a feed — the page loads but has no items in it")},
    {"unsupported URL", QT_TRANSLATE_NOOP("FeedValues", "Not a usable address")},
    {"The request timed out.", QT_TRANSLATE_NOOP("FeedValues", "The request timed out.")},
    {"response too large", QT_TRANSLATE_NOOP("FeedValues", "response too large")},
    {"too many redirects", QT_TRANSLATE_NOOP("FeedValues", "too many redirects")},
    {"address refused", QT_TRANSLATE_NOOP("FeedValues", "address refused")},
    {"redirect from a public to a private address refused",
     QT_TRANSLATE_NOOP("FeedValues", "redirect from a public to a private address refused")},
    {"No access: the secret store is locked", QT_TRANSLATE_NOOP("FeedValues", "No access: the secret store is locked")},
    {"No access: no secret store is running", QT_TRANSLATE_NOOP("FeedValues", "No access: no secret store is running")},
    {"No access: the secret store holds no secret for this feed",
     QT_TRANSLATE_NOOP("FeedValues", "No access: the secret store holds no secret for this feed")},
};

}

QString FeedValues::reason(const QString &lastError, SourceAuth auth)
{
    // A refusal says what to do about it: give the feed access, or check
    // the access it has.
    if (lastError == u"HTTP 401" || lastError == u"HTTP 403") {
        // For "HTTP 401" on a feed with auth none the user is told to add access; the same error
        // on a bearer feed says the key was refused.
        return auth == SourceAuth::none ? tr("Needs access — add a key, token or password in the feed's settings")
                                        : tr("Access refused — check the key");
    }
    // An empty stored error is shown as "Unknown", not as empty text.
    if (lastError.isEmpty())
        return tr("Unknown");
    // This is a linear scan of the table, and the first exact match wins.
    for (const KnownError &known : knownErrors) {
        if (lastError == QLatin1StringView(known.stored))
            return tr(known.shown);
    }
    // An error that is not in the table is shown untranslated, exactly as it was stored.
    return lastError;
}

QString FeedValues::newsSearchURL(const QString &name, const QString &domain)
{
    return Discovery::googleNewsURL(name, domain);
}
