// The best-games table: categories, ranking, statistics and its text file.
#include "BestGameFixtures.h"
#include "TempFolder.h"
#include "UBestGames.h"
#include "UIntFile.h"
#include "UOption.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Of 30 figures.
TBestGame Game(const std::string &name, int score, int rows, std::int64_t date)
{
    return BestGame(name, score, rows, 30, date);
}

// The category of untouched options, spelled "10x20 speed 8 level 0 limited 10" in the first case
// below. Tests that need a second category copy it and change a field or two.
const TCategory Wide = CategoryOf(TOption());

// 2026-12-16T16:30:05Z
constexpr std::int64_t Noon = 1797438605;

} // namespace

// The setters act on fresh options, and the category is checked in both directions: its text must
// match the literal, and parsing that literal must give an equal category.
TEST(BestGamesCategory, CategoryFromOptionsTakesTheOptionsThatShapeAGame)
{
    struct TCase {
        const char *what;
        void (*set)(TOption &);
        const char *text;
    };
    const TCase cases[] = {
        {"first start", [](TOption &) {}, "10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0"},
        {"small board, slow, debris",
         [](TOption &o) {
             // The board in the text is two less each way than the numbers set here: 8 and 10 are
             // expected as 6x8 after the reclamp.
             o.SetWidth(8);
             o.SetHeight(10);
             o.Reclamp();
             o.SetSpeed(2);
             o.SetLevel(1);
         },
         "6x8 speed 2 level 1 limited 10 skill 0 change 0 invisible 0"},
        {"limited with its limit, not its candidates",
         [](TOption &o) {
             // The limit and the candidate count share one place in the text, and the Limited flag
             // picks which is written. Here 250 must show and 3 must leave no trace; the next case
             // swaps the roles with the same two numbers.
             o.SetFigureLimit(250);
             o.SetNextCount(3);
         },
         "10x20 speed 8 level 0 limited 250 skill 0 change 0 invisible 0"},
        {"unlimited with its candidates, not the limit",
         [](TOption &o) {
             o.SetLimited(false);
             o.SetFigureLimit(250);
             o.SetNextCount(3);
         },
         "10x20 speed 8 level 0 unlimited 3 skill 0 change 0 invisible 0"},
        {"skill, level change, invisible",
         [](TOption &o) {
             o.SetSkill(7);
             o.SetLevelChange(true);
             o.SetInvisible(true);
         },
         "10x20 speed 8 level 0 limited 10 skill 7 change 1 invisible 1"},
        {"turning direction does not shape the game", [](TOption &o) { o.SetRotateLeft(true); },
         "10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0"},
    };
    for (const TCase &c : cases) {
        TOption options;
        c.set(options);
        const TCategory category = CategoryOf(options);
        EXPECT_EQ(CategoryText(category), c.text) << c.what;
        EXPECT_EQ(ParseCategory(c.text), category) << c.what;
    }
}

// Each text strays in one place from a category that does read, such as a sign, a leading zero, a
// doubled space, a value out of range or a missing number. Were two spellings accepted, a file
// could hold a line that does not come back the same when written again.
TEST(BestGamesCategory, OnlyTheOneSpellingOfAPossibleCategoryReads)
{
    // The last text has a limit of twenty digits, past what 64 bits hold, so reading has to refuse
    // a number that overflows and not wrap it into the valid range.
    for (const char *text : {
             "10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible",
             "10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 2",
             "10x20 speed 08 level 0 limited 10 skill 0 change 0 invisible 0",
             "10x20 speed +8 level 0 limited 10 skill 0 change 0 invisible 0",
             "10x20  speed 8 level 0 limited 10 skill 0 change 0 invisible 0",
             "11x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0",
             "10x20 speed 9 level 0 limited 10 skill 0 change 0 invisible 0",
             "6x6 speed 2 level 1 limited 10 skill 0 change 0 invisible 0",
             "10x20 speed 8 level 0 limited 9 skill 0 change 0 invisible 0",
             "10x20 speed 8 level 0 unlimited 5 skill 0 change 0 invisible 0",
             "10x20 speed 8 level 0 endless 1 skill 0 change 0 invisible 0",
             "10x20 speed 8 level 0 limited 10 skill 8 change 0 invisible 0",
             "10x20 speed 8 level 0 limited 99999999999999999999 skill 0 change 0 invisible 0",
         })
        EXPECT_EQ(ParseCategory(text), std::nullopt) << text;
}

// Enter returns the zero-based rank the game took. The list grows as b, then ab, acb, acdb and
// acdbe, so each comparison is decided by the first of score, rows and date that differs.
TEST(BestGamesTable, RanksByScoreThenFewerRowsThenTheEarlierDate)
{
    TBestGames table;
    EXPECT_EQ(table.Enter(Wide, Game("b", 100, 5, Noon)), 0);
    EXPECT_EQ(table.Enter(Wide, Game("a", 200, 9, Noon + 5)), 0) << "a higher score goes first";
    EXPECT_EQ(table.Enter(Wide, Game("c", 100, 4, Noon + 9)), 1) << "the same score with fewer rows goes first";
    EXPECT_EQ(table.Enter(Wide, Game("d", 100, 5, Noon - 9)), 2) << "the earlier date goes first";
    EXPECT_EQ(table.Enter(Wide, Game("e", 100, 5, Noon)), 4) << "a game equal in all goes behind the one entered first";
    std::string order;
    for (const TBestGame &game : table.Categories[Wide].Games)
        order += game.Name;
    EXPECT_EQ(order, "acdbe");
}

TEST(BestGamesTable, KeepsTheTenBestAndTellsWhetherAGameMakesThem)
{
    TBestGames table;
    // The table is empty here, so it is the zero score that refuses the game and not a lack of
    // room.
    EXPECT_FALSE(table.Qualifies(Wide, 0, 0, Noon)) << "a game without a point is never entered";
    // The scores rise by ten from 100 to 190, so each new game takes rank 0 and pushes the earlier
    // ones down. "p0" with 100 points ends up tenth.
    for (int k = 0; k < BestGamesPerCategory; ++k)
        ASSERT_EQ(table.Enter(Wide, Game("p" + std::to_string(k), 100 + 10 * k, 3, Noon)), 0);
    // The tenth is now 100 points and 3 rows at noon.
    struct TCase {
        int score, rows;
        std::int64_t date;
        bool makesIt;
    } cases[] = {
        {99, 0, Noon - 1, false}, {100, 3, Noon, false}, {100, 3, Noon + 1, false},
        {100, 2, Noon + 1, true}, {101, 9, Noon + 1, true},
    };
    // A candidate has to beat the tenth game, not equal it: 100 points, 3 rows at the same date
    // fails. One row fewer makes up for a later date, and 101 points make up for six rows more,
    // since the score is compared first.
    for (const TCase &c : cases)
        EXPECT_EQ(table.Qualifies(Wide, c.score, c.rows, c.date), c.makesIt) << c.score << " " << c.rows;
    EXPECT_EQ(table.Enter(Wide, Game("late", 100, 3, Noon + 1)), -1);
    // 105 points fall between the 110 of the ninth game and the 100 of the tenth, hence rank 9,
    // and "p0" leaves the list. The game before it got -1, which means it was not entered.
    EXPECT_EQ(table.Enter(Wide, Game("new", 105, 3, Noon + 1)), 9);
    ASSERT_EQ(table.Categories[Wide].Games.size(), 10u);
    EXPECT_EQ(table.Categories[Wide].Games.back().Name, "new") << "the old tenth dropped out";
    // This category has no entry in the table yet, so a single point is enough to qualify.
    TCategory small = Wide;
    small.Width = 8;
    EXPECT_TRUE(table.Qualifies(small, 1, 0, Noon)) << "another category has its own ten";
}

TEST(BestGamesTable, NamesAreUtf8WithoutControlCharacters)
{
    // Two kinds of refusal are mixed here: well-formed text with an unwanted character or length,
    // and byte sequences that are not valid UTF-8, such as a sequence cut short or an overlong
    // form. The length limit is pinned from both sides, with 40 letters accepted and 41 refused.
    struct TCase {
        std::string name;
        bool valid;
    } cases[] = {
        {"Ann", true},
        {"Zoë Ångström", true},
        {"王小明", true},
        {"🎮 player", true},
        {std::string(40, 'x'), true},
        {std::string(41, 'x'), false},
        {"", false},
        {"tab\there", false},
        {"line\nbreak", false},
        {"nul\0x", false},
        {"del\x7f", false},
        {"c1 \xc2\x85", false},
        {"line sep \xe2\x80\xa8", false},
        {"cut \xc3", false},
        {"overlong \xc0\xaf", false},
        {"surrogate \xed\xa0\x80", false},
        {"latin1 \xe9", false},
    };
    // A string built from a bare literal ends at the first NUL, which would leave the valid name
    // "nul". Giving the length of 5 keeps the NUL and the x behind it. The index is the position
    // of that case in the array, so a case inserted above it has to move the index too.
    cases[9].name = std::string("nul\0x", 5);
    for (const TCase &c : cases)
        EXPECT_EQ(IsValidName(c.name), c.valid) << c.name;
    TBestGames table;
    // Enter checks the name itself and answers -1, although 50 points would take first place in an
    // empty table.
    EXPECT_EQ(table.Enter(Wide, Game("bad\nname", 50, 1, Noon)), -1);
}

TEST(BestGamesTable, StatisticsCountEveryGameOnce)
{
    TBestGames table;
    table.Count(Wide, 120, 3, true);
    // A game without a point still counts as played, while the best-games list would refuse it. It
    // pulls the mean down: 180 points over 3 games give 60, not 90 over two.
    table.Count(Wide, 0, 0, false);
    table.Count(Wide, 60, 2, false);
    const TGameStats &stats = table.Categories[Wide].Stats;
    // The order is played, finished, rows, sum of scores and best score. Rows are 3 + 0 + 2, and
    // the last flag of Count adds to finished, so one of the three games counts there.
    EXPECT_EQ(stats, (TGameStats{3, 1, 5, 180, 120}));
    EXPECT_DOUBLE_EQ(stats.MeanScore(), 60.0);
}

// The time zone of the process for one scope, the earlier one back after it.
class TTimeZone {
public:
    // The old value is copied before setenv, because the pointer from getenv may no longer hold
    // once the environment changes. The variable belongs to the whole process, so no other thread
    // should be working with local time while an object of this class lives. tzset makes the C
    // library take up the new zone.
    explicit TTimeZone(const char *zone)
    {
        if (const char *was = std::getenv("TZ"))
            earlier = was;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TTimeZone()
    {
        // A variable that was not set is removed again, not set to an empty string, since the two
        // are different states.
        if (earlier)
            ::setenv("TZ", earlier->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would put the earlier zone back a second time, possibly in the middle of another
    // scope.
    TTimeZone(const TTimeZone &) = delete;
    TTimeZone &operator=(const TTimeZone &) = delete;

private:
    std::optional<std::string> earlier;
};

// In every time zone, the dates are the same UTC words. Regression guard: dates
// written in local time but marked "Z" passed in UTC only; outside it, every
// game line read back as damaged. The zones are POSIX rules, which need no
// time zone files: UTC, either side of it, half an hour off, and a day apart.
TEST(BestGamesFile, WritesTheDocumentedLinesAndReadsThemBack)
{
    // In these rules a positive offset lies west of Greenwich, so "<+14>-14" is fourteen hours
    // ahead of UTC. There the first game falls on 17 December at 06:30 local time, and in
    // "<-11>11" on the 16th at 05:30, yet both must be written as 16:30:05Z.
    for (const char *zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "<+0530>-5:30", "<+14>-14", "<-11>11"}) {
        SCOPED_TRACE(zone);
        const TTimeZone inZone(zone);
        TBestGames table;
        TCategory unlimited = Wide;
        unlimited.Limited = false;
        // The text of an unlimited category has no place for a figure limit. The limit is zeroed
        // so that the table holds nothing that reading the text back could not restore.
        unlimited.FigureLimit = 0;
        unlimited.NextCount = 2;
        table.Count(Wide, 120, 3, true);
        table.Enter(Wide, Game("Zoë", 120, 3, Noon));
        TBestGame marked = Game("Bo", 40, 1, Noon + 60);
        marked.TurnTakenBack = true;
        table.Count(unlimited, 40, 1, false);
        table.Enter(unlimited, marked);
        // Tabs part the record, the category, the numbers and the name; spaces part the numbers,
        // so a name may contain spaces. A game line gives score, rows, figures, date and the mark
        // for a turn taken back. The unlimited category comes first though it was added last, so
        // the order of the lines does not follow the order of entry.
        const std::string text = "plenko-best-games 1\n"
                                 "stats\t10x20 speed 8 level 0 unlimited 2 skill 0 change 0 invisible 0\t1 0 1 40 40\n"
                                 "game\t10x20 speed 8 level 0 unlimited 2 skill 0 change 0 invisible 0\t40 1 30 "
                                 "2026-12-16T16:31:05Z 1\tBo\n"
                                 "stats\t10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0\t1 1 3 120 120\n"
                                 "game\t10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0\t120 3 30 "
                                 "2026-12-16T16:30:05Z 0\tZoë\n";
        EXPECT_EQ(table.Text(), text);
        const TBestGamesRead read = ReadBestGames(text);
        EXPECT_EQ(read.Table, table);
        EXPECT_TRUE(read.Damaged.empty());
        EXPECT_FALSE(read.Newer);
    }
}

// Each damaged line is kept aside exactly as it was and the rest still loads.
TEST(BestGamesFile, DamagedLinesAreSetAsideAndTheRestLoads)
{
    TBestGames table;
    table.Count(Wide, 120, 3, true);
    table.Enter(Wide, Game("Ann", 120, 3, Noon));
    const std::string good = table.Text();
    const std::string category = CategoryText(Wide);
    // Each line goes behind a good file with a statistics line and a game of the same category,
    // and must leave that table unchanged. The case with more finished than played uses a limit of
    // 20 on purpose: under the shared category it would already be refused as a second statistics
    // line. The score case is one past the largest 32-bit integer, 2147483647.
    struct TCase {
        const char *what;
        std::string line;
    } cases[] = {
        {"unknown record", "score\t" + category + "\t1 1 1 1 1"},
        {"a field short", "game\t" + category + "\t50 1 30 2026-12-16T16:30:05Z 0"},
        {"a name with a tab", "game\t" + category + "\t50 1 30 2026-12-16T16:30:05Z 0\tA\tB"},
        {"a name too long", "game\t" + category + "\t50 1 30 2026-12-16T16:30:05Z 0\t" + std::string(41, 'n')},
        {"a name with an escape", "game\t" + category + "\t50 1 30 2026-12-16T16:30:05Z 0\tA\x1b[2J"},
        {"a carriage return", "game\t" + category + "\t50 1 30 2026-12-16T16:30:05Z 0\tAnn\r"},
        {"no such day", "game\t" + category + "\t50 1 30 2026-02-30T16:30:05Z 0\tAnn"},
        {"score past an integer", "game\t" + category + "\t2147483648 1 30 2026-12-16T16:30:05Z 0\tAnn"},
        {"negative rows", "game\t" + category + "\t50 -1 30 2026-12-16T16:30:05Z 0\tAnn"},
        {"a leading zero", "game\t" + category + "\t050 1 30 2026-12-16T16:30:05Z 0\tAnn"},
        {"no points", "game\t" + category + "\t0 0 30 2026-12-16T16:30:05Z 0\tAnn"},
        {"mark other than 0 or 1", "game\t" + category + "\t50 1 30 2026-12-16T16:30:05Z 2\tAnn"},
        {"more finished than played", "stats\t10x20 speed 8 level 0 limited 20 skill 0 change 0 invisible 0\t1 2 0 0 0"},
        {"a second statistics line", "stats\t" + category + "\t9 9 9 9 9"},
        {"binary", std::string("\0\xff\xfe", 3)},
        {"empty", ""},
    };
    for (const TCase &c : cases) {
        const TBestGamesRead read = ReadBestGames(good + c.line + "\n");
        EXPECT_EQ(read.Table, table) << c.what;
        // The kept line is compared without its newline but with everything else, including a
        // carriage return at its end or a NUL inside it. An empty line is kept as well.
        EXPECT_EQ(read.Damaged, std::vector<std::string>{c.line}) << c.what;
    }
}

TEST(BestGamesFile, CutOffLastLineMissingVersionAndLaterVersion)
{
    TBestGames table;
    table.Enter(Wide, Game("Ann", 120, 3, Noon));
    table.Enter(Wide, Game("Bo", 100, 3, Noon));
    const std::string text = table.Text();
    // Dropping two bytes removes the newline and the "o" of "Bo". What is left would read as a
    // complete game by "B", so the missing newline is the one sign that the line was cut.
    const std::string cut = text.substr(0, text.size() - 2);

    const TBestGamesRead truncated = ReadBestGames(cut);
    ASSERT_EQ(truncated.Damaged.size(), 1u) << "a last line cut off in its name is not taken for a shorter name";
    EXPECT_EQ(truncated.Damaged[0], cut.substr(cut.rfind('\n') + 1));
    EXPECT_EQ(truncated.Table.Categories.at(Wide).Games.size(), 1u);

    const std::string body = text.substr(text.find('\n') + 1);
    const TBestGamesRead unversioned = ReadBestGames(body);
    EXPECT_EQ(unversioned.Table, table) << "without a version line the lines still read";
    EXPECT_TRUE(unversioned.Damaged.empty());

    // A later version number does not stop the reading: lines in the known form still load, and
    // the flag tells the caller that the file is newer.
    const TBestGamesRead newer = ReadBestGames("plenko-best-games 2\n" + body);
    EXPECT_TRUE(newer.Newer);
    EXPECT_EQ(newer.Table, table);
}

// The games come in rising order, so the weakest stands first in the file. The reader cannot
// simply keep the first ten lines; the eleventh game has to push out one already accepted, and
// that one must turn up among the damaged lines.
TEST(BestGamesFile, ElevenGamesOfACategoryKeepTheTenBestAndSetTheEleventhAside)
{
    TBestGames table;
    std::string extra;
    for (int k = 0; k < 11; ++k) {
        TBestGames one;
        one.Enter(Wide, Game("p" + std::to_string(k), 100 + k, 1, Noon));
        const std::string text = one.Text();
        // A table with one game is used to format the line. Cutting from "game" to the end drops
        // the lines before it and keeps the newline that a complete line needs.
        const std::string line = text.substr(text.find("game\t"));
        extra += line;
        // The expected table leaves out k = 0, the game with 100 points, and so holds the ten from
        // 101 to 110.
        if (k > 0)
            table.Enter(Wide, Game("p" + std::to_string(k), 100 + k, 1, Noon));
    }
    table.Categories[Wide].Stats = {};
    const TBestGamesRead read = ReadBestGames("plenko-best-games 1\n" + extra);
    EXPECT_EQ(read.Table.Categories.at(Wide).Games, table.Categories.at(Wide).Games);
    ASSERT_EQ(read.Damaged.size(), 1u);
    EXPECT_NE(read.Damaged[0].find("\tp0"), std::string::npos);
}

class BestGamesOnDisk : public testing::Test {
protected:
    // The folder has to be declared before the path, because members are initialized in order and
    // the path is made from the folder. GoogleTest builds a new fixture for each test, so files do
    // not carry over between tests.
    TTempFolder folder;
    std::string path = folder.File(BestGamesFileName);
};

TEST_F(BestGamesOnDisk, MissingFileIsAnEmptyWritableTable)
{
    const TBestGamesFile file = LoadBestGames(path);
    EXPECT_TRUE(file.Table.Categories.empty());
    // An empty reason means that the table may be saved; a text says why it may not. Loading must
    // not create the file either, as the folder stays empty.
    EXPECT_EQ(file.ReadOnlyBecause, "");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

TEST_F(BestGamesOnDisk, DamagedLinesMoveToTheSideFileAndNothingIsLost)
{
    TBestGames table;
    table.Enter(Wide, Game("Ann", 120, 3, Noon));
    const std::string bad1 = "game\tgarbage", bad2 = std::string("\x01\x02", 2);
    WriteFileText(path, table.Text() + bad1 + "\n" + bad2 + "\n");
    // The side file already has a line, which shows that new damaged lines are appended and do not
    // replace what an earlier load put there.
    WriteFileText(DamagedBestGamesPath(path), "older\n");

    const TBestGamesFile file = LoadBestGames(path);
    EXPECT_EQ(file.ReadOnlyBecause, "");
    EXPECT_EQ(file.KeptAside, 2);
    EXPECT_EQ(file.Table, table);
    EXPECT_EQ(FileText(path), table.Text()) << "the file is rewritten without the damaged lines";
    EXPECT_EQ(FileText(DamagedBestGamesPath(path)), "older\n" + bad1 + "\n" + bad2 + "\n");
    // Loading again finds nothing more to set aside.
    EXPECT_EQ(LoadBestGames(path).KeptAside, 0);
    // The first load took the bad lines out of the main file. Had it left them there, this second
    // load would have appended them again.
    EXPECT_EQ(FileText(DamagedBestGamesPath(path)), "older\n" + bad1 + "\n" + bad2 + "\n");
}

// Regression guard: a named pipe under the side file's name held the start
// until someone read it, and a device there would have been written to. The
// damaged lines stay where they are and the table is not rewritten.
TEST_F(BestGamesOnDisk, SideFileThatIsNoFileTakesNothingAndTheTableStays)
{
    const std::string text = TBestGames().Text() + "game\tgarbage\n";
    const struct {
        const char *Name;
        bool (*Make)(const std::string &path);
    } cases[] = {
        {"a named pipe", [](const std::string &p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
        {"a character device", [](const std::string &p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string side = DamagedBestGamesPath(path);
        // The pipe of the case before is removed and the table written afresh, so that the cases
        // do not depend on each other.
        std::filesystem::remove(side);
        WriteFileText(path, text);
        // Making a device node usually needs special rights, and some file systems have no pipes.
        // Such a case is reported and passed over, not counted as a failure.
        if (!c.Make(side)) {
            std::cout << "cannot make " << c.Name << " here, not tried\n";
            continue;
        }
        // Opening a pipe for writing blocks until there is a reader, so the load runs in a thread
        // of its own, where a hang can be noticed after two seconds instead of stopping the whole
        // test run.
        auto load = std::async(std::launch::async, [this] { return LoadBestGames(path); });
        if (load.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            ADD_FAILURE() << "the load waits on the side file";
            // Opening the reading end lets a writer stuck in its open go on, and O_NONBLOCK keeps
            // this open itself from waiting. Without it the load would never end, and neither
            // would the test, because the destructor of a future from std::async waits for its
            // thread.
            const int reader = ::open(side.c_str(), O_RDONLY | O_NONBLOCK);
            load.wait();
            ::close(reader);
            continue;
        }
        const TBestGamesFile file = load.get();
        // With the side file refused, nothing counts as kept aside, the table becomes read-only
        // and the main file still holds its garbage line.
        EXPECT_NE(file.ReadOnlyBecause.find("not a file"), std::string::npos) << file.ReadOnlyBecause;
        EXPECT_EQ(file.KeptAside, 0);
        EXPECT_EQ(FileText(path), text);
    }
}

TEST_F(BestGamesOnDisk, LaterVersionIsShownButNeverWritten)
{
    const std::string text = "plenko-best-games 2\n"
                             "game\t" + CategoryText(Wide) + "\t50 1 30 2026-12-16T16:30:05Z 0\tAnn\n"
                             "a line of the later version\n";
    WriteFileText(path, text);
    TBestGamesFile file = LoadBestGames(path);
    EXPECT_NE(file.ReadOnlyBecause.find("later version"), std::string::npos);
    EXPECT_EQ(file.Table.Categories.at(Wide).Games.size(), 1u);
    // The count gives the save something new to write, so the exception comes from the read-only
    // state and not from a table without changes.
    file.Table.Count(Wide, 10, 1, true);
    EXPECT_THROW(SaveBestGames(path, file), EInOutError);
    EXPECT_EQ(FileText(path), text);
    // The line that this version cannot read is not treated as damaged: it stays in the main file,
    // and no side file appears.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{BestGamesFileName}) << "no side file either";
}

TEST_F(BestGamesOnDisk, UnreadableOrOversizedFileIsLeftAloneAndReadOnly)
{
    // A folder under the name, and a file past the size a table can have.
    std::filesystem::create_directory(path);
    EXPECT_NE(LoadBestGames(path).ReadOnlyBecause, "");
    std::filesystem::remove(path);
    {
        // Seeking to the limit and writing one byte makes a file one byte larger than allowed,
        // without writing out the rest. The inner scope closes the stream, so the size is on disk
        // before the load.
        std::ofstream big(path, std::ios::binary);
        big.seekp(BestGamesMaxFileBytes);
        big.put('\n');
    }
    const TBestGamesFile file = LoadBestGames(path);
    EXPECT_NE(file.ReadOnlyBecause.find("larger"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(BestGamesMaxFileBytes + 1));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{BestGamesFileName});
}

// A hostile file of 100,000 lines: the good ones load, every other is kept.
TEST_F(BestGamesOnDisk, HundredThousandLinesLoadWithNothingLost)
{
    std::string text = "plenko-best-games 1\n";
    std::size_t goodGames = 0, bad = 0;
    for (int k = 0; k < 100000; ++k) {
        TCategory category = Wide;
        // Three lines in a row share a category, and the limits run from 10 to 9990 before they
        // repeat. The 33,334 good games thus put at most four into one category, and none is set
        // aside merely for being an eleventh.
        category.FigureLimit = 10 + (k / 3) % 9981;
        if (k % 3 == 0) {
            // The score is 1 + k so that the very first game has a point too. The names alternate
            // between a short one and one of the full 40 letters.
            text += "game\t" + CategoryText(category) + "\t" + std::to_string(1 + k) + " 1 30 2026-12-16T16:30:05Z 0\t" +
                    (k % 2 ? std::string(40, 'w') : std::string("n") + std::to_string(k)) + "\n";
            ++goodGames;
        } else if (k % 3 == 1) {
            // The two bad kinds fail late in the line: here a name of 300 letters, and in the
            // branch below a control character behind the last number. The fields before them are
            // well formed, so the reader has to check the line to its end.
            text += "game\t" + CategoryText(category) + "\t5 1 30 2026-12-16T16:30:05Z 0\t" + std::string(300, 'L') + "\n";
            ++bad;
        } else {
            text += "stats\t" + CategoryText(category) + "\t1 1 1 1 1\x07\n";
            ++bad;
        }
    }
    WriteFileText(path, text);
    const TBestGamesFile file = LoadBestGames(path);
    EXPECT_EQ(file.ReadOnlyBecause, "");
    EXPECT_EQ(static_cast<std::size_t>(file.KeptAside), bad);
    std::size_t loaded = 0;
    for (const auto &[category, entry] : file.Table.Categories)
        loaded += entry.Games.size();
    EXPECT_EQ(loaded, goodGames);
    // The first load rewrote the file without its bad lines, so this one reads the program's own
    // output and checks it against what was loaded from the original.
    EXPECT_EQ(LoadBestGames(path).Table, file.Table) << "the rewritten file reads the same";
    std::istringstream side(FileText(DamagedBestGamesPath(path)));
    std::size_t sideLines = 0;
    for (std::string line; std::getline(side, line);)
        ++sideLines;
    EXPECT_EQ(sideLines, bad);
}

TEST_F(BestGamesOnDisk, SideFileThatCannotBeWrittenLeavesTheFileAsItWas)
{
    const std::string text = "plenko-best-games 1\nbroken\n";
    WriteFileText(path, text);
    // A folder in the side file's place makes it impossible to write. The damaged lines have to be
    // stored there before the main file is rewritten; in the opposite order "broken" would be lost
    // here.
    std::filesystem::create_directory(DamagedBestGamesPath(path));
    const TBestGamesFile file = LoadBestGames(path);
    EXPECT_NE(file.ReadOnlyBecause, "");
    EXPECT_EQ(FileText(path), text);
}

TEST_F(BestGamesOnDisk, SaveReplacesTheFileAtomically)
{
    TBestGamesFile file;
    file.Table.Enter(Wide, Game("Ann", 120, 3, Noon));
    SaveBestGames(path, file);
    EXPECT_EQ(FileText(path), file.Table.Text());
    file.Table.Enter(Wide, Game("Bo", 130, 3, Noon));
    SaveBestGames(path, file);
    EXPECT_EQ(LoadBestGames(path).Table, file.Table);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{BestGamesFileName}) << "no temporary file left";
}

// Two windows on one folder, their writes interleaved: each save merges into
// what the other wrote. Guards the last-writer-wins table, in which the first
// window's best game and statistics vanished.
TEST_F(BestGamesOnDisk, TwoWindowsInterleavedLoseNothing)
{
    TBestGamesFile before;
    before.Table.Count(Wide, 50, 2, true);
    before.Table.Enter(Wide, Game("Old", 50, 2, Noon - 100));
    SaveBestGames(path, before);

    // Both windows start from the same saved state, and neither learns of the other's games until
    // it saves. The second save must therefore read the file again and not trust what it loaded.
    TBestGamesFile first = LoadBestGames(path), second = LoadBestGames(path);
    first.Table.Count(Wide, 400, 9, true);
    first.Table.Enter(Wide, Game("Ann", 400, 9, Noon));
    second.Table.Count(Wide, 100, 3, false);
    second.Table.Enter(Wide, Game("Bo", 100, 3, Noon + 1));
    SaveBestGames(path, first);
    SaveBestGames(path, second);
    // The first window plays on after the second saved: it counts only what
    // it added since its own save.
    first.Table.Count(Wide, 100, 3, true);
    first.Table.Enter(Wide, Game("Ann", 100, 3, Noon + 1));
    SaveBestGames(path, first);

    TBestGames expected;
    // The totals cover the games of 50, 400, 100 and 100 points. If the first window added
    // everything since its start again at its second save, its 400 would count twice and give 5
    // played and a sum of 1050.
    expected.Categories[Wide].Stats = {.Played = 4, .Finished = 3, .Rows = 17, .ScoreSum = 650, .Best = 400};
    // Bo and the second Ann are equal in score, rows and date. Bo was on disk first, so Ann goes
    // behind.
    expected.Categories[Wide].Games = {Game("Ann", 400, 9, Noon), Game("Bo", 100, 3, Noon + 1),
                                       Game("Ann", 100, 3, Noon + 1), Game("Old", 50, 2, Noon - 100)};
    EXPECT_EQ(LoadBestGames(path).Table, expected);
    EXPECT_EQ(first.Table, expected) << "a save shows the window what the other wrote";
    EXPECT_FALSE(first.Unsaved());
}

// Tables of what is on disk, what this run read, and what it has now.
TEST(MergeBestGames, AddsWhatThisRunAddedToWhatIsOnDisk)
{
    // Ten games in steps of ten: tenFrom(10) holds 10 to 100 points and tenFrom(100) holds 100 to
    // 190. Ann's 95 takes second place in the first and falls short of the tenth in the second.
    const auto tenFrom = [](int lowest) {
        TBestGames table;
        for (int k = 0; k < BestGamesPerCategory; ++k)
            table.Enter(Wide, Game("d" + std::to_string(k), lowest + 10 * k, 1, Noon));
        return table;
    };
    // The table is taken by value, so a case can extend a copy without changing the table it came
    // from.
    const auto with = [](TBestGames table, const TBestGame &game) {
        table.Enter(Wide, game);
        return table;
    };
    struct TCase {
        const char *what;
        TBestGames onDisk, readBefore, mine;
        std::vector<TBestGame> expected;
    };
    const TBestGame ann = Game("Ann", 95, 1, Noon);
    // What this run added is the difference between its table and what it read before. An equal
    // game on disk is therefore a second game when nothing was read, but the same game when it was
    // already in the table read.
    std::vector<TCase> cases = {
        {"an equal game entered by each window is two games", with({}, ann), {}, with({}, ann), {ann, ann}},
        {"among ten on disk, this run's game takes its rank and the lowest goes", tenFrom(10), {}, with({}, ann),
         {}},
        {"a game the other window's ten push out stays out", tenFrom(100), {}, with({}, ann), {}},
        {"a game this run read is not entered again", with({}, ann), with({}, ann), with({}, ann), {ann}},
    };
    // These two lists are filled in afterwards, since they are easier to compute than to spell
    // out. The indices follow the order of the cases above.
    cases[1].expected = with(tenFrom(10), ann).Categories[Wide].Games;
    cases[2].expected = tenFrom(100).Categories[Wide].Games;
    for (const TCase &c : cases)
        EXPECT_EQ(MergeBestGames(c.onDisk, c.readBefore, c.mine).Categories[Wide].Games, c.expected) << c.what;
}

TEST(MergeBestGames, StatisticsAddTheCountsThisRunGrewByAndKeepTheHigherBest)
{
    TBestGames onDisk, readBefore, mine;
    onDisk.Categories[Wide].Stats = {.Played = 10, .Finished = 8, .Rows = 100, .ScoreSum = 5000, .Best = 900};
    readBefore.Categories[Wide].Stats = {.Played = 4, .Finished = 4, .Rows = 40, .ScoreSum = 2000, .Best = 700};
    mine = readBefore;
    // This run grew by 2 played, 1 finished, 9 rows and 1100 points, and these are added to the
    // counts on disk, where another program had gone on since the read. The best score is not a
    // sum: 800 beats what this run had read but not the 900 on disk.
    mine.Count(Wide, 800, 7, false);
    mine.Count(Wide, 300, 2, true);
    const TGameStats merged = MergeBestGames(onDisk, readBefore, mine).Categories.at(Wide).Stats;
    EXPECT_EQ(merged, (TGameStats{.Played = 12, .Finished = 9, .Rows = 109, .ScoreSum = 6100, .Best = 900}));
}

// A save that fails (a full disk) keeps this run's games, and the next save
// writes them. Guards the best game that was shown and lost at the next start.
TEST_F(BestGamesOnDisk, FailedSaveKeepsWhatItCouldNotWriteForTheNext)
{
    TBestGamesFile file = LoadBestGames(path);
    // Something else under the name for a moment: the save cannot read it.
    std::filesystem::create_directory(path);
    file.Table.Count(Wide, 120, 3, true);
    file.Table.Enter(Wide, Game("Ann", 120, 3, Noon));
    const TBestGames played = file.Table;
    EXPECT_THROW(SaveBestGames(path, file), EInOutError);
    // The failed save must leave both the table and the knowledge of what is unsaved. If it took
    // the games as written, the next save would find nothing new to add.
    EXPECT_EQ(file.Table, played);
    EXPECT_TRUE(file.Unsaved());
    std::filesystem::remove(path);
    SaveBestGames(path, file);
    EXPECT_EQ(LoadBestGames(path).Table, played);
    EXPECT_FALSE(file.Unsaved());
}

// Two programs saving at the same moment, many times over: the lock beside the
// file lets one read, merge and replace at a time, so no count is lost.
TEST_F(BestGamesOnDisk, SimultaneousSavesOfTwoProgramsLoseNoCount)
{
    // The children make 40 saves each. If both read the same count before either wrote, one of the
    // two additions would vanish and the total would fall short of 80.
    constexpr int Saves = 40;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            TBestGamesFile file = LoadBestGames(path);
            for (int k = 0; k < Saves; ++k) {
                file.Table.Count(Wide, 1, 1, true);
                // An exception must not leave the child, or it would unwind into the copied test
                // framework. The child ends with _exit on both paths, so it neither goes on with
                // the remaining tests nor runs the destructor of the shared folder. Status 2 tells
                // the parent that a save failed.
                try {
                    SaveBestGames(path, file);
                } catch (...) {
                    ::_exit(2);
                }
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    // Both children have to finish before the file is read, and the status check separates a crash
    // or a failed save from a count that was lost.
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(LoadBestGames(path).Table.Categories[Wide].Stats.Played, 2 * Saves);
}
