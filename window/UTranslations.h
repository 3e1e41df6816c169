// The program's words in the desktop's language.
#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

// The language the desktop asks for, as gettext programs read it: LANGUAGE
// (a list of languages) and then LC_ALL, LC_MESSAGES or LANG, the first one
// set; a messages locale of C or POSIX, or none set, is the program's own
// English, whatever LANGUAGE says.
QLocale DesktopLocale();

// Installs the game's translation for `locale` (built into the program) and
// Qt's own, for the buttons and dialogs Qt draws (from Qt's translations
// folder). A language without a translation, "C" and LANGUAGE=en among them,
// keeps the English the program is written in. Call before any window exists.
void InstallTranslations(QCoreApplication &application, const QLocale &locale);

// The language of the game's translation in use ("de", "fr", ...), empty for
// the English the program is written in: what else the game shows in a
// language (its pictures, its pages) follows this one.
QString TranslationLanguage();
