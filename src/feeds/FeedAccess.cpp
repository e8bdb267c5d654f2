/*
 * Validates stored feed secrets and turns them into request header fields. The helpers define the
 * allowed characters. isSendable applies the rule for each kind of access. headers() builds fields
 * only when isSendable agrees, so a value with line breaks or other controls never reaches a
 * header.
 */
#include "FeedAccess.h"

#include "Version.h"

#include <algorithm>

namespace {

// 0x21 to 0x7E: excludes the space, the controls and DEL.
bool isVisibleAscii(QChar c)
{
    return c.unicode() > 0x20 && c.unicode() < 0x7f;
}

// A key, a token or an address: printable ASCII without spaces.
bool isWord(QStringView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, isVisibleAscii);
}

// A header field name, as HTTP defines a token.
bool isFieldName(QStringView name)
{
    // Excluding HTTP's separator characters also guarantees ASCII, so the later toLatin1 of the
    // name is exact.
    return isWord(name) && std::ranges::none_of(name, [](QChar c) { return QStringView(u"\"(),/:;<=>?@[\\]{}").contains(c); });
}

bool hasNoControls(QStringView text)
{
    // Unlike isWord, this allows spaces and non-ASCII, as user names and passwords may contain
    // them.
    return std::ranges::none_of(text, [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// Enough of an address for a site to write to, and nothing that would end
// the User-Agent's comment early.
bool isAddress(QStringView address)
{
    const qsizetype at = address.indexOf(u'@');
    // The '@' must have text on both sides. Parentheses and backslashes are barred because the
    // address is written inside the User-Agent's parenthesised comment.
    return isWord(address) && at > 0 && at < address.size() - 1
        && std::ranges::none_of(address, [](QChar c) { return c == u'(' || c == u')' || c == u'\\'; });
}

}

namespace FeedAccess {

bool needsSecret(SourceAuth auth)
{
    return auth != SourceAuth::none && auth != SourceAuth::oauth;
}

QList<qint64> keepingSecrets(const QList<SourceRecord> &feeds)
{
    QList<qint64> ids;
    for (const SourceRecord &feed : feeds) {
        // Records without an id are skipped, since the store has nothing under them.
        if (feed.id && needsSecret(feed.auth))
            ids.append(*feed.id);
    }
    return ids;
}

bool isSendable(SourceAuth auth, const FeedSecret &secret)
{
    switch (auth) {
    case SourceAuth::none:
        return true;
    case SourceAuth::contactEmail:
        return isAddress(secret.secret);
    case SourceAuth::apiKey:
        return isWord(secret.secret) && (secret.name.isEmpty() || isFieldName(secret.name));
    case SourceAuth::bearer:
        return isWord(secret.secret);
    case SourceAuth::basic:
        // The colon is barred from the name only, because basic credentials split at the first
        // colon.
        return !secret.name.isEmpty() && !secret.name.contains(u':') && hasNoControls(secret.name)
            && !secret.secret.isEmpty() && hasNoControls(secret.secret);
    case SourceAuth::oauth:
        return false;
    }
    return false;
}

HttpHeaders headers(SourceAuth auth, const FeedSecret &secret)
{
    // Returns nothing before any switch case runs, so every case below may assume a fit secret.
    if (auth == SourceAuth::none || !isSendable(auth, secret))
        return {};
    const QByteArray value = secret.secret.toUtf8();
    switch (auth) {
    case SourceAuth::contactEmail:
        // The app's name and marketing version, then the address in parentheses. The same address
        // also goes in From.
        return {{"User-Agent", QByteArray(QByteArray("Oxbell/") + Version::marketingVersion + " (" + value + ')')},
                {"From", value}};
    case SourceAuth::apiKey:
        return {{secret.name.isEmpty() ? QByteArrayLiteral("X-Api-Key") : secret.name.toLatin1(), value}};
    case SourceAuth::bearer:
        return {{"Authorization", QByteArray("Bearer " + value)}};
    case SourceAuth::basic:
        // "name:secret" is encoded as UTF-8 and then base64, the form basic credentials take.
        return {{"Authorization", QByteArray("Basic " + QString(secret.name + u':' + secret.secret).toUtf8().toBase64())}};
    case SourceAuth::none:
    case SourceAuth::oauth:
        break;
    }
    return {};
}

}
