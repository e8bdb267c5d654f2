#pragma once

#include "EnumText.h"

#include <QObject>
#include <QString>

#include <array>

// The access a feed needs, stored in source.auth as its text. Only the kind
// is stored there: the secret it needs is kept in the session's secret store.
namespace SourceAuths {
Q_NAMESPACE

enum class SourceAuth { none, contactEmail, apiKey, bearer, basic, oauth };
Q_ENUM_NS(SourceAuth)

QString toText(SourceAuth auth);

}
using SourceAuths::SourceAuth;

// Every kind, in the order the forms offer them.
inline constexpr std::array allSourceAuths{SourceAuth::none,   SourceAuth::contactEmail, SourceAuth::apiKey,
                                           SourceAuth::bearer, SourceAuth::basic,        SourceAuth::oauth};

// A text that names no kind is an open feed: nothing is sent for it.
inline SourceAuth sourceAuthFromText(QStringView text)
{
    return enumFromText(allSourceAuths, text).value_or(SourceAuth::none);
}
