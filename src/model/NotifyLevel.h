#pragma once

#include "Severity.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

// How grave a company's new stories must be for a desktop notice. Stored as
// its case name; a stored text this version does not know reads as `other`,
// which counts as high and stays stored as it is until a level is chosen.
namespace NotifyLevels {
Q_NAMESPACE

enum class NotifyLevel { high, notable, routine, none, other };
Q_ENUM_NS(NotifyLevel)

NotifyLevel fromText(QStringView text);
// The stored text; empty for `other`, which is never written.
QString toText(NotifyLevel level);
// The gravest grade the level lets through, or none for `none`.
std::optional<Severity> threshold(NotifyLevel level);

}
using NotifyLevels::NotifyLevel;
