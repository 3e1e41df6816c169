// Where the game finds its pictures, pages and web-browser module, and the web pages' addresses.
#pragma once

#include <QString>

#include <string>

// The game's files ("media/", "pages/") are looked up in the working folder
// first, as the game always did, and otherwise in the folder it was installed to.
std::string FindDataFile(const std::string &relative);

// Where the web browser module is: next to the program, or where it was installed.
QString WebModulePath();

// The home page address is a build setting, the address of the game's site;
// without one, the pages shipped with the game are used. The rules page is
// "review.html" in that site's folder.
QString HomePageAddress();
QString RulesPageAddress();

// The address of `page` inside `folder`, whether or not the folder's address
// ends in a slash.
QString PageInFolder(const QString &folder, const QString &page);
