// The program's words in the desktop's language.
#pragma once

class QCoreApplication;
class QLocale;

// Installs the game's translation for `locale` (built into the program) and
// Qt's own, for the buttons and dialogs Qt draws (from Qt's translations
// folder). A language without a translation, "C" and LANGUAGE=en among them,
// keeps the English the program is written in. Call before any window exists.
void InstallTranslations(QCoreApplication &application, const QLocale &locale);
