// The player's language for what the standard-library layers say.
#pragma once

#include <QString>

#include <string>

// files/, engine/ and session/ use the standard library only and write their
// messages in English. This finds such a message among their sentences and
// gives it in the running language, its parts (file names, the system's
// reason, an inner sentence) put in their places; a message it does not know,
// and every message when no translation is loaded, stays as it came.
QString LowerWords(const std::string &english);
