// TPuzzleGames: the best games of each puzzle of the day, by its date, and their text file.
#pragma once

#include "UBestGames.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The file "puzzlegames.txt" lies beside "config.ini" and "bestgames.txt",
// which holds a category only as the settings' text and sets any other line
// aside as damaged, in this version and the ones before it: a puzzle's day
// lives here instead. UTF-8 text, one record a line, each ending in a line
// feed:
//
//   plenko-puzzle-games 1
//   <YYYY-MM-DD><TAB><a statistics or game line, as bestgames.txt writes it>
//
// <YYYY-MM-DD> is the puzzle's UTC date. The lines of one date are that
// day's table, read and written as the best games are (one spelling of
// everything; the ten best of a kind). A line that is not exactly what this
// program writes is damaged: it is appended to "puzzlegames.txt.damaged" and
// the rest still loads. A first line naming a later version makes the file
// read-only: shown as far as it reads, never written.
inline constexpr const char *PuzzleGamesFileName = "puzzlegames.txt";
inline constexpr int PuzzleGamesVersion = 1;

// A UTC day (whole days since 1970-01-01) as its date: "2027-01-02".
std::string DayText(std::int64_t day);

struct TPuzzleGames {
    // By UTC day since 1970-01-01.
    std::map<std::int64_t, TBestGames> Days;

    // The whole file, version line first, days in order.
    std::string Text() const;
    bool operator==(const TPuzzleGames &) const = default;
};

using TPuzzleGamesRead = TTableRead<TPuzzleGames>;
// Never fails: what does not read is in Damaged.
TPuzzleGamesRead ReadPuzzleGames(std::string_view text);

// As MergeBestGames, day by day.
TPuzzleGames MergePuzzleGames(const TPuzzleGames &onDisk, const TPuzzleGames &readBefore, const TPuzzleGames &mine);

using TPuzzleGamesFile = TTableFile<TPuzzleGames>;

// As LoadBestGames and SaveBestGames: damaged lines kept aside first, every
// save read again and merged under the data folder's lock (TFileLock), the
// file written whole beside the old one and renamed over it; `beforeReplace`
// as SaveBestGames's.
TPuzzleGamesFile LoadPuzzleGames(const std::string &path);
void SavePuzzleGames(const std::string &path, TPuzzleGamesFile &file,
                     const std::function<void(const TPuzzleGames &merged)> &beforeReplace = {});
