#pragma once

#include "EnumText.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

// The kind of a company link, stored in link.kind as its text. A text that
// names no kind is shown as a custom link.
namespace LinkKinds {
Q_NAMESPACE

enum class LinkKind { website, press, blog, ir, linkedin, x, facebook, instagram, youtube, github, crunchbase, custom };
Q_ENUM_NS(LinkKind)

QString toText(LinkKind kind);
// The short mark on a link card. The words for each kind are the panel's
// (LinkEntries).
QString mark(LinkKind kind);
// Host-and-path beginnings of a profile address on the kind's service, each
// host its registrable domain without "www."; empty for site links.
QStringList hosts(LinkKind kind);

}
using LinkKinds::LinkKind;

inline constexpr std::array allLinkKinds{LinkKind::website,   LinkKind::press,   LinkKind::blog,     LinkKind::ir,
                                         LinkKind::linkedin,  LinkKind::x,       LinkKind::facebook, LinkKind::instagram,
                                         LinkKind::youtube,   LinkKind::github,  LinkKind::crunchbase, LinkKind::custom};

namespace LinkKinds {
// The fields a company form always offers.
inline constexpr std::array standard{LinkKind::website, LinkKind::press,    LinkKind::blog,     LinkKind::ir,
                                     LinkKind::linkedin, LinkKind::x,       LinkKind::facebook, LinkKind::github};
// The kinds a form adds on request.
inline constexpr std::array addable{LinkKind::instagram, LinkKind::youtube, LinkKind::crunchbase, LinkKind::custom};
// The kinds whose profile addresses can be recognised, in declared order.
inline constexpr std::array discoverable{LinkKind::linkedin,  LinkKind::x,       LinkKind::facebook, LinkKind::instagram,
                                         LinkKind::youtube,   LinkKind::github,  LinkKind::crunchbase};
}

inline std::optional<LinkKind> linkKindFromText(QStringView text)
{
    return enumFromText(allLinkKinds, text);
}
