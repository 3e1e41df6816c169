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
#ifndef PLENKO_HOME_PAGE
#define PLENKO_HOME_PAGE ""
#endif

std::string FindDataFile(const std::string &relative)
{
    std::error_code error;
    if (std::filesystem::exists(relative, error))
        return relative;
    const std::string installed = std::string(PLENKO_DATA_DIR) + "/" + relative;
    if (std::string(PLENKO_DATA_DIR).empty() || !std::filesystem::exists(installed, error))
        return relative;
    return installed;
}

QString WebModulePath()
{
    const QString name = "libplenko_web.so";
    const QString beside = QCoreApplication::applicationDirPath() + "/" + name;
    if (QFileInfo::exists(beside))
        return beside;
    return QString(PLENKO_MODULE_DIR) + "/" + name;
}

QString HomePageAddress()
{
    const QString configured = PLENKO_HOME_PAGE;
    if (!configured.isEmpty())
        return configured;
    const QString local = QString::fromStdString(FindDataFile("pages/index.html"));
    return QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath()).toString();
}

QString RulesPageAddress() { return QUrl(HomePageAddress()).resolved(QUrl("review.html")).toString(); }
