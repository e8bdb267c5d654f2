#include "DateFormats.h"
#include "DateShortcut.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Any text at all as a feed's date: reading it must never crash or hang, and
// the shortcut and the patterns must give one answer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QDateTime> read = DateFormats::parse(text);
    if (read != DateFormats::parseWithPatterns(text))
        __builtin_trap();
    if (const std::optional<QDateTime> quick = DateShortcut::parse(text); quick && quick != read)
        __builtin_trap();
    // Every date the store keeps has a four-digit year.
    if (read && (!read->isValid() || read->date().year() < 0 || read->date().year() > 9999))
        __builtin_trap();
    return 0;
}
