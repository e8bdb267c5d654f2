/*
 * Gives each feed kind the text stored in source.kind; SourceRecord keeps that text as read and
 * shows one naming no kind as press.
 */
#include "SourceKind.h"

namespace SourceKinds {

QString toText(SourceKind kind)
{
    switch (kind) {
    case SourceKind::press:
        return QStringLiteral("press");
    case SourceKind::blog:
        return QStringLiteral("blog");
    case SourceKind::ir:
        return QStringLiteral("ir");
    case SourceKind::status:
        return QStringLiteral("status");
    case SourceKind::googleNews:
        return QStringLiteral("google_news");
    case SourceKind::wire:
        return QStringLiteral("wire");
    case SourceKind::national:
        return QStringLiteral("national");
    case SourceKind::trade:
        return QStringLiteral("trade");
    }
    // Reached only with a value outside the enum, since the switch names every enumerator.
    Q_UNREACHABLE();
}

}
