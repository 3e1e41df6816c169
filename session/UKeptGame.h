// TKeptGame: the game in play, kept in the player's folder between runs, with its record.
#pragma once

#include "UGameEnd.h"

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
//   end=<score> <rows> <figures> <finished> <taken back> <date>
//   end-category=<category, as in bestgames.txt>
//   ended-game=<16 hex digits>
//   counted-as=<played> <finished> <rows> <score sum> <best>
//
// `game` is the fingerprint (FNV-1a, 64 bits) of the bytes of the kept game
// the record belongs to, `previous` that of the one before it: the record is
// written first, so a kill between the two writes finds the earlier game,
// still named. A record whose fingerprints name neither the kept game there
// nor none is another game's, and marks nothing. `taken-back=1`: a turn of
// that game was taken back. `end` and `end-category`: a game ended or was
// left and its end is not yet settled (counted in the best games, the record
// written, the name asked); <date> is seconds since 1970; `ended-game` is the
// fingerprint of the kept game on disk when it ended, which is not continued. `counted-as`: the
// statistics of its kind that bestgames.txt was about to hold when the end
// was counted into it. Keys may come in any order; a key this version does
// not know is ignored (a later version adds keys, such as the code of the
// game, without a new version number). A first line naming a later version
// makes the record unknown: it is ignored and replaced at the next write. A
// record that does not read is set aside as "current.txt.damaged" and the
// player told; what it held is lost, never the kept game.
inline constexpr const char *KeptRecordFileName = "current.txt";
inline constexpr int KeptRecordVersion = 1;

struct TKeptRecord {
    std::uint64_t Game = 0;
    std::uint64_t Previous = 0;
    bool TurnTakenBack = false;
    std::optional<TPendingEnd> End;
    // The kept game that was on disk when that end came: not continued.
    std::uint64_t EndedGame = 0;

    // Nothing that needs a file.
    bool Empty() const { return !TurnTakenBack && !End; }
    bool Names(std::uint64_t fingerprint) const { return fingerprint != 0 && (fingerprint == Game || fingerprint == Previous); }
    std::string Text() const;
    bool operator==(const TKeptRecord &) const = default;
};

struct TKeptRecordRead {
    TKeptRecord Record;
    // The first line names a later version: nothing of it is used.
    bool Newer = false;
    // Empty, or why the text does not read as a record.
    std::string Damage;
};
TKeptRecordRead ReadKeptRecord(std::string_view text);

// The fingerprint of a kept game's bytes, as the record names it; never 0.
std::uint64_t KeptGameFingerprint(std::string_view bytes);

// The file that holds the game in play while the program runs and after it
// closes, so that closing the window, a crash or a killed program never loses
// more than the turns since the last landing. It is written whole and renamed
// over the old one, so a kill during a write leaves the earlier game. The
// session decides when; this reads, writes and removes it and its record.
class TKeptGame {
public:
    // The record lies in the same folder, under KeptRecordFileName.
    explicit TKeptGame(std::string path);
    const std::string &Path() const { return path; }
    const std::string &RecordPath() const { return recordPath; }

    // What the start finds.
    struct TFound {
        // The game to continue; null when there is none or it could not be read.
        std::unique_ptr<TCore> Game;
        // A turn of that game was taken back in an earlier run.
        bool TurnTakenBack = false;
        // The end the last run did not settle. A kept game that its record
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
        // Empty, or the record did not read: it now lies under this name.
        std::string DamagedRecordKeptAs;
        // What was wrong with the record, or why it could not be moved aside.
        std::string RecordDamage;
    };
    // Reads the kept game, checked completely as a loaded game is, through a
    // link to it, and its record. A file the game cannot continue is moved
    // aside (MoveAside), never deleted, and the start goes on without it; a
    // link that leads to anything but a saved game is itself moved aside, and
    // what it leads to is left as it was. No failure here stops the start.
    // What the record holds is kept for the next writes.
    TFound Take();
    // Writes the game as it stands, its record first when there is one to
    // write (`turnTakenBack`, or an end not settled). Raises EInOutError; the
    // earlier files stay.
    void Keep(const TCore &game, bool turnTakenBack);
    // Removes the kept game; none there is no failure. The record goes too,
    // unless an end waits in it. Raises EInOutError.
    void Forget();

    // A game's end, told: in the record before the kept game is removed, so
    // that a kill anywhere after leaves the end to be counted at the next
    // start rather than the game to be played and counted again.
    void KeepEnd(const TGameEnd &end);
    // The best games are about to hold `merged`: the record says so first.
    void CountedAs(const TBestGames &merged);
    // The end is settled: the record forgets it.
    void Settled();
    const std::optional<TPendingEnd> &End() const { return record.End; }

private:
    // Writes the record, or removes it when it holds nothing.
    void WriteRecord();

    std::string path;
    std::string recordPath;
    TKeptRecord record;
    bool recordOnDisk = true;
};
