#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// How much an item matters, most important first; stored in item.severity
// as its name. Items are graded high, notable or routine; none is the grade
// of a company with nothing in view.
namespace Severities {
Q_NAMESPACE

enum class Severity { high, notable, routine, none };
Q_ENUM_NS(Severity)

QString toText(Severity severity);

}
using Severities::Severity;

inline constexpr std::array allSeverities{Severity::high, Severity::notable, Severity::routine, Severity::none};

// None for a text that names no grade.
std::optional<Severity> severityFromText(QStringView text);
