// TKeptGame: the game in play, kept in the player's folder between runs, with its notes.
#pragma once

#include "UGameCode.h"
#include "UGameEnd.h"
#include "UReplay.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TCore;

// Beside the settings file, in the saved-game layout: a game left by closing
// the program is continued from it at the next start.
inline constexpr const char *KeptGameFileName = "current.sav";

// Beside it, what the saved-game layout has no room for, in a text file of
// its own ("current.txt"), UTF-8, one `key=value` a line, each ending in a
// line feed:
//
//   plenko-kept-game 1
//   game=<16 hex digits>
//   previous=<16 hex digits>
//   taken-back=1
//   code=<the game's code, as GameCodeText writes it>
//   puzzle=<YYYY-MM-DD>
//   end=<score> <rows> <figures> <finished> <taken back> <date>
//   end-category=<category, as in bestgames.txt>
//   end-puzzle=<YYYY-MM-DD>
//   ended-game=<16 hex digits>
//   counted-as=<played> <finished> <rows> <score sum> <best>
//   replay-start=<start, as in replays.txt>
//   replay-turns=<turns, as in replays.txt>
//   replay-from=<turn> <start, as in replays.txt>
//
// `game` is the fingerprint (FNV-1a, 64 bits) of the bytes of the kept game
// the notes belong to, `previous` that of the one before it: the notes are
// written first, so a kill between the two writes finds the earlier game,
// still named. Notes whose fingerprints name neither the kept game there nor
// none are another game's, and mark nothing. `taken-back=1`: a turn of that
// game was taken back. `code`: the code of the game as it started (a new
// game, a code's game or a puzzle of the day; a loaded game has none), whose
// seed the game continued from the kept file draws by, so the figures, debris
// and bonus figures to come are those it would have had; a code of a later
// draw rule is not used. `puzzle`: the game is the puzzle of that UTC date,
// and `code` is that puzzle's. `end` and `end-category`: a game ended or was left and
// its end is not yet settled (counted in the best games, the score record
// written, the name asked); <date> is seconds since 1970. `end-puzzle`: that
// game was the puzzle of that UTC date, counted in "puzzlegames.txt" under
// it. `ended-game`: the
// fingerprint of the kept game on disk when it ended, which is not continued.
// `counted-as`: the statistics of its kind that bestgames.txt (or, for a
// puzzle, its day's table in puzzlegames.txt) was about to hold when the end was counted into it.
// `replay-start` and `replay-turns`: the game's replay so far, from its real
// start (the turns of every earlier run included) to the kept position, so
// that a game closed and continued is kept as a replay from its start; its
// start is the game's `code`, or, for a loaded game (no `code`), where it was
// loaded, whose seed the continued game draws by. `replay-from`: the game was
// continued from a replay. A replay is used only where its turns lead to the
// kept game, to the byte; notes without one (an earlier version's) continue
// the game as before, its replay starting where it is continued. A replay
// whose start is a code of a later draw rule is not used. Keys may come in any order; a key
// this version does not know is ignored (a later version adds keys, such as
// the code of the game, without a new version number). A first line naming a
// later version makes the notes unknown: they are ignored and replaced at the
// next write. Notes that do not read are set aside as "current.txt.damaged"
// and the player told; what they held is lost, never the kept game.
inline constexpr const char *KeptNotesFileName = "current.txt";
inline constexpr int KeptNotesVersion = 1;

struct TKeptNotes {
    std::uint64_t Game = 0;
    std::uint64_t Previous = 0;
    bool TurnTakenBack = false;
    // The code's text, empty for none; read back only as GameCodeText writes it.
    std::string Code;
    std::optional<std::int64_t> PuzzleDay;
    std::optional<TPendingEnd> End;
    // The kept game that was on disk when that end came: not continued.
    std::uint64_t EndedGame = 0;
    // The game's replay from its start to the kept position.
    std::optional<TReplay> Replay;

    // Nothing that needs a file.
    bool Empty() const { return !TurnTakenBack && Code.empty() && !End && !Replay; }
    bool Names(std::uint64_t fingerprint) const { return fingerprint != 0 && (fingerprint == Game || fingerprint == Previous); }
    std::string Text() const;
    bool operator==(const TKeptNotes &) const = default;
};

struct TKeptNotesRead {
    TKeptNotes Record;
    // The first line names a later version: nothing of it is used.
    bool Newer = false;
    // Empty, or why the text does not read as a notes.
    std::string Damage;
};
TKeptNotesRead ReadKeptNotes(std::string_view text);

// The fingerprint of a kept game's bytes, as the notes name it; never 0.
std::uint64_t KeptGameFingerprint(std::string_view bytes);

// The file that holds the game in play while the program runs and after it
// closes, so that closing the window, a crash or a killed program never loses
// more than the turns since the last landing. It is written whole and renamed
// over the old one, so a kill during a write leaves the earlier game. The
// session decides when; this reads, writes and removes it and its notes.
class TKeptGame {
public:
    // The notes lie in the same folder, under KeptNotesFileName.
    explicit TKeptGame(std::string path);
    const std::string &Path() const { return path; }
    const std::string &NotesPath() const { return notesPath; }

    // What the start finds.
    struct TFound {
        // The game to continue; null when there is none or it could not be read.
        std::unique_ptr<TCore> Game;
        // A turn of that game was taken back in an earlier run.
        bool TurnTakenBack = false;
        // The code of that game, whose chance Game has been given back; none
        // for a loaded game, notes of another game or a code of a later draw
        // rule. A puzzle of the day also gives its day.
        std::optional<TGameCode> Code;
        std::optional<std::int64_t> PuzzleDay;
        // The game's replay from its start to the position continued, as the
        // notes hold it (TGameSession::KeepGameIn checks that it leads
        // there); none in notes without one or notes of another game. For a
        // loaded game, Game has been given its start's chance back.
        std::optional<TReplay> Replay;
        // The end the last run did not settle. A kept game that its notes
        // names as the one that ended is not continued, and is removed.
        std::optional<TPendingEnd> End;
        // Empty, or the file could not be read as a game (damaged, cut short,
        // not a file at all): it now lies under this name, untouched.
        std::string DamagedKeptAs;
        // What was wrong with it, or why it could not be moved aside (then
        // DamagedKeptAs is empty and the file is still under its name).
        std::string Damage;
        // Empty, or the name was a symbolic link: what it was (LinkFound),
        // such as "a dangling link: ...". Then DamagedKeptAs is the link.
        std::string LinkFound;
        // Empty, or the notes did not read: it now lies under this name.
        std::string DamagedNotesKeptAs;
        // What was wrong with the notes, or why it could not be moved aside.
        std::string NotesDamage;
    };
    // Reads the kept game, checked completely as a loaded game is, through a
    // link to it, and its notes. A file the game cannot continue is moved
    // aside (MoveAside), never deleted, and the start goes on without it; a
    // link that leads to anything but a saved game is itself moved aside, and
    // what it leads to is left as it was. No failure here stops the start.
    // What the notes hold is kept for the next writes.
    TFound Take();
    // Writes the game as it stands, its notes first when there are any to
    // write (`turnTakenBack`, its code, its replay so far, or an end not
    // settled). Raises EInOutError; the earlier files stay.
    void Keep(const TCore &game, bool turnTakenBack, const std::optional<TGameCode> &code = {},
              std::optional<std::int64_t> puzzleDay = {}, const std::optional<TReplay> &replay = {});
    // Removes the kept game; none there is no failure. The notes go too,
    // unless an end waits in them, which are left as they are. Raises
    // EInOutError.
    void Forget();

    // A game's end, told: in the notes before the kept game is removed, so
    // that a kill anywhere after leaves the end to be counted at the next
    // start rather than the game to be played and counted again.
    void KeepEnd(const TGameEnd &end);
    // The best games are about to hold `merged`: the notes say so first.
    // For a puzzle's end, `merged` is the table of its day.
    void CountedAs(const TBestGames &merged);
    // The end is settled: the notes forget it.
    void Settled();
    const std::optional<TPendingEnd> &End() const { return notes.End; }

private:
    // Take's steps: the notes read, or moved aside when they do not read;
    // the game loaded, matched against them.
    void TakeNotes(TFound &found);
    void TakeGame(TFound &found);
    // Writes the notes, or removes them when they hold nothing.
    void WriteNotes();

    std::string path;
    std::string notesPath;
    TKeptNotes notes;
    bool notesOnDisk = true;
};
