// The program's words in the desktop's language.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QCoreApplication;

// Installs the game's translation (built into the program) in the first of
// `languages` (codes: "de", "fr") it has, and Qt's own in the same language,
// for the buttons and dialogs Qt draws (from Qt's translations folder). No
// language it has, as for English and the C locale, keeps the English the
// program is written in. `main` passes DesktopLanguages() (screen/UDataFolder.h),
// the reading the pictures and pages follow too. Call before any window exists.
void InstallTranslations(QCoreApplication &application, const std::vector<std::string> &languages);

// The language of the game's translation in use ("de", "fr", ...), empty for
// the English the program is written in.
QString TranslationLanguage();
