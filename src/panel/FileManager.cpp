/*
 * Reveals a file in the desktop's file manager. showDatabase() resolves the default database path
 * and hands it to showItem(). showItem() sends the FileManager1 ShowItems call asynchronously and
 * falls back to opening the containing folder in two cases: when the session bus is not connected,
 * or when the call returns an error.
 */
#include "FileManager.h"

#include "DatabaseLocation.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void FileManager::showDatabase()
{
    const QString path = DatabaseLocation::defaultPath();
    if (path.isEmpty()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::homePath()));
        return;
    }
    showItem(path);
}

void FileManager::showItem(const QString &path)
{
    const auto openFolder = [path] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id; the empty string sends no startup id.
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Not waited for: the panel stays responsive while the file manager starts.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [openFolder](QDBusPendingCallWatcher *done) {
        if (QDBusPendingReply<>(*done).isError())
            openFolder();
        // deleteLater() is used because the watcher is still inside its own finished signal here.
        done->deleteLater();
    });
}
