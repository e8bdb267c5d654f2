#pragma once

class QCoreApplication;
class QLocale;

// The panel's words in the user's language. The catalogs are compiled into
// the resources (":/i18n/pelmor_<language>.qm"); the English one holds only
// the plural forms, and stays beneath every other catalog, so that a text a
// translation lacks still reads as English with its plurals right. The
// command line never loads any: its output is read by scripts.
namespace PanelTranslation {

// Installs on `application` the English catalog and, above it, the first of
// `locale`'s UI languages that has one. PELMOR_DEBUG_CATALOG names a
// catalog file to use instead, such as the pseudo-locale's. Must run before
// the QML engine loads anything.
void install(QCoreApplication &application, const QLocale &locale);

} // namespace PanelTranslation
