#pragma once

#include <QString>

namespace DatabaseLocation {

// Where the database lives: an explicit path wins; then PELMOR_DB (whose
// directory is created even when an explicit path is given); then
// $XDG_DATA_HOME/pelmor/pelmor.sqlite, its directories created. Throws
// DatabaseError when a directory cannot be made or found.
QString choose(const QString &explicitPath = {});

// Where the database lives when neither a path nor PELMOR_DB says otherwise,
// $XDG_DATA_HOME/pelmor/pelmor.sqlite, nothing created; empty when the
// user's data directory is unknown.
QString defaultPath();

}
