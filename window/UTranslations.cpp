#include "UTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

QString TranslationLanguage()
{
    for (const QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        if (translator->objectName() == "plenko")
            return QLocale(translator->language()).name().section('_', 0, 0);
    return {};
}

void InstallTranslations(QCoreApplication &application, const std::vector<std::string> &languages)
{
    for (const std::string &language : languages) {
        const QString code = QString::fromStdString(language);
        auto game = std::make_unique<QTranslator>();
        if (!game->load("plenko_" + code, ":/i18n"))
            continue;
        game->setObjectName("plenko");
        // Qt's own only with the game's: a language the game does not speak
        // would otherwise put foreign buttons under English texts.
        auto qt = std::make_unique<QTranslator>();
        const bool withQt = qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // The application owns them: a translator must outlive its installation.
        QCoreApplication::installTranslator(game.get());
        game.release()->setParent(&application);
        if (withQt) {
            QCoreApplication::installTranslator(qt.get());
            qt.release()->setParent(&application);
        }
        return;
    }
}
