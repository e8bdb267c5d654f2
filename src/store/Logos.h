#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QString>

#include <optional>

// Company logos: one PNG per company domain in a logos directory beside the
// shared store's database, loaded for display through a process-wide cache.
// Downloading one is the business of the layers above (LogoFetch.h).
namespace Logos {

// The logos directory beside Store::shared()'s file, created when missing.
QString directory();

// Converts image bytes to PNG and writes them as the domain's logo; returns
// the file name, or nothing for bytes that are no usable image (or an image
// narrower than 16 pixels) and for a failed write.
std::optional<QString> save(const QByteArray &data, const QString &domain);
// save() on Qt's thread pool, resumed on the calling thread: a large or
// hostile icon never holds up the thread that draws.
QCoro::Task<std::optional<QString>> saveInBackground(QByteArray data, QString domain);

// A stored logo's image, from memory after the first look, absences too.
std::optional<QImage> image(const QString &name);

// Forgets the logo and deletes its file; a missing file is no error.
void remove(const QString &name);

}
