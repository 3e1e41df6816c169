/*
 * Finds the game's files and web browser module on disk and builds the addresses of its web pages.
 * FindDataFile tries the working folder, then a folder reached from the program's own, then the
 * installation folder; the page functions use the same search through SiteFolder when no site is
 * configured. Folders and site are build-time macros, with fallbacks here for a build that does
 * not define them.
 */
#include "UDataFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <filesystem>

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

std::string FindDataFile(const std::string &relative)
{
    // With an error code, exists reports a path it cannot check as absent instead of throwing, so
    // the search goes on.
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
    // An empty setting would turn "pages/index.html" into "/pages/index.html" at the disk's root,
    // so it counts as not found and the path goes back as given.
    if (std::string(PLENKO_DATA_DIR).empty() || !std::filesystem::exists(installed, error))
        return relative;
    return installed;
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

// The configured site, or the folder of the pages shipped with the game.
QString SiteFolder()
{
    const QString configured = PLENKO_HOME_PAGE;
    if (!configured.isEmpty())
        return configured;
    const QString local = QString::fromStdString(FindDataFile("pages/index.html"));
    // FindDataFile may answer with a relative path; a file address needs the absolute one.
    return QUrl::fromLocalFile(QFileInfo(local).absolutePath()).toString();
}

} // namespace

QString HomePageAddress()
{
    const QString configured = PLENKO_HOME_PAGE;
    // A configured address is returned unchanged; only the local folder gets "index.html" added.
    return configured.isEmpty() ? PageInFolder(SiteFolder(), "index.html") : configured;
}

QString RulesPageAddress() { return PageInFolder(SiteFolder(), "review.html"); }
