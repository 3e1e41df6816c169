// The puzzles' best games: one table a date, in a file of its own beside the
// best games, read and written as they are.

#include "BestGameFixtures.h"
#include "TempFolder.h"
#include "UBestGames.h"
#include "UIntFile.h"
#include "UPuzzleGames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Of 100 figures.
TBestGame Game(const std::string &name, int score, int rows, std::int64_t date)
{
    return BestGame(name, score, rows, 100, date);
}

// A puzzle's kind of game: 10 by 20 playable, 100 figures.
TCategory Puzzle()
{
    TCategory category;
    category.Level = 2;
    category.FigureLimit = 100;
    return category;
}

constexpr std::int64_t Jan2 = 20820; // 2027-01-02
constexpr std::int64_t Jan2Noon = Jan2 * 86400 + 43200;

// One date's table with a game and its statistics.
TPuzzleGames OneDay(std::int64_t day, const std::string &name, int score)
{
    TPuzzleGames games;
    TBestGames &table = games.Days[day];
    table.Count(Puzzle(), score, 3, true);
    table.Enter(Puzzle(), Game(name, score, 3, day * 86400 + 43200));
    return games;
}

} // namespace

TEST(PuzzleGamesFile, WritesTheDocumentedLinesAndReadsThemBack)
{
    TPuzzleGames games = OneDay(Jan2, "Ann Smith", 420);
    games.Days[Jan2 + 1] = OneDay(Jan2 + 1, "Bo", 90).Days[Jan2 + 1];
    const std::string text = games.Text();
    const std::string kind = CategoryText(Puzzle());
    EXPECT_EQ(text, "plenko-puzzle-games 1\n"
                    "2027-01-02\tstats\t" + kind + "\t1 1 3 420 420\n"
                    "2027-01-02\tgame\t" + kind + "\t420 3 100 2027-01-02T12:00:00Z 0\tAnn Smith\n"
                    "2027-01-03\tstats\t" + kind + "\t1 1 3 90 90\n"
                    "2027-01-03\tgame\t" + kind + "\t90 3 100 2027-01-03T12:00:00Z 0\tBo\n");
    const TPuzzleGamesRead read = ReadPuzzleGames(text);
    EXPECT_EQ(read.Table, games);
    EXPECT_TRUE(read.Damaged.empty());
    EXPECT_FALSE(read.Newer);
}

// Each line that is not exactly what the game writes is set aside as it was;
// the other lines, of the same date too, still load.
TEST(PuzzleGamesFile, DamagedLinesAreSetAsideAndTheRestLoads)
{
    const std::string good = OneDay(Jan2, "Ann", 420).Text();
    const std::string kind = CategoryText(Puzzle());
    const std::string head = "plenko-puzzle-games 1\n";
    struct TCase {
        const char *What;
        std::string Text;
        std::string Damaged;
    };
    // A line added after the good ones, with its line feed unless told.
    auto added = [&](const char *what, const std::string &line, bool lineFeed = true) {
        return TCase{what, good + line + (lineFeed ? "\n" : ""), line};
    };
    const std::string stats = "stats\t" + kind + "\t1 1 3 5 5";
    const std::vector<TCase> cases{
        added("no date", stats),
        added("a date that is no day", "2027-02-30\t" + stats),
        added("a date spelled otherwise", "2027-1-3\t" + stats),
        added("a date with its time", "2027-01-03T00:00:00Z\t" + stats),
        added("a game line that does not read", "2027-01-02\tgame\t" + kind + "\t-5 3 100 2027-01-02T12:00:00Z 0\tX"),
        added("a second statistics line of a date", "2027-01-02\t" + stats),
        added("a last line without its line feed", "2027-01-03\t" + stats, false),
        {"the best games' first line", "plenko-best-games 1\n" + good.substr(head.size()), "plenko-best-games 1"},
    };
    const TPuzzleGames expected = OneDay(Jan2, "Ann", 420);
    for (const TCase &c : cases) {
        const TPuzzleGamesRead read = ReadPuzzleGames(c.Text);
        EXPECT_EQ(read.Table, expected) << c.What;
        EXPECT_EQ(read.Damaged, std::vector<std::string>{c.Damaged}) << c.What;
    }
    const TPuzzleGamesRead later = ReadPuzzleGames("plenko-puzzle-games 2\n" + good.substr(head.size()));
    EXPECT_TRUE(later.Newer);
}

class PuzzleGamesOnDisk : public testing::Test {
protected:
    TTempFolder folder;
    std::string path = folder.File(PuzzleGamesFileName);
};

TEST_F(PuzzleGamesOnDisk, DamagedLinesMoveToTheSideFileAndTheFileIsRewrittenWithoutThem)
{
    const std::string good = OneDay(Jan2, "Ann", 420).Text();
    WriteFileText(path, good + "someday\tstats\n");
    const TPuzzleGamesFile file = LoadPuzzleGames(path);
    EXPECT_EQ(file.Table, OneDay(Jan2, "Ann", 420));
    EXPECT_EQ(file.KeptAside, 1);
    EXPECT_TRUE(file.ReadOnlyBecause.empty()) << file.ReadOnlyBecause;
    EXPECT_EQ(FileText(DamagedBestGamesPath(path)), "someday\tstats\n");
    EXPECT_EQ(FileText(path), good);
}

TEST_F(PuzzleGamesOnDisk, LaterVersionIsNeverWritten)
{
    WriteFileText(path, "plenko-puzzle-games 2\nanything\n");
    TPuzzleGamesFile file = LoadPuzzleGames(path);
    EXPECT_FALSE(file.ReadOnlyBecause.empty());
    file.Table = OneDay(Jan2, "Ann", 420);
    EXPECT_THROW(SavePuzzleGames(path, file), EInOutError);
    EXPECT_EQ(FileText(path), "plenko-puzzle-games 2\nanything\n");
}

// Two windows on one folder: each save reads the file again under the lock
// and adds what its run added, so neither loses the other's puzzle games.
TEST_F(PuzzleGamesOnDisk, TwoWindowsInterleavedLoseNothing)
{
    TPuzzleGamesFile first = LoadPuzzleGames(path), second = LoadPuzzleGames(path);
    first.Table = OneDay(Jan2, "Ann", 420);
    second.Table = OneDay(Jan2, "Bo", 100);
    second.Table.Days[Jan2 + 1] = OneDay(Jan2 + 1, "Bo", 90).Days[Jan2 + 1];
    SavePuzzleGames(path, first);
    SavePuzzleGames(path, second);

    TPuzzleGames expected = OneDay(Jan2, "Ann", 420);
    TBestGames &jan2 = expected.Days[Jan2];
    jan2.Count(Puzzle(), 100, 3, true);
    jan2.Enter(Puzzle(), Game("Bo", 100, 3, Jan2Noon));
    expected.Days[Jan2 + 1] = OneDay(Jan2 + 1, "Bo", 90).Days[Jan2 + 1];
    EXPECT_EQ(LoadPuzzleGames(path).Table, expected);
    EXPECT_EQ(second.Table, expected) << "a save shows the window what the other wrote";
    EXPECT_FALSE(second.Unsaved());
}
