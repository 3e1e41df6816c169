#include "UDataFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <optional>

#ifndef PLENKO_DATA_DIR
#define PLENKO_DATA_DIR ""
#endif
#ifndef PLENKO_MODULE_DIR
#define PLENKO_MODULE_DIR ""
#endif
#ifndef PLENKO_DATA_FROM_PROGRAM
#define PLENKO_DATA_FROM_PROGRAM ""
#endif
#ifndef PLENKO_MODULE_FROM_PROGRAM
#define PLENKO_MODULE_FROM_PROGRAM ""
#endif
#ifndef PLENKO_HOME_PAGE
#define PLENKO_HOME_PAGE ""
#endif

namespace {

// The program's own folder; empty before the application object exists.
std::string ProgramFolder()
{
    if (!QCoreApplication::instance())
        return {};
    return QCoreApplication::applicationDirPath().toStdString();
}

} // namespace

namespace {

// Where the file is, if the game has it anywhere.
std::optional<std::string> FindExistingDataFile(const std::string &relative)
{
    std::error_code error;
    if (std::filesystem::exists(relative, error))
        return relative;
    const std::string program = ProgramFolder();
    if (!program.empty() && std::string(PLENKO_DATA_FROM_PROGRAM) != "") {
        const std::string moved = program + "/" + PLENKO_DATA_FROM_PROGRAM + "/" + relative;
        if (std::filesystem::exists(moved, error))
            return moved;
    }
    const std::string installed = std::string(PLENKO_DATA_DIR) + "/" + relative;
    if (std::string(PLENKO_DATA_DIR).empty() || !std::filesystem::exists(installed, error))
        return std::nullopt;
    return installed;
}

// "media/title.bmp" in a language's folder: "media/de/title.bmp".
std::string InLanguageFolder(const std::string &relative, const std::string &language)
{
    const std::size_t slash = relative.find('/');
    if (slash == std::string::npos)
        return language + "/" + relative;
    return relative.substr(0, slash + 1) + language + relative.substr(slash);
}

} // namespace

std::string FindDataFile(const std::string &relative) { return FindExistingDataFile(relative).value_or(relative); }

std::vector<std::string> LanguagesBeforeEnglish(const QStringList &uiLanguages, bool cLocale)
{
    std::vector<std::string> languages;
    if (cLocale)
        return languages;
    for (const QString &name : uiLanguages) {
        // "de-DE", "de_DE", "de-Latn-DE" and "de" all ask for German.
        const std::string code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower().toStdString();
        if (code == "en" || code == "c" || code == "posix")
            break;
        if (!code.empty() && std::find(languages.begin(), languages.end(), code) == languages.end())
            languages.push_back(code);
    }
    return languages;
}

std::vector<std::string> DesktopLanguages()
{
    const QLocale system = QLocale::system();
    return LanguagesBeforeEnglish(system.uiLanguages(), system.language() == QLocale::C);
}

std::string FindLocalizedDataFile(const std::string &relative, const std::vector<std::string> &languages)
{
    for (const std::string &language : languages)
        if (const auto found = FindExistingDataFile(InLanguageFolder(relative, language)))
            return *found;
    return FindDataFile(relative);
}

std::string FindLocalizedDataFile(const std::string &relative)
{
    return FindLocalizedDataFile(relative, DesktopLanguages());
}

QString WebModulePath()
{
    const QString name = "libplenko_web.so";
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString &folder : {program, program + "/" + PLENKO_MODULE_FROM_PROGRAM}) {
        const QString path = folder + "/" + name;
        if (QFileInfo::exists(path))
            return path;
    }
    // The last candidate is returned unchecked, so the path may name no existing file.
    return QString(PLENKO_MODULE_DIR) + "/" + name;
}

QString PageInFolder(const QString &folder, const QString &page)
{
    // Resolving against "https://host/plenko" would replace its last part
    // ("https://host/review.html"); a closing slash makes it the folder it names.
    QUrl base(folder);
    if (!base.path().endsWith('/'))
        base.setPath(base.path() + '/');
    return base.resolved(QUrl(page)).toString();
}

namespace {

// A page shipped with the game, in the first of the player's languages it
// comes in: the file itself, wherever FindDataFile finds that language's page.
QString ShippedPage(const QString &page)
{
    const QString local = QString::fromStdString(FindLocalizedDataFile("pages/" + page.toStdString()));
    return QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath()).toString();
}

// A page's place in the configured site, which is the pages folder
// published: in the folder of the first of the player's languages whose
// page the game ships ("de/review.html"), else the English page.
QString SitePage(const QString &page)
{
    for (const std::string &language : DesktopLanguages()) {
        const QString translated = QString::fromStdString(language) + "/" + page;
        if (FindExistingDataFile("pages/" + translated.toStdString()))
            return translated;
    }
    return page;
}

} // namespace

QString HomePageAddress()
{
    const QString configured = PLENKO_HOME_PAGE;
    if (configured.isEmpty())
        return ShippedPage("index.html");
    const QString page = SitePage("index.html");
    return page == "index.html" ? configured : PageInFolder(configured, page);
}

QString RulesPageAddress()
{
    const QString configured = PLENKO_HOME_PAGE;
    return configured.isEmpty() ? ShippedPage("review.html") : PageInFolder(configured, SitePage("review.html"));
}
