/*
 * Turns each link kind into three things: the text stored for it, the short mark on its card, and
 * the address beginnings that identify a profile on its service. Each function switches over every
 * enumerator with no default case, so a kind added to the enum but not handled here draws a
 * compiler warning. Q_UNREACHABLE after each switch covers values outside the enum.
 */
#include "LinkKind.h"

namespace LinkKinds {

// The returned text is what link.kind keeps. Changing one would leave existing rows naming no
// kind, and those are shown as custom links.
QString toText(LinkKind kind)
{
    switch (kind) {
    case LinkKind::website:
        return QStringLiteral("website");
    case LinkKind::press:
        return QStringLiteral("press");
    case LinkKind::blog:
        return QStringLiteral("blog");
    case LinkKind::ir:
        return QStringLiteral("ir");
    case LinkKind::linkedin:
        return QStringLiteral("linkedin");
    case LinkKind::x:
        return QStringLiteral("x");
    case LinkKind::facebook:
        return QStringLiteral("facebook");
    case LinkKind::instagram:
        return QStringLiteral("instagram");
    case LinkKind::youtube:
        return QStringLiteral("youtube");
    case LinkKind::github:
        return QStringLiteral("github");
    case LinkKind::crunchbase:
        return QStringLiteral("crunchbase");
    case LinkKind::custom:
        return QStringLiteral("custom");
    }
    Q_UNREACHABLE();
}

QString mark(LinkKind kind)
{
    switch (kind) {
    case LinkKind::website:
        return QStringLiteral("WWW");
    case LinkKind::press:
        return QStringLiteral("PR");
    case LinkKind::blog:
        return QStringLiteral("BL");
    case LinkKind::ir:
        return QStringLiteral("IR");
    case LinkKind::linkedin:
        return QStringLiteral("in");
    case LinkKind::x:
        return QStringLiteral("X");
    case LinkKind::facebook:
        return QStringLiteral("f");
    case LinkKind::instagram:
        return QStringLiteral("IG");
    case LinkKind::youtube:
        return QStringLiteral("YT");
    case LinkKind::github:
        return QStringLiteral("GH");
    case LinkKind::crunchbase:
        return QStringLiteral("CB");
    case LinkKind::custom:
        return QStringLiteral("·");
    }
    Q_UNREACHABLE();
}

// Every beginning ends in a slash, so it names a path on the host rather than a longer host name
// that starts with the same letters.
QStringList hosts(LinkKind kind)
{
    switch (kind) {
    case LinkKind::linkedin:
        return {QStringLiteral("linkedin.com/company/"), QStringLiteral("linkedin.com/school/"),
                QStringLiteral("linkedin.com/in/")};
    case LinkKind::x:
        return {QStringLiteral("twitter.com/"), QStringLiteral("x.com/")};
    case LinkKind::facebook:
        return {QStringLiteral("facebook.com/")};
    case LinkKind::instagram:
        return {QStringLiteral("instagram.com/")};
    case LinkKind::youtube:
        return {QStringLiteral("youtube.com/"), QStringLiteral("youtu.be/")};
    case LinkKind::github:
        return {QStringLiteral("github.com/")};
    case LinkKind::crunchbase:
        return {QStringLiteral("crunchbase.com/organization/")};
    case LinkKind::website:
    case LinkKind::press:
    case LinkKind::blog:
    case LinkKind::ir:
    case LinkKind::custom:
        // Site kinds belong to no fixed service, so an empty list gives nothing to recognise them
        // by.
        return {};
    }
    Q_UNREACHABLE();
}

}
