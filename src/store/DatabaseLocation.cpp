/*
 * Picks the database path from an explicit argument, then the PELMOR_DB variable, then the user's
 * generic data directory. It creates the parent directory needed on the way and throws
 * DatabaseError when that fails.
 */
#include "DatabaseLocation.h"

#include "DatabaseError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DatabaseLocation {

namespace {

void makeDirectory(const QString &path)
{
    // mkpath also succeeds when the directory already exists, so only a real failure to create it
    // throws.
    if (!QDir().mkpath(path))
        throw DatabaseError("could not create the directory " + path.toStdString());
}

}

QString choose(const QString &explicitPath)
{
    // The variable is checked for being set rather than non-empty. An empty PELMOR_DB therefore
    // still comes before the default path when no explicit path is given.
    const bool fromEnvironment = qEnvironmentVariableIsSet("PELMOR_DB");
    const QString environmentPath = qEnvironmentVariable("PELMOR_DB");
    if (fromEnvironment)
        makeDirectory(QFileInfo(environmentPath).absolutePath());
    if (!explicitPath.isEmpty())
        return explicitPath;
    if (fromEnvironment)
        return environmentPath;

    const QString path = defaultPath();
    if (path.isEmpty())
        throw DatabaseError("could not locate the user's data directory");
    makeDirectory(QFileInfo(path).absolutePath());
    return path;
}

QString defaultPath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return {};
    // A data home of /data, for example, gives /data/pelmor/pelmor.sqlite.
    return dataHome + QStringLiteral("/pelmor/pelmor.sqlite");
}

}
