#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallTranslations(QCoreApplication &application, const QLocale &locale)
{
    // Owned by the application object, which a translator must outlive.
    auto *game = new QTranslator(&application);
    if (game->load(locale, "plenko", "_", ":/i18n"))
        QCoreApplication::installTranslator(game);
    auto *qt = new QTranslator(&application);
    // Qt's translation of a language the game does not speak would put
    // foreign buttons under English texts.
    if (!game->isEmpty() && qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
