#pragma once

#include "EnumText.h"

#include <QObject>
#include <QString>

#include <array>

// The kind of a feed, stored in source.kind as its text.
namespace SourceKinds {
Q_NAMESPACE

enum class SourceKind { press, blog, ir, status, googleNews, wire, national, trade };
Q_ENUM_NS(SourceKind)

QString toText(SourceKind kind);

}
using SourceKinds::SourceKind;

// Every kind, in the order lists offer them.
inline constexpr std::array allSourceKinds{SourceKind::press,    SourceKind::blog,     SourceKind::ir,
                                           SourceKind::status,   SourceKind::googleNews, SourceKind::wire,
                                           SourceKind::national, SourceKind::trade};

inline std::optional<SourceKind> sourceKindFromText(QStringView text)
{
    return enumFromText(allSourceKinds, text);
}
