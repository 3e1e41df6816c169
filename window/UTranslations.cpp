#include "UTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

QLocale DesktopLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        if (value == "C" || value == "POSIX" || value.startsWith("C.") || value.startsWith("C@"))
            return QLocale::c();
        // Qt's reading of the same variables, LANGUAGE first.
        return QLocale::system();
    }
    return QLocale::c();
}

QString TranslationLanguage()
{
    for (const QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        if (translator->objectName() == "plenko")
            return QLocale(translator->language()).name().section('_', 0, 0);
    return {};
}

void InstallTranslations(QCoreApplication &application, const QLocale &locale)
{
    auto game = std::make_unique<QTranslator>();
    if (!game->load(locale, "plenko", "_", ":/i18n"))
        return;
    game->setObjectName("plenko");
    // Qt's own only with the game's: a language the game does not speak
    // would otherwise put foreign buttons under English texts.
    auto qt = std::make_unique<QTranslator>();
    const bool withQt = qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The application owns them: a translator must outlive its installation.
    QCoreApplication::installTranslator(game.get());
    game.release()->setParent(&application);
    if (withQt) {
        QCoreApplication::installTranslator(qt.get());
        qt.release()->setParent(&application);
    }
}
