/*
 * Installs the panel's translators: English beneath, then the locale's catalog or a debug file
 * named by the environment.
 */
#include "PanelTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace PanelTranslation {

void install(QCoreApplication &application, const QLocale &locale)
{
    const QString directory = QStringLiteral(":/i18n");
    // Loads one catalog with whatever arguments QTranslator::load takes; a translator that fails
    // to load is deleted rather than left on the application.
    const auto use = [&application](const auto &...catalog) {
        auto *translator = new QTranslator(&application);
        if (translator->load(catalog...))
            return QCoreApplication::installTranslator(translator);
        delete translator;
        return false;
    };
    // Translators installed later are searched first.
    use(QStringLiteral("pelmor_en"), directory);
    // Set, it replaces the locale's catalog.
    const QString debugCatalog = qEnvironmentVariable("PELMOR_DEBUG_CATALOG");
    if (debugCatalog.isEmpty())
        use(locale, QStringLiteral("pelmor"), QStringLiteral("_"), directory);
    else if (!use(debugCatalog))
        qWarning("pelmor: no catalog at %s", qPrintable(debugCatalog));
}

} // namespace PanelTranslation
