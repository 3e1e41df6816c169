// TBestGames: the ten best games of each kind of game, with statistics, and their text file.
#pragma once

// The file "bestgames.txt" lies beside "config.ini". It is UTF-8 text, one
// record a line, each line ending in a line feed:
//
//   plenko-best-games 1
//   stats<TAB><category><TAB><played> <finished> <rows> <score sum> <best>
//   game<TAB><category><TAB><score> <rows> <figures> <date> <taken back><TAB><name>
//
// <category> is "10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0",
// the playable size first (the first-start board, 12 by 22 with its frame),
// or "unlimited 3" (the candidate count) in place of the figure limit; <date>
// is UTC, "2026-12-16T16:30:05Z"; <taken back> is 1 for a game in which a
// turn was taken back, else 0; <name> runs to the end of the line. Numbers are
// plain decimals. A line is read only if writing what it says gives the same
// line again, so there is one spelling of everything, and a line that is not
// exactly that is damaged: it is appended to "bestgames.txt.damaged" and the
// rest still loads. A first line naming a later version makes the file
// read-only for this program: it is shown as far as it reads, never written.

#include <charconv>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>


inline constexpr const char *BestGamesFileName = "bestgames.txt";
inline constexpr int BestGamesVersion = 1;
inline constexpr int BestGamesPerCategory = 10;
// In code points; the name dialog takes no more.
inline constexpr int BestGamesNameMaxLength = 40;
// A larger file is none this program wrote (1,000 full categories take about
// 1 MB): it is left alone and read-only rather than read into memory.
inline constexpr std::int64_t BestGamesMaxFileBytes = 32 * 1024 * 1024;

// The options that shape a game. A limited game is told apart by its figure
// limit, an unlimited one by its count of candidates; the other count does
// not matter to the game and is 0 here.
struct TCategory {
    int Width = 12;
    int Height = 22;
    int Speed = 8;
    int Level = 0;
    bool Limited = true;
    int FigureLimit = 10;
    int NextCount = 0;
    int Skill = 0;
    bool LevelChange = false;
    bool Invisible = false;

    auto operator<=>(const TCategory &) const = default;
};

// "10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0".
std::string CategoryText(const TCategory &category);
// The category a text names, if it is one spelled as CategoryText spells it
// and every value lies in the range the options allow.
std::optional<TCategory> ParseCategory(std::string_view text);

// A name may be stored: valid UTF-8, 1 to BestGamesNameMaxLength code points,
// no control characters (C0, DEL, C1) and no line or paragraph separators.
bool IsValidName(std::string_view name);

// "2026-12-16T16:30:05Z" for seconds since 1970, and back.
std::string DateText(std::int64_t seconds);
std::optional<std::int64_t> ParseDate(std::string_view text);

struct TBestGame {
    std::string Name;
    int Score = 0;
    int Rows = 0;
    int Figures = 0;
    std::int64_t Date = 0;
    // A turn of the game was taken back; the table shows it marked.
    bool TurnTakenBack = false;

    bool operator==(const TBestGame &) const = default;
};

// Better first: the higher score, then the fewer rows (as the record on the
// menu counts the same score reached with fewer rows better), then the
// earlier date.
bool RanksBefore(const TBestGame &a, const TBestGame &b);

struct TGameStats {
    std::int64_t Played = 0;
    std::int64_t Finished = 0;
    std::int64_t Rows = 0;
    std::int64_t ScoreSum = 0;
    std::int64_t Best = 0;

    double MeanScore() const { return Played > 0 ? static_cast<double>(ScoreSum) / static_cast<double>(Played) : 0; }
    bool operator==(const TGameStats &) const = default;
};

struct TCategoryTable {
    // In rank order, at most BestGamesPerCategory.
    std::vector<TBestGame> Games;
    TGameStats Stats;

    bool operator==(const TCategoryTable &) const = default;
};

class TBestGames {
public:
    std::map<TCategory, TCategoryTable> Categories;

    // A game that ended (finished) or was left: once per game.
    void Count(const TCategory &category, int score, int rows, bool finished);
    // Whether a game with this score and rows, entered now, makes the ten.
    // A game without a point does not.
    bool Qualifies(const TCategory &category, int score, int rows, std::int64_t date) const;
    // Enters a game that qualifies; gives its rank from 0, or -1 if it does not.
    int Enter(const TCategory &category, const TBestGame &game);
    // Where an entered game stands now, from 0; -1 if it is not in the ten.
    int RankOf(const TCategory &category, const TBestGame &game) const;

    // The whole file, version line first, categories in order.
    std::string Text() const;

    bool operator==(const TBestGames &) const = default;
};

// What reading a table's text gives: the table, and what did not read.
template <class TTable> struct TTableRead {
    TTable Table;
    // Lines that did not read, each without its line feed, in file order.
    std::vector<std::string> Damaged;
    // The first line names a later version.
    bool Newer = false;
};
using TBestGamesRead = TTableRead<TBestGames>;

// Reads a whole file's text. Never fails: what does not read is in Damaged.
// A line that reads but does not fit (an eleventh game of a category, a second
// statistics line for one) is damaged too, so rewriting loses nothing.
TBestGamesRead ReadBestGames(std::string_view text);

// Two windows on one folder (or a second computer on a shared home) each
// keep a table: what is on disk now, plus what this run added since it last
// read or wrote the file (`readBefore` to `mine`), so that no write drops
// what another wrote. This run's new games are entered among those on disk
// (the ten best stay); its statistics are added as the counts it grew by,
// and the best score is the higher one.
TBestGames MergeBestGames(const TBestGames &onDisk, const TBestGames &readBefore, const TBestGames &mine);

// A table as a file holds it, for LoadTableFile and SaveTableFile.
template <class TTable> struct TTableFile {
    // This run's table: what the file held, with this run's games.
    TTable Table;
    // The file as this run last read or wrote it. Table differs from it by
    // what is not yet written: a failed save keeps it for the next.
    TTable OnDisk;
    // Empty if the file may be written; otherwise why not, for the player.
    std::string ReadOnlyBecause;
    // How many damaged lines were moved to DamagedBestGamesPath.
    int KeptAside = 0;

    // Whether this run has games the file does not hold yet.
    bool Unsaved() const { return Table != OnDisk; }
};
using TBestGamesFile = TTableFile<TBestGames>;

std::string DamagedBestGamesPath(const std::string &path);

// Loads the file at `path`; a missing one is an empty table. Damaged lines are
// appended to DamagedBestGamesPath and the file is rewritten without them,
// the appending first, so a failure on the way loses no line. A file that
// cannot be opened or read, is not an ordinary file, is too large, or is of a
// later version, is left as it is and the table is read-only (ReadOnlyBecause
// says why).
TBestGamesFile LoadBestGames(const std::string &path);
// Reads the file again, merges this run's games into it (MergeBestGames) and
// replaces it atomically (temporary file, then rename), all under the
// data folder's lock (TFileLock); both tables are then the merged one, which
// holds the other windows' games too. Damaged lines found are kept aside
// first, as at loading. Raises EInOutError on failure, leaving `file` as it
// was, and for a read-only table, without writing. `beforeReplace`, when
// given, is shown the merged table under the lock, just before the file is
// replaced: a note of what the file is about to hold (the kept game's counted
// end) is written there, so that it is on disk before the file can be; what
// it raises stops the save.
void SaveBestGames(const std::string &path, TBestGamesFile &file,
                   const std::function<void(const TBestGames &merged)> &beforeReplace = {});

// What the game's other text files beside "config.ini" share with this one.
// Appends `lines`, each with a line feed, to the file at `path`, and only to
// an ordinary file of the game's own (never through a link, into a pipe or a
// device), on disk before it returns; raises EInOutError.
void AppendLines(const std::string &path, const std::vector<std::string> &lines);
// `text` cut at every `separator`: n separators give n + 1 parts.
std::vector<std::string_view> SplitText(std::string_view text, char separator);
// A whole number of type T, in `base` (decimal unless given), that takes the
// whole of `text`, or none.
template <typename T> std::optional<T> WholeNumber(std::string_view text, int base = 10)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}
// A text of one record a line, as the game's text files are: an optional
// first line "<versionWord> <version>", spelled exactly so, then the records,
// each ending in a line feed.
struct TRecordLines {
    // Of the version line; 0 when there is none, and the lines are read as
    // this version's.
    int Version = 0;
    // Each without its line feed, the version line left out.
    std::vector<std::string_view> Lines;
    // The last line has no line feed: the file was cut off inside it.
    bool LastCutOff = false;
};
TRecordLines SplitRecordLines(std::string_view text, std::string_view versionWord);
// The records of such a text, one a line: `record(line)` gives a line's
// record or nothing, `keep(record)` keeps it and says whether it did (a
// second line of one key is not kept). A line that gives no record, one not
// kept and a last line cut off go to `damaged`. Gives the version line's
// version.
template <class TRecord, class TKeep>
int ReadRecordLines(std::string_view text, std::string_view versionWord, TRecord record, TKeep keep,
                    std::vector<std::string> &damaged)
{
    const TRecordLines split = SplitRecordLines(text, versionWord);
    for (std::size_t index = 0; index < split.Lines.size(); ++index) {
        const std::string_view line = split.Lines[index];
        const bool complete = !(split.LastCutOff && index + 1 == split.Lines.size());
        auto read = complete ? record(line) : decltype(record(line)){};
        if (!read || !keep(std::move(*read)))
            damaged.emplace_back(line);
    }
    return split.Version;
}
// The whole text of the ordinary file at `path`, none when there is no file
// (nor a link's file yet). One that cannot be opened or read raises
// EInOutError with the reason for the player, one larger than `maxBytes`
// EInOutError(tooLarge).
std::optional<std::string> ReadWholeFile(const std::string &path, std::int64_t maxBytes, const std::string &tooLarge);
