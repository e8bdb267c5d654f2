#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The stored enumerations each live in a namespace of their own (with a
// using-declaration beside it, so code names them as before) because Qt's
// meta-object system knows the cases only of enumerations declared in a
// Q_NAMESPACE; that is how the panel's QML reads them. Their text functions
// sit in the same namespace, where argument-dependent lookup finds them.

// The case of an enumeration whose stored text is `text`, looked up through
// the enumeration's own text(case) function; none when no case has it.
template<typename Enum, std::size_t count>
std::optional<Enum> enumFromText(const std::array<Enum, count> &cases, QStringView text)
{
    for (const Enum value : cases) {
        if (QStringView(toText(value)) == text)
            return value;
    }
    return std::nullopt;
}
