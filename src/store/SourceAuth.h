#pragma once

#include <QObject>
#include <QString>

#include <array>

// The access a feed would need, offered when a feed is added by hand. Not
// stored: its text is only a label.
namespace SourceAuths {
Q_NAMESPACE

enum class SourceAuth { none, contactEmail, apiKey, bearer, oauth };
Q_ENUM_NS(SourceAuth)

QString toText(SourceAuth auth);

}
using SourceAuths::SourceAuth;

inline constexpr std::array allSourceAuths{SourceAuth::none, SourceAuth::contactEmail, SourceAuth::apiKey,
                                           SourceAuth::bearer, SourceAuth::oauth};

