#include "UPuzzleGames.h"

#include "UTableFile.h"

#include "UFileLock.h"
#include "UIntFile.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view VersionWord = "plenko-puzzle-games";
constexpr std::int64_t SecondsPerDay = 86400;

std::string VersionLine() { return std::string(VersionWord) + ' ' + std::to_string(PuzzleGamesVersion) + '\n'; }

// A date as DayText writes it, and nothing else: ParseDate takes only the one
// spelling of a real time.
std::optional<std::int64_t> ParseDay(std::string_view text)
{
    const std::optional<std::int64_t> seconds = ParseDate(std::string(text) + "T00:00:00Z");
    if (!seconds)
        return std::nullopt;
    return *seconds / SecondsPerDay;
}

// A missing file is an empty table, as for the best games.
std::string TableText(const std::string &path)
{
    return ReadWholeFile(path, BestGamesMaxFileBytes, "\"" + path + "\" is larger than a table this game writes")
        .value_or(std::string{});
}

TPuzzleGamesRead ReadPuzzleGamesFile(const std::string &path) { return ReadPuzzleGames(TableText(path)); }

} // namespace

std::string TPuzzleGames::Text() const
{
    std::string text = VersionLine();
    const std::string bestHead = TBestGames().Text();
    for (const auto &[day, table] : Days) {
        const std::string prefix = DayText(day) + '\t';
        const std::string lines = table.Text().substr(bestHead.size());
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = lines.find('\n', at);
            text += prefix + lines.substr(at, end + 1 - at);
            at = end + 1;
        }
    }
    return text;
}

std::string DayText(std::int64_t day) { return DateText(day * SecondsPerDay).substr(0, 10); }

namespace {

// Each day's record lines, without their dates. A line with no date of its
// own, or cut off, is damaged; so is a first line that is no version line.
std::map<std::int64_t, std::string> LinesByDay(const TRecordLines &split, std::vector<std::string> &damaged)
{
    std::map<std::int64_t, std::string> days;
    for (std::size_t index = 0; index < split.Lines.size(); ++index) {
        const std::string_view line = split.Lines[index];
        const bool cutOff = split.LastCutOff && index + 1 == split.Lines.size();
        const std::size_t tab = line.find('\t');
        const std::optional<std::int64_t> day =
            tab == std::string_view::npos ? std::nullopt : ParseDay(line.substr(0, tab));
        if ((index == 0 && split.Version == 0) || !day || cutOff) {
            damaged.emplace_back(line);
            continue;
        }
        days[*day] += std::string(line.substr(tab + 1)) + '\n';
    }
    return days;
}

// Each day's lines read as a best games table; a line of it that does not
// read is damaged, under its date.
void ReadDays(const std::map<std::int64_t, std::string> &days, TPuzzleGamesRead &read)
{
    for (const auto &[day, lines] : days) {
        TBestGamesRead table = ReadBestGames(TBestGames().Text() + lines);
        for (const std::string &damaged : table.Damaged)
            read.Damaged.push_back(DayText(day) + '\t' + damaged);
        if (!table.Table.Categories.empty())
            read.Table.Days[day] = std::move(table.Table);
    }
}

} // namespace

TPuzzleGamesRead ReadPuzzleGames(std::string_view text)
{
    TPuzzleGamesRead read;
    const TRecordLines split = SplitRecordLines(text, VersionWord);
    // A later version's lines may mean something else: none is read.
    read.Newer = split.Version > PuzzleGamesVersion;
    if (read.Newer)
        return read;
    ReadDays(LinesByDay(split, read.Damaged), read);
    return read;
}

TPuzzleGames MergePuzzleGames(const TPuzzleGames &onDisk, const TPuzzleGames &readBefore, const TPuzzleGames &mine)
{
    std::set<std::int64_t> days;
    for (const TPuzzleGames *table : {&onDisk, &readBefore, &mine})
        for (const auto &entry : table->Days)
            days.insert(entry.first);
    const auto of = [](const TPuzzleGames &table, std::int64_t day) {
        const auto found = table.Days.find(day);
        return found == table.Days.end() ? TBestGames{} : found->second;
    };
    TPuzzleGames merged;
    for (const std::int64_t day : days) {
        TBestGames table = MergeBestGames(of(onDisk, day), of(readBefore, day), of(mine, day));
        if (!table.Categories.empty())
            merged.Days[day] = std::move(table);
    }
    return merged;
}

TPuzzleGamesFile LoadPuzzleGames(const std::string &path)
{
    return LoadTableFile<TPuzzleGamesFile>(path, ReadPuzzleGamesFile, [](const std::string &at, TPuzzleGamesFile &file) {
        SavePuzzleGames(at, file);
    });
}

void SavePuzzleGames(const std::string &path, TPuzzleGamesFile &file,
                     const std::function<void(const TPuzzleGames &merged)> &beforeReplace)
{
    SaveTableFile(path, file, "the puzzles' best games", ReadPuzzleGamesFile, MergePuzzleGames, beforeReplace);
}
