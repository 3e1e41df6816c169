// The player's view preferences, kept with Qt's QSettings in the user's configuration folder.
#pragma once

#include "UViewOptions.h"

#include <QString>

// The preferences file: "plenko/plenko.ini" under the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config). The game's own settings file,
// config.ini, keeps its fixed layout; what only changes the look lives here.
class TPreferences {
public:
    // The preferences as saved; the defaults, with a line on the standard
    // error, for a file that cannot be read or holds values out of range.
    static TViewOptions Load();
    // Writes the preferences; a failure is written to the standard error and
    // the game goes on with what it shows. A file that did not read as
    // preferences is replaced by the write, and the standard error says so.
    static void Save(const TViewOptions &view);
    // Where the file is, for messages and tests.
    static QString FilePath();
};
