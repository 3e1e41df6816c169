#include "ULowerWords.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace {

// The sentences of the lower layers as they write them, "%1" where a part
// goes. A sentence changed there and not here is shown in English;
// tests/test_translations.cpp has the layers write the ones a player meets
// most (the settings file, the best games, the kept game) and reads them back.
constexpr const char *Sentences[] = {
    // session/: the kept game.
    QT_TRANSLATE_NOOP("LowerWords", "The game could not be kept in \"%1\": %2."),
    QT_TRANSLATE_NOOP("LowerWords", "The kept game \"%1\" is %2; it is damaged: %3."),
    QT_TRANSLATE_NOOP("LowerWords", "The kept game \"%1\" is %2; it cannot be read: %3."),
    QT_TRANSLATE_NOOP("LowerWords", "The kept game \"%1\" is damaged: %2."),
    QT_TRANSLATE_NOOP("LowerWords", "The kept game \"%1\" cannot be read: %2."),
    QT_TRANSLATE_NOOP("LowerWords", "The kept game \"%1\" cannot be removed: %2."),
    QT_TRANSLATE_NOOP("LowerWords", "The notes of the kept game \"%1\" cannot be removed: %2."),
    // files/: the settings file, the best games, reading and writing.
    QT_TRANSLATE_NOOP("LowerWords", "Cannot open the settings file \"%1\": %2."),
    QT_TRANSLATE_NOOP("LowerWords", "\"%1\" cannot be read: %2"),
    QT_TRANSLATE_NOOP("LowerWords", "\"%1\" is larger than a table this game writes"),
    QT_TRANSLATE_NOOP("LowerWords", "\"%1\" was written by a later version of Plenko"),
    QT_TRANSLATE_NOOP("LowerWords", "the best games are not saved: %1"),
    QT_TRANSLATE_NOOP("LowerWords", "cannot keep damaged lines in %1: %2"),
    QT_TRANSLATE_NOOP("LowerWords", "%1 Moving it aside to \"%2\" failed: %3."),
    QT_TRANSLATE_NOOP("LowerWords", "cannot follow the link %1: it changed while read"),
    QT_TRANSLATE_NOOP("LowerWords", "cannot follow the link %1: %2"),
    QT_TRANSLATE_NOOP("LowerWords", "cannot open %1: %2"),
    QT_TRANSLATE_NOOP("LowerWords", "cannot replace %1: %2"),
    QT_TRANSLATE_NOOP("LowerWords", "cannot create a file next to %1: %2"),
    QT_TRANSLATE_NOOP("LowerWords", "read failed: %1"),
    QT_TRANSLATE_NOOP("LowerWords", "write failed: %1"),
    QT_TRANSLATE_NOOP("LowerWords", "flush failed: %1"),
    QT_TRANSLATE_NOOP("LowerWords", "close failed: %1"),
    QT_TRANSLATE_NOOP("LowerWords", "unexpected end of file"),
    QT_TRANSLATE_NOOP("LowerWords", "write failed"),
    QT_TRANSLATE_NOOP("LowerWords", "a dangling link: %1, where it leads, does not exist"),
    QT_TRANSLATE_NOOP("LowerWords", "a link that leads nowhere: %1 (%2)"),
    QT_TRANSLATE_NOOP("LowerWords", "a link to the file %1, which is not a saved game"),
    QT_TRANSLATE_NOOP("LowerWords", "a link to the file %1, which cannot be read"),
    QT_TRANSLATE_NOOP("LowerWords", "a link to the file %1"),
    QT_TRANSLATE_NOOP("LowerWords", "a link to %1 (%2), not to a file"),
    QT_TRANSLATE_NOOP("LowerWords", "a folder"),
    QT_TRANSLATE_NOOP("LowerWords", "a named pipe"),
    QT_TRANSLATE_NOOP("LowerWords", "a character device"),
    QT_TRANSLATE_NOOP("LowerWords", "a block device"),
    QT_TRANSLATE_NOOP("LowerWords", "a socket"),
    QT_TRANSLATE_NOOP("LowerWords", "something else"),
    QT_TRANSLATE_NOOP("LowerWords", "it is a folder, not a file"),
    QT_TRANSLATE_NOOP("LowerWords", "it is a named pipe, not a file"),
    QT_TRANSLATE_NOOP("LowerWords", "it is a character device, not a file"),
    QT_TRANSLATE_NOOP("LowerWords", "it is a block device, not a file"),
    QT_TRANSLATE_NOOP("LowerWords", "it is a socket, not a file"),
    QT_TRANSLATE_NOOP("LowerWords", "it is something else, not a file"),
    // engine/: why a saved game does not load.
    QT_TRANSLATE_NOOP("LowerWords", "not a saved game"),
    QT_TRANSLATE_NOOP("LowerWords", "unknown game kind"),
    QT_TRANSLATE_NOOP("LowerWords", "figure box does not match the game"),
    QT_TRANSLATE_NOOP("LowerWords", "board frame is broken"),
    QT_TRANSLATE_NOOP("LowerWords", "falling figure is not a known figure"),
    QT_TRANSLATE_NOOP("LowerWords", "turned figure does not match the falling figure"),
    QT_TRANSLATE_NOOP("LowerWords", "falling figure is off the board"),
    QT_TRANSLATE_NOOP("LowerWords", "grid size does not match the game"),
    QT_TRANSLATE_NOOP("LowerWords", "figure kind out of range"),
    QT_TRANSLATE_NOOP("LowerWords", "chosen candidate out of range"),
};

struct TSentence {
    const char *English;
    QRegularExpression Parts;
};

// Each sentence as a pattern: its words literally, each part as much text as
// still lets the rest match, the last part as much as there is.
const std::vector<TSentence> &Patterns()
{
    static const std::vector<TSentence> patterns = [] {
        std::vector<TSentence> made;
        static const QRegularExpression part("%\\d");
        for (const char *english : Sentences) {
            const QStringList words = QString::fromUtf8(english).split(part);
            QString pattern = "^";
            for (qsizetype i = 0; i < words.size(); ++i) {
                if (i > 0)
                    pattern += i + 1 == words.size() && words[i].isEmpty() ? "(.*)" : "(.*?)";
                pattern += QRegularExpression::escape(words[i]);
            }
            made.push_back({english, QRegularExpression(pattern + "$",
                                                        QRegularExpression::DotMatchesEverythingOption)});
        }
        return made;
    }();
    return patterns;
}

QString Translate(const QString &english, int depth)
{
    // Nothing to find when no translation is loaded: English stays as written.
    if (english.isEmpty() || depth > 4 ||
        QCoreApplication::translate("LowerWords", Sentences[0]) == QString::fromUtf8(Sentences[0]))
        return english;
    for (const TSentence &sentence : Patterns()) {
        const QRegularExpressionMatch found = sentence.Parts.match(english);
        if (!found.hasMatch())
            continue;
        QString said = QCoreApplication::translate("LowerWords", sentence.English);
        QStringList parts;
        for (int i = 1; i <= found.lastCapturedIndex(); ++i)
            parts << Translate(found.captured(i), depth + 1);
        // All parts at once, so a part that holds "%1" is not filled in again.
        switch (parts.size()) {
        case 0: return said;
        case 1: return said.arg(parts[0]);
        case 2: return said.arg(parts[0], parts[1]);
        default: return said.arg(parts[0], parts[1], parts[2]);
        }
    }
    return english;
}

} // namespace

QString LowerWords(const std::string &english) { return Translate(QString::fromStdString(english), 0); }
