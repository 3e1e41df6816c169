// TReplayRecord: a replay with what the list shows of it, and the replays' text file.
#pragma once

// The file "replays.txt" lies beside "config.ini" and "bestgames.txt", in the
// player's data folder, so that it goes wherever the rest of the player's
// games go; one file, so that keeping the last games is one replacement. It is
// UTF-8 text, one record a line, each line ending in a line feed:
//
//   plenko-replays 1
//   replay<TAB><date> <score> <rows> <figures> <best><TAB><start><TAB><turns>
//
// <date> is UTC, "2027-01-02T16:30:05Z", when the game ended or was left;
// <best> is 1 for the replay of a game entered in the best games, else 0;
// <start> is "code " and the game's code as GameCodeText writes it, or, for a
// loaded game, "loaded " and its seed and saved-game words, in decimal,
// separated by single spaces; <turns> is one token a turn with no space
// between: F (fall), R (right), L (left), T (turn) or D (drop), and the step
// in decimal unless it is 0. As in the best games' file, a line is read only
// if writing what it says gives the same line again, and a loaded start only
// if its words load as a saved game; a line that is not exactly that is
// damaged: it is appended to "replays.txt.damaged" and the rest still loads.
// A first line naming a later version makes the file read-only here.

#include "UReplay.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char *ReplaysFileName = "replays.txt";
inline constexpr int ReplaysVersion = 1;
// The games kept whatever they scored: the newest ones, besides every best game's.
inline constexpr std::size_t ReplaysOfLastGames = 50;
// A larger file is none this program wrote (a 1000-figure game's replay is
// some 20 kB): it is left alone rather than read into memory.
inline constexpr std::int64_t ReplaysMaxFileBytes = 64 * 1024 * 1024;

struct TReplayRecord {
    std::int64_t Date = 0;
    int Score = 0;
    int Rows = 0;
    int Figures = 0;
    // Its game is in the best games: kept however many games come after it.
    // The window clears it when the game drops out of the ten.
    bool Best = false;
    TReplay Replay;
};

// The replay as a line of the file holds it: <start><TAB><turns>.
std::string ReplayText(const TReplay &replay);
// The record's line, line feed included.
std::string ReplayLine(const TReplayRecord &record);
// The whole file: the version line, then the records in order, oldest first.
std::string ReplaysText(const std::vector<TReplayRecord> &replays);

struct TReplaysRead {
    std::vector<TReplayRecord> Replays;
    // Lines that did not read, each without its line feed, in file order.
    std::vector<std::string> Damaged;
    // The first line names a later version.
    bool Newer = false;
};
// Reads a whole file's text. Never fails: what does not read is in Damaged.
TReplaysRead ReadReplays(std::string_view text);

// Keeps every best game's replay and those of the last ReplaysOfLastGames
// games, in order.
void TrimReplays(std::vector<TReplayRecord> &replays);

struct TReplaysFile {
    std::vector<TReplayRecord> Replays;
    // Empty if the file may be written; otherwise why not, for the player.
    std::string ReadOnlyBecause;
    // How many damaged lines were moved to DamagedReplaysPath.
    int KeptAside = 0;
};

std::string DamagedReplaysPath(const std::string &path);

// Loads the file at `path`; a missing one holds no replay. Damaged lines are
// appended to DamagedReplaysPath and the file is rewritten without them, the
// appending first, so a failure on the way loses no line. A file that cannot
// be opened or read, is not an ordinary file, is too large, or is of a later
// version is left as it is and read-only (ReadOnlyBecause says why).
TReplaysFile LoadReplays(const std::string &path);
// Adds a game's replay: under the data folder's lock (TFileLock) the file is
// read again, its damaged lines kept aside, the record added after the rest
// and the replays trimmed (TrimReplays), and the file replaced whole
// (ReplaceFileBytes). Gives how many damaged lines were kept aside. Raises
// EInOutError on failure, and for a file of a later version, which it leaves
// as it was.
int AddReplay(const std::string &path, const TReplayRecord &record);
