// Any byte sequence as the best-games file. Loading never fails; whatever it
// reads must be a table the game can have (at most ten games a kind, in rank
// order, with names it would store), every line of the input must end up
// either in the table or in the side file of damaged lines, and the rewritten
// file must read back as the same table with nothing damaged.

#include "FuzzFolder.h"
#include "UBestGames.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string &what) { FuzzFolder::Fail("best-games file", what); }

using FuzzFolder::ReadWholeFile;

void CheckTable(const TBestGames &table)
{
    for (const auto &[category, entry] : table.Categories) {
        if (!ParseCategory(CategoryText(category)))
            Fail("a kind of game no options give: " + CategoryText(category));
        if (entry.Games.size() > BestGamesPerCategory)
            Fail("more than ten games of " + CategoryText(category));
        for (std::size_t k = 0; k < entry.Games.size(); ++k) {
            if (!IsValidName(entry.Games[k].Name) || entry.Games[k].Score <= 0)
                Fail("a game the table would not take: " + entry.Games[k].Name);
            if (k > 0 && RanksBefore(entry.Games[k], entry.Games[k - 1]))
                Fail("games out of rank order in " + CategoryText(category));
        }
        if (entry.Stats.Finished > entry.Stats.Played || entry.Stats.Played < 0)
            Fail("statistics that cannot be: " + CategoryText(category));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzFolder::Make("best_games");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const TBestGamesRead read = ReadBestGames(input);
    CheckTable(read.Table);

    // Every line is accounted for: the version line, a game or statistics
    // line of the table, or a damaged line kept as it was.
    std::size_t lines = 0, statsLines = 0;
    for (std::size_t at = 0; at < input.size();) {
        std::size_t end = input.find('\n', at);
        if (end == std::string::npos)
            end = input.size();
        ++lines;
        statsLines += input.compare(at, 6, "stats\t") == 0;
        at = end + 1;
    }
    std::size_t damagedStats = 0;
    for (const std::string &line : read.Damaged)
        damagedStats += line.rfind("stats\t", 0) == 0;
    std::size_t games = 0;
    for (const auto &[category, entry] : read.Table.Categories)
        games += entry.Games.size();
    const std::size_t versionLine = lines > read.Damaged.size() + games + (statsLines - damagedStats) ? 1 : 0;
    if (versionLine + games + (statsLines - damagedStats) + read.Damaged.size() != lines)
        Fail("lines of the input are neither in the table nor kept aside");
    if (versionLine && input.rfind("plenko-best-games ", 0) != 0)
        Fail("a line of the input is neither in the table nor kept aside");
    const std::string text = read.Table.Text();

    const TBestGamesRead again = ReadBestGames(text);
    if (!again.Damaged.empty())
        Fail("the written table has a damaged line: " + again.Damaged.front());
    if (!(again.Table == read.Table))
        Fail("the written table reads as another table");
    if (again.Table.Text() != text)
        Fail("writing the same table twice gives different files");

    // Through the file: the damaged lines move to the side file, the file
    // keeps the table, no temporary file stays.
    const fs::path path = FuzzFolder::Folder() / BestGamesFileName;
    const fs::path side = DamagedBestGamesPath(path.string());
    std::error_code ignored;
    fs::remove(side, ignored);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
        if (!out.flush())
            Fail("cannot write the input file");
    }
    const TBestGamesFile file = LoadBestGames(path.string());
    if (!(file.Table == read.Table))
        Fail("the file reads as another table than its text");
    if (read.Newer) {
        if (ReadWholeFile(path) != input || fs::exists(side))
            Fail("a file of a later version was changed");
    } else if (!read.Damaged.empty()) {
        std::string expected;
        for (const std::string &line : read.Damaged)
            expected += line + '\n';
        if (ReadWholeFile(side) != expected)
            Fail("the side file does not hold the damaged lines as they were");
        if (ReadWholeFile(path) != text)
            Fail("the file was not rewritten as its table");
    }
    for (const auto &entry : fs::directory_iterator(FuzzFolder::Folder(), ignored))
        if (entry.path() != path && entry.path() != side)
            Fail("a temporary file was left beside the table: " + entry.path().filename().string());
    return 0;
}
