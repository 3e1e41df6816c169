// Where the game finds its pictures, pages and web-browser module, and the web pages' addresses.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The game's files ("media/", "pages/") are looked up in the working folder
// first, as the game always did, and otherwise in the folder it was installed to.
std::string FindDataFile(const std::string &relative);

// The languages other than English that the player's desktop asks for, most
// wanted first, as codes ("de"): its UI languages (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG) up to the first English one. A C or POSIX locale asks for
// English whatever LANGUAGE says, as gettext has it.
std::vector<std::string> DesktopLanguages();
std::vector<std::string> LanguagesBeforeEnglish(const QStringList &uiLanguages, bool cLocale);

// A file of the game in the player's language: "media/title.bmp" is
// "media/de/title.bmp" for German where the game has one, and otherwise the
// English file itself, found as FindDataFile finds it.
std::string FindLocalizedDataFile(const std::string &relative);
std::string FindLocalizedDataFile(const std::string &relative, const std::vector<std::string> &languages);

// Where the web browser module is: next to the program, or where it was installed.
QString WebModulePath();

// The home page address is a build setting, the address of the game's site;
// without one, the pages shipped with the game are used. The rules page is
// "review.html" in that site's folder. In a language whose pages the game
// ships, both are that language's page in the site's folder for it ("de/"),
// as the site is the pages folder published.
QString HomePageAddress();
QString RulesPageAddress();

// The address of `page` inside `folder`, whether or not the folder's address
// ends in a slash.
QString PageInFolder(const QString &folder, const QString &page);
