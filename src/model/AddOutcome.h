#pragma once

#include <QObject>

// What became of a company the add-company form handed over: the form
// closes only when it was stored, and otherwise says why.
namespace AddOutcomes {
Q_NAMESPACE

enum class AddOutcome {
    added, // stored, or tracked already; its feeds are being looked for
    notADomain, // the typed text, normalised, is no full domain
    notStored, // the store refused the company
};
Q_ENUM_NS(AddOutcome)

}
using AddOutcomes::AddOutcome;
