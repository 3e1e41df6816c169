// The replays' file: records read back as written, damaged lines set aside
// and the rest kept, the limit on what is kept, a later version left alone.

#include "LineFileChecks.h"
#include "TempFolder.h"
#include "UCore.h"
#include "UIntFile.h"
#include "UReplayFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The settings and seed passed in decide the code's text, so two calls with the same arguments
// spell the same code; the tests rely on this to rebuild the expected text of a record.
TGameCode SomeCode(bool limited, std::uint64_t seed)
{
    TGameCode code;
    code.Settings.SetLimited(limited);
    code.Settings.SetNextCount(3);
    code.Seed = seed;
    return code;
}

// Builds a record that starts from a code. The turns are written as letters with their steps, a
// step of 0 being left out, so the line holds "F3R2" near the start of its turns and ends in
// "TDF12". The damaged-line cases search for these very pieces, so a change to the numbers here
// must be carried over to them.
TReplayRecord CodeRecord(std::int64_t date, int score, bool best = false)
{
    TReplayRecord record;
    record.Date = date;
    record.Score = score;
    record.Rows = score / 100;
    record.Figures = 12;
    record.Best = best;
    // The date goes into the seed, so records of different dates have different codes. The sum is
    // made in 64 bits: for 1798000000 it is 5033774464, which would not fit in 32.
    record.Replay.Start = SomeCode(true, 0xC0DE0000u + static_cast<std::uint64_t>(date));
    record.Replay.Turns = {{TTurnKind::Fall, 3}, {TTurnKind::Right, 2}, {TTurnKind::Left, 4},
                           {TTurnKind::Turn, 0}, {TTurnKind::Drop, 0}, {TTurnKind::Fall, 12}};
    return record;
}

// Builds a record that starts from a position instead of a code. One drop is played first, so that
// the saved words are those of a game already under way.
TReplayRecord LoadedRecord()
{
    TReplayRecord record;
    record.Date = 1798900000;
    record.Score = 400;
    record.Rows = 2;
    record.Figures = 30;
    const std::unique_ptr<TCore> game = TCore::Create(SomeCode(false, 5).Settings.Settings(), TChance(5));
    game->Play({TTurnKind::Drop, 0});
    // The seed is the largest 64-bit value, not the 5 the game was played with: it checks that the
    // file holds the whole range, and the out-of-range case below needs just this number.
    record.Replay.Start = TLoadedStart{SavedGameWords(*game), 0xFFFFFFFFFFFFFFFFull};
    // Steps no click gives are kept as they were: the engine plays any.
    record.Replay.Turns = {{TTurnKind::Drop, 0}, {TTurnKind::Fall, -2}, {TTurnKind::Turn, 7}};
    return record;
}

TEST(ReplayFile, RecordsReadBackAsWritten)
{
    const std::vector<TReplayRecord> written{CodeRecord(1798000000, 0), LoadedRecord(),
                                             CodeRecord(1798000500, 1600, true), [] {
                                                 // A replay without turns leaves its last field
                                                 // empty, and must still read back as a record.
                                                 TReplayRecord none = CodeRecord(1798000600, 0);
                                                 none.Replay.Turns.clear();
                                                 return none;
                                             }()};
    const std::string text = ReplaysText(written);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "plenko-replays 1\n");
    const TReplaysRead read = ReadReplays(text);
    EXPECT_TRUE(read.Damaged.empty());
    EXPECT_FALSE(read.Newer);
    // Writing the read records again and comparing the texts covers the fields that are not
    // compared one by one below, such as score and figures.
    EXPECT_EQ(ReplaysText(read.Replays), text);
    ASSERT_EQ(read.Replays.size(), written.size());
    for (std::size_t k = 0; k < written.size(); ++k) {
        EXPECT_EQ(read.Replays[k].Replay.Turns, written[k].Replay.Turns) << k;
        EXPECT_EQ(read.Replays[k].Best, written[k].Best) << k;
        EXPECT_EQ(read.Replays[k].Replay.Start.index(), written[k].Replay.Start.index()) << k;
    }
    // The index check above does not stop the test, and std::get throws if the record came back as
    // the other kind of start.
    const auto &loaded = std::get<TLoadedStart>(read.Replays[1].Replay.Start);
    EXPECT_EQ(loaded.Seed, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(loaded.Words, std::get<TLoadedStart>(written[1].Replay.Start).Words);
}

// A game continued from a replay says where it came from, which the first
// version of the file cannot hold: only a file with such a game is written as
// the second, so that a program of the first keeps the others' replays.
TEST(ReplayFile, AContinuedGameKeepsWhereItCameFromInTheSecondVersion)
{
    // The two records cross the kinds: a game from a loaded position that came from a code, and a
    // game from a code that came from a loaded position.
    TReplayRecord continued = LoadedRecord();
    continued.Replay.From = TReplayOrigin{SomeCode(true, 77), 9};
    TReplayRecord fromLoaded = CodeRecord(1798000700, 300);
    fromLoaded.Replay.From = TReplayOrigin{LoadedRecord().Replay.Start, 0};
    const std::vector<TReplayRecord> written{CodeRecord(1798000000, 100), continued, fromLoaded};
    const std::string text = ReplaysText(written);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "plenko-replays 2\n");
    const std::string line = ReplayLine(continued);
    // The origin is the last field of the line, after the turns: the turn it was left at, then the
    // start spelled as in a record.
    EXPECT_EQ(line.substr(line.rfind('\t')), "\tfrom 9 code " + GameCodeText(SomeCode(true, 77)) + "\n");
    const TReplaysRead read = ReadReplays(text);
    EXPECT_TRUE(read.Damaged.empty());
    EXPECT_FALSE(read.Newer);
    EXPECT_EQ(ReplaysText(read.Replays), text);
    ASSERT_EQ(read.Replays.size(), written.size());
    EXPECT_FALSE(read.Replays[0].Replay.From.has_value());
    for (std::size_t k = 1; k < written.size(); ++k) {
        ASSERT_TRUE(read.Replays[k].Replay.From.has_value()) << k;
        EXPECT_EQ(read.Replays[k].Replay.From->Turn, written[k].Replay.From->Turn) << k;
        EXPECT_EQ(ReplayStartText(read.Replays[k].Replay.From->Start), ReplayStartText(written[k].Replay.From->Start))
            << k;
    }
    // Once it is gone (trimmed away), the file is of the first version again.
    EXPECT_EQ(ReplaysText({written[0]}).substr(0, 17), "plenko-replays 1\n");
}

TEST(ReplayFile, DamagedLinesAreSetAsideAndTheRestLoads)
{
    const std::string good = ReplayLine(CodeRecord(1798000000, 100));
    const std::string goodLine = good.substr(0, good.size() - 1);
    // Returns a copy of the good line with the first match of `from` replaced. If the text is not
    // found, replace throws, so a case that no longer fits the record fails instead of testing an
    // unchanged line.
    const auto with = [&](const std::string &from, const std::string &to) {
        std::string line = goodLine;
        line.replace(line.find(from), from.size(), to);
        return line;
    };
    std::string loadedLine = ReplayLine(LoadedRecord());
    loadedLine.pop_back();
    // Must be the same seed as CodeRecord gives for this date, or the cases that search for the
    // code would not find it.
    const std::string code = GameCodeText(SomeCode(true, 0xC0DE0000ull + 1798000000ull));
    std::string mistyped = code;
    // The first character changes whatever it was: '2' becomes '3', and another one becomes '2'.
    mistyped[0] = mistyped[0] == '2' ? '3' : '2';
    std::string lowerCode = code;
    for (char &c : lowerCode)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const struct {
        const char *What;
        std::string Line;
    } cases[] = {
        {"another record word", with("replay\t", "replays\t")},
        {"a field missing", goodLine.substr(0, goodLine.rfind('\t'))},
        {"a field too many", goodLine + "\tmore"},
        {"where it came from without its start", goodLine + "\tfrom 3"},
        {"where it came from with a turn spelled another way", goodLine + "\tfrom 03 code " + code},
        {"where it came from with a start that does not read", goodLine + "\tfrom 3 code " + mistyped},
        {"a date that is none", with("2026-12-", "2026-13-")},
        {"a negative score", with(" 100 1 ", " -100 1 ")},
        {"a score with a leading zero", with(" 100 1 ", " 0100 1 ")},
        {"a best flag of 2", with(" 12 0\t", " 12 2\t")},
        {"a code that fails its check", with(code, mistyped)},
        {"a code spelled another way", with(code, lowerCode)},
        {"another start word", with("\tcode ", "\tcodes ")},
        {"a turn of an unknown kind", with("F3R2", "X3R2")},
        {"a step with a leading zero", with("F3R2", "F03R2")},
        {"a step of 0 written out", with("TD", "T0D")},
        {"a step too large for a turn", with("F12", "F99999999999")},
        {"two spaces", with(" 100 1 ", " 100  1 ")},
        {"a loaded start whose words are no game", [&] {
             std::string line = loadedLine;
             // The 8 skips "\tloaded ", so the search finds the space that ends the seed. The
             // replacement then runs to the next space, which swaps the first saved word for 42
             // and leaves the rest.
             const std::size_t seedEnd = line.find(' ', line.find("\tloaded ") + 8);
             line.replace(seedEnd, line.find(' ', seedEnd + 1) - seedEnd, " 42");
             return line;
         }()},
        {"a loaded start cut short", loadedLine.substr(0, loadedLine.find("\tloaded ") + 40) +
                                         loadedLine.substr(loadedLine.rfind('\t'))},
        {"a loaded seed out of range", [&] {
             std::string line = loadedLine;
             // One above the largest 64-bit value, with the same 20 digits, so only a check of the
             // range can refuse it.
             line.replace(line.find("18446744073709551615"), 20, "18446744073709551616");
             return line;
         }()},
    };
    for (const auto &c : cases) {
        // The bad line stands between two good ones, so a count of 2 shows that reading went on
        // after it, and also that two equal records are both kept.
        const std::string text = "plenko-replays 1\n" + good + c.Line + "\n" + good;
        const TReplaysRead read = ReadReplays(text);
        EXPECT_EQ(read.Damaged, std::vector<std::string>{c.Line}) << c.What;
        EXPECT_EQ(read.Replays.size(), 2U) << c.What;
    }
    // Cut off inside its last line: the line is not taken for a shorter replay.
    const TReplaysRead cut = ReadReplays("plenko-replays 1\n" + good + goodLine.substr(0, goodLine.size() - 3));
    EXPECT_EQ(cut.Replays.size(), 1U);
    EXPECT_EQ(cut.Damaged.size(), 1U);
}

TEST(ReplayFile, KeepsEveryBestGameAndTheLastFifty)
{
    std::vector<TReplayRecord> replays;
    // Dates 20 to 69 are the last fifty. Of the best games, 3 and 19 lie before them and are kept
    // as extras, 19 just outside the edge, while 60 is already among the fifty and must not appear
    // twice: 52 in all, in their old order.
    for (int k = 0; k < 70; ++k)
        replays.push_back(CodeRecord(1798000000 + k, 100 * k, k == 3 || k == 19 || k == 60));
    TrimReplays(replays);
    std::vector<std::int64_t> dates;
    for (const TReplayRecord &record : replays)
        dates.push_back(record.Date - 1798000000);
    std::vector<std::int64_t> expected{3, 19};
    for (int k = 20; k < 70; ++k)
        expected.push_back(k);
    EXPECT_EQ(dates, expected);
}

class ReplaysOnDisk : public testing::Test {
protected:
    TTempFolder folder;
    // Built from `folder`, so it has to stay declared after it.
    const std::string path = folder.File(ReplaysFileName);
    // Describes the replays' file to the checks shared through LineFileChecks.h. The values are
    // given by position, and the functions hold `this`, so the result must not outlive the test.
    TLineFile<TReplaysFile> File() const
    {
        return {path,
                DamagedReplaysPath(path),
                "plenko-replays",
                ReplaysVersion,
                ReplayLine(CodeRecord(1798000000, 100)),
                1,
                [this] { return LoadReplays(path); },
                [](const TReplaysFile &file) { return file.Replays.size(); },
                [this] { return AddReplay(path, CodeRecord(1798000001, 200)); }};
    }
};

// Regression guard for best games' replays kept for ever: a replay marked as
// a best game's stayed so once its game dropped out of the ten, and the file
// grew by every game that was ever among the best. The game's end asks of
// each earlier best replay whether its game is still in the tables.
TEST_F(ReplaysOnDisk, ABestGamesReplayGoesOnceItsGameLeavesTheTen)
{
    std::vector<TReplayRecord> replays{CodeRecord(1797000000, 900, true), CodeRecord(1797000001, 800, true)};
    for (std::size_t k = 0; k < ReplaysOfLastGames; ++k)
        replays.push_back(CodeRecord(1798000000 + static_cast<std::int64_t>(k), 100));
    WriteFileText(path, ReplaysText(replays));
    std::vector<std::int64_t> asked;
    // Stands in for the look into the tables: it notes which replays were asked of, and says that
    // only the first game is still there.
    const auto stillBest = [&asked](const TReplayRecord &earlier) {
        asked.push_back(earlier.Date);
        return earlier.Date == 1797000000;
    };
    ASSERT_EQ(AddReplay(path, CodeRecord(1799000000, 0), stillBest), 0);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{1797000000, 1797000001})) << "only the best games' replays are asked of";
    const TReplaysFile file = LoadReplays(path);
    ASSERT_EQ(file.Replays.size(), ReplaysOfLastGames + 1);
    EXPECT_EQ(file.Replays[0].Date, 1797000000) << "the game still among the best keeps its replay";
    EXPECT_TRUE(file.Replays[0].Best);
    // The replay that lost its mark counts as an ordinary one and is too old for the last fifty.
    // The new record also pushes out 1798000000, so the fifty begin at 1798000001.
    EXPECT_EQ(file.Replays[1].Date, 1798000001) << "the one that left the ten is no longer kept";
    EXPECT_EQ(file.Replays.back().Date, 1799000000);
}

TEST_F(ReplaysOnDisk, AddingKeepsTheLimitAndWritesTheFileWhole)
{
    EXPECT_TRUE(LoadReplays(path).Replays.empty()) << "no file yet";
    // Only the first of the 55 is a best game. The last fifty are 5 to 54, and with that one 51
    // remain; since each call trims, the limit holds across separate loads and writes.
    for (int k = 0; k < 55; ++k)
        ASSERT_EQ(AddReplay(path, CodeRecord(1798000000 + k, 100, k == 0)), 0);
    const TReplaysFile file = LoadReplays(path);
    EXPECT_EQ(file.ReadOnlyBecause, "");
    ASSERT_EQ(file.Replays.size(), 51U);
    EXPECT_TRUE(file.Replays.front().Best);
    EXPECT_EQ(file.Replays[1].Date, 1798000005);
    EXPECT_EQ(file.Replays.back().Date, 1798000054);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{ReplaysFileName}) << "no temporary file left";
}

// The steps of this check and the next are shared; File() supplies what is particular to replays.
TEST_F(ReplaysOnDisk, DamagedLinesMoveToTheSideFileAndAreCounted) { ExpectDamagedLinesMoveToTheSideFile(File()); }

TEST_F(ReplaysOnDisk, AFileOfALaterVersionIsReadAndNeverWritten) { ExpectALaterVersionIsReadAndNeverWritten(File()); }

} // namespace
