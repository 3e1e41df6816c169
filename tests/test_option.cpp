/*
 * Checks how the game's options are clamped, handed to a new game and stored as a block of 21
 * words. The setters bound speed and level by the board size in force at the time of the call, so
 * many tests depend on setting width and height in a certain order. The block tests go through
 * three helpers: BlockBytes turns words into bytes, LoadBlock reads them as saved options, and
 * SavedWords writes options and splits the result into words again. Tests of single words start
 * from a copy of BaseBlock and change only the positions they are about.
 */
#include "CaseName.h"
#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

// Keeps the order of the words, so an index in the vector is also the position in the stored
// block.
std::string BlockBytes(const std::vector<std::int32_t> &words)
{
    TBytes bytes;
    for (std::int32_t w : words)
        bytes.Put(w);
    return bytes.bytes;
}

// Runs the real writer into memory and cuts its output into words of four bytes, to be compared
// with a literal list.
std::vector<std::int32_t> SavedWords(const TSavedOptions &block)
{
    std::ostringstream out(std::ios::binary);
    TIntWriter writer(out);
    WriteOptionsBlock(writer, block);
    const std::string bytes = out.str();
    std::vector<std::int32_t> words;
    for (std::size_t offset = 0; offset + 4 <= bytes.size(); offset += 4)
        words.push_back(WordAt(bytes, offset));
    // The loop above drops an incomplete word at the end, so leftover bytes would go unnoticed
    // without this check.
    EXPECT_EQ(bytes.size() % 4, 0u);
    return words;
}

// Lets the reader's exceptions through, which the damage test relies on.
TSavedOptions LoadBlock(const std::vector<std::int32_t> &words)
{
    std::istringstream in(BlockBytes(words), std::ios::binary);
    TIntReader reader(in);
    return ReadOptionsBlock(reader);
}

// A valid block in file order: first-start options with a few counters running.
const std::vector<std::int32_t> BaseBlock{12, 22, 8, 0, 500, 3, 0, 0, 0, 1, 0, 1, 10, 7, 5, 5, 4, 8, 4, 0, 8};

// The board size is part of the case because it decides some bounds. Going by the rows, the top
// speed is the width less 4 and the top level the height less 8: width 9 turns a written speed of
// 6 into 5, and height 10 turns level 3 into 2.
struct TClampCase : TNamedCase {
    int Width;
    int Height;
    // Plain function pointers let one test body serve every setter in the table.
    void (*Set)(TMenuOptions &, int);
    int (*Get)(const TMenuOptions &);
    int Written;
    int Expected;
};

class OptionSetterClamps : public testing::TestWithParam<TClampCase> {};

TEST_P(OptionSetterClamps, StoresTheClampedValue)
{
    const TClampCase &c = GetParam();
    TMenuOptions options;
    // The size goes in before the tested setter runs, since speed and level are clamped against
    // it. The width and height rows then simply overwrite their own value.
    options.SetWidth(c.Width);
    options.SetHeight(c.Height);
    c.Set(options, c.Written);
    EXPECT_EQ(c.Get(options), c.Expected);
}

// Expands to two initializers, the Set and Get of a case. The unary plus turns each captureless
// lambda into a function pointer, and the cast gives all getters the one return type the field
// needs.
#define SETTER(Prop) +[](TMenuOptions &o, int v) { o.Set##Prop(v); }, +[](const TMenuOptions &o) { return static_cast<int>(o.Prop()); }

INSTANTIATE_TEST_SUITE_P(
    EverySetter, OptionSetterClamps,
    testing::Values(
        TClampCase{"WidthBelow", 12, 22, SETTER(Width), 7, 8}, TClampCase{"WidthLowest", 12, 22, SETTER(Width), 8, 8},
        TClampCase{"WidthHighest", 12, 22, SETTER(Width), 12, 12},
        TClampCase{"WidthAbove", 12, 22, SETTER(Width), 13, 12},
        TClampCase{"WidthNegative", 12, 22, SETTER(Width), -5, 8},
        TClampCase{"HeightBelow", 12, 22, SETTER(Height), 7, 8},
        TClampCase{"HeightInside", 12, 22, SETTER(Height), 15, 15},
        TClampCase{"HeightAbove", 12, 22, SETTER(Height), 23, 22},
        TClampCase{"SpeedNegative", 12, 22, SETTER(Speed), -1, 0},
        TClampCase{"SpeedTopOfWide", 12, 22, SETTER(Speed), 8, 8},
        TClampCase{"SpeedAboveWide", 12, 22, SETTER(Speed), 9, 8},
        TClampCase{"SpeedAboveNarrow", 9, 22, SETTER(Speed), 6, 5},
        TClampCase{"LevelNegative", 12, 22, SETTER(Level), -1, 0},
        TClampCase{"LevelTopOfTall", 12, 22, SETTER(Level), 14, 14},
        TClampCase{"LevelAboveTall", 12, 22, SETTER(Level), 15, 14},
        TClampCase{"LevelOnLowestBoard", 12, 8, SETTER(Level), 3, 0},
        TClampCase{"LevelAboveShortBoard", 12, 10, SETTER(Level), 3, 2},
        TClampCase{"FigureLimitBelow", 12, 22, SETTER(FigureLimit), 9, 10},
        TClampCase{"FigureLimitNegative", 12, 22, SETTER(FigureLimit), -3, 10},
        TClampCase{"FigureLimitHighest", 12, 22, SETTER(FigureLimit), 9990, 9990},
        TClampCase{"FigureLimitAbove", 12, 22, SETTER(FigureLimit), 10000, 9990},
        TClampCase{"SkillNegative", 12, 22, SETTER(Skill), -1, 0},
        TClampCase{"SkillHighest", 12, 22, SETTER(Skill), 7, 7},
        TClampCase{"SkillAbove", 12, 22, SETTER(Skill), 8, 7},
        TClampCase{"NextCountBelow", 12, 22, SETTER(NextCount), 0, 1},
        TClampCase{"NextCountHighest", 12, 22, SETTER(NextCount), 4, 4},
        TClampCase{"NextCountAbove", 12, 22, SETTER(NextCount), 5, 4},
        TClampCase{"RecordLinesNegative", 12, 22, SETTER(RecordLines), -1, 0},
        TClampCase{"RecordScoreNegative", 12, 22, SETTER(RecordScore), -1, 0},
        TClampCase{"RecordScoreLarge", 12, 22, SETTER(RecordScore), 99999, 99999}),
    CaseName);

#undef SETTER

// Follows the speed from the setter into the new game's counter. At the default width of 12, 100
// is stored as 8, and the game must start with that stored value, not the written one.
TEST(OptionSetters, NewGamePutsTheChosenSpeedInForce)
{
    TOption options;
    options.SetSpeed(6);
    EXPECT_EQ(TCore::Create(options.Settings(), TChance(1))->Counters().SpeedInForce, 6);
    options.SetSpeed(100);
    EXPECT_EQ(options.Speed(), 8);
    EXPECT_EQ(TCore::Create(options.Settings(), TChance(1))->Counters().SpeedInForce, 8);
}

// Pins the defaults that other tests build on, among them the 12 by 22 board and speed 8.
TEST(OptionConstruction, FirstStartOffersLargestBoardTopSpeedAndTenFigures)
{
    const TOption options;
    EXPECT_EQ(SettingsDump(options.Settings()),
              (TRows{"Level=0", "Speed=8", "RotateLeft=0", "FigureLimit=10", "Invisible=0", "Limited=1",
                     "LevelChange=0", "Skill=0", "NextCount=1", "Width=12", "Height=22"}));
}

TEST(OptionConstruction, FreshGameTakesTheSettingsAndStartsItsCounters)
{
    TOption source;
    source.SetWidth(9);
    source.SetHeight(12);
    source.SetSpeed(5);
    source.SetLevel(2);
    source.SetRotateLeft(true);
    source.SetInvisible(true);
    source.SetLevelChange(true);
    source.SetLimited(false);
    source.SetSkill(3);
    source.SetNextCount(4);
    source.SetFigureLimit(50);
    const auto running = TCore::Create(source.Settings(), TChance(3));
    // These counters all differ from those of a new game, so anything carried over by mistake
    // would show in the dump below.
    TGameParts::Counters(*running) = {.Score = 500, .Rows = 4, .FiguresUsed = 7, .SpeedInForce = 3};

    // Only the settings of a game in play carry over; the first figure has entered.
    const auto fresh = TCore::Create(running->Settings(), TChance(3));
    // SpeedInForce is 5, the chosen Speed, although the running game had reached 3.
    EXPECT_EQ(OptionDump(fresh->Settings(), fresh->Counters()),
              (TRows{"SpeedInForce=5", "Level=2", "Speed=5", "RotateLeft=1", "FigureLimit=50", "Invisible=1",
                     "Limited=0", "LevelChange=1", "Skill=3", "NextCount=4", "Width=9", "Height=12",
                     "FiguresUsed=1", "Rows=0", "Score=0"}));

    // Regression: copying the options once reset the counters while assigning
    // them copied them, so a copied game could lose its score.
    const TCore copied(*running);
    // Begins as a different game, so the assignment must really replace the settings and counters
    // and cannot pass by already being equal.
    TCore assigned(*fresh);
    assigned = *running;
    EXPECT_EQ(OptionDump(copied.Settings(), copied.Counters()), OptionDump(running->Settings(), running->Counters()));
    EXPECT_EQ(OptionDump(assigned.Settings(), assigned.Counters()),
              OptionDump(running->Settings(), running->Counters()));
}

TEST(OptionConstruction, FreshGameTakesBoardSizeBeforeTheValuesItBounds)
{
    // Narrowing or shortening the board does not re-clamp the source, so the
    // fresh game only gets valid values if Width and Height are in place first.
    TOption source;
    // Speed 8 and level 14 are accepted here because the board is still 12 by 22. Setting the
    // smaller size first would clamp them at once and leave nothing to test.
    source.SetSpeed(8);
    source.SetLevel(14);
    source.SetWidth(8);
    source.SetHeight(8);
    // Confirms that the source really holds values too high for its board. Without that the checks
    // below would prove nothing, hence ASSERT.
    ASSERT_EQ(source.Speed(), 8);
    ASSERT_EQ(source.Level(), 14);

    // Construction from settings has to clamp again: width 8 allows speed 8 - 4 = 4, and height 8
    // allows level 8 - 8 = 0. The game made from the same source must agree.
    const TOption fresh(source.Settings());
    EXPECT_EQ(fresh.Speed(), 4);
    EXPECT_EQ(fresh.Level(), 0);
    const auto game = TCore::Create(source.Settings(), TChance(1));
    EXPECT_EQ(game->Settings(), fresh.Settings());
    EXPECT_EQ(game->Counters().SpeedInForce, 4);
}

TEST(OptionBlockLoading, OtherFigureKindsOrBoxAreDamage)
{
    // Positions count from 0 and the trace from 1. BaseBlock holds 7, 5 and 5 at positions 13 to
    // 15, and other values there must be refused, not clamped.
    for (const auto &[word, value] : {std::pair{13, 9}, std::pair{13, 6}, std::pair{14, 7}, std::pair{15, 3}}) {
        SCOPED_TRACE("word " + std::to_string(word + 1) + " = " + std::to_string(value));
        std::vector<std::int32_t> words = BaseBlock;
        words[static_cast<std::size_t>(word)] = value;
        EXPECT_THROW(LoadBlock(words), EInvalidSave);
    }
    // The untouched block must load, so the exceptions above can only come from the changed word.
    EXPECT_NO_THROW(LoadBlock(BaseBlock));
}

// Changing the size alone leaves speed 8 and level 14 standing. Reclamp then brings them to 8 - 4
// = 4 and 10 - 8 = 2.
TEST(OptionReclamp, PullsSpeedAndLevelIntoTheNewBoard)
{
    TOption options;
    options.SetLevel(14);
    options.SetWidth(8);
    options.SetHeight(10);
    EXPECT_EQ(options.Speed(), 8);
    EXPECT_EQ(options.Level(), 14);

    options.Reclamp();
    EXPECT_EQ(options.Speed(), 4);
    EXPECT_EQ(options.Level(), 2);
}

// The counterpart: on the 12 by 22 board, speed 3 and level 5 are within bounds, so Reclamp must
// not touch them.
TEST(OptionReclamp, KeepsValuesTheBoardAllows)
{
    TOption options;
    options.SetSpeed(3);
    options.SetLevel(5);
    options.Reclamp();
    EXPECT_EQ(options.Speed(), 3);
    EXPECT_EQ(options.Level(), 5);
}

struct TBlockCase : TNamedCase {
    void (*Configure)(TOption &);
    TCounters Counters;
    TBoxCorner Corner; // the falling figure's box, which the block carries
    // The full block in file order. Score and rows are at positions 4 and 5, the figures used at
    // 16, the corner at 18 and 19, and the speed in force twice, at 17 and 20.
    std::vector<std::int32_t> Words;
};

class OptionBlock : public testing::TestWithParam<TBlockCase> {};

// Saving and loading are each compared with the same literal words. A plain round trip would miss
// a mistake that the writer and the reader share, such as two swapped words.
TEST_P(OptionBlock, SavesTwentyOneWordsAndLoadsThemBack)
{
    TOption options;
    GetParam().Configure(options);
    const TSavedOptions block{options.Settings(), GetParam().Counters, GetParam().Corner};
    EXPECT_EQ(SavedWords(block), GetParam().Words);

    const TSavedOptions loaded = LoadBlock(GetParam().Words);
    EXPECT_EQ(OptionDump(loaded.Settings, loaded.Counters), OptionDump(block.Settings, block.Counters));
    // Loaded as written, without clamping at 0: the first case has a corner of 2 and -1.
    EXPECT_EQ(loaded.Corner, GetParam().Corner);
}

INSTANTIATE_TEST_SUITE_P(
    RoundTrip, OptionBlock,
    testing::Values(
        TBlockCase{"LimitedGameTurningLeft",
                   [](TOption &o) {
                       // The size comes first so that the later setters clamp against the right
                       // board. Width 11 allows speeds up to 7 and height 20 levels up to 12, so 6
                       // and 3 are stored unchanged.
                       o.SetWidth(11);
                       o.SetHeight(20);
                       o.SetSpeed(6);
                       o.SetLevel(3);
                       o.SetRotateLeft(true);
                       o.SetLevelChange(false);
                       o.SetInvisible(true);
                       o.SetLimited(true);
                       o.SetSkill(2);
                       o.SetNextCount(3);
                       o.SetFigureLimit(44);
                   },
                   {.Score = 4500, .Rows = 17, .FiguresUsed = 9, .SpeedInForce = 4},
                   {2, -1},
                   {11, 20, 6, 3, 4500, 17, 1, 0, 1, 1, 2, 3, 44, 7, 5, 5, 9, 4, 2, -1, 4}},
        TBlockCase{"UnlimitedGameWithLevelChange",
                   [](TOption &o) {
                       // Here the level sits exactly on its bound: height 9 allows 9 - 8 = 1.
                       o.SetWidth(8);
                       o.SetHeight(9);
                       o.SetSpeed(2);
                       o.SetLevel(1);
                       o.SetRotateLeft(false);
                       o.SetLevelChange(true);
                       o.SetInvisible(false);
                       o.SetLimited(false);
                       o.SetSkill(7);
                       o.SetNextCount(4);
                       o.SetFigureLimit(9990);
                   },
                   {.Score = 12300, .Rows = 42, .FiguresUsed = 123, .SpeedInForce = 2},
                   {3, 5},
                   {8, 9, 2, 1, 12300, 42, 0, 1, 0, 0, 7, 4, 9990, 7, 5, 5, 123, 2, 3, 5, 2}}),
    CaseName);

// Word must be from 6 to 9, the four switches, because the test uses Word - 6 as an array index.
struct TSwitchWordCase {
    int Word; // 0-based position in the block
    std::int32_t Value;
    bool Expected;
};

// Any value other than 1 reads as false, including 2 and -1. The 257 case has 1 in its lowest
// byte, so a reader that looked at that byte alone would fail it.
TEST(OptionBlockLoading, SwitchIsSetOnlyByExactlyOne)
{
    const std::vector<TSwitchWordCase> cases{
        {6, 1, true},  {6, 2, false},  {6, -1, false}, {6, 0, false},  {7, 1, true},  {7, 2, false},
        {7, -1, false}, {8, 1, true},  {8, 2, false},  {8, -1, false}, {9, 1, true},  {9, 2, false},
        {9, -1, false}, {9, 0, false}, {9, 257, false},
    };
    for (const TSwitchWordCase &c : cases) {
        SCOPED_TRACE("word " + std::to_string(c.Word + 1) + " = " + std::to_string(c.Value));
        std::vector<std::int32_t> words = BaseBlock;
        words[static_cast<std::size_t>(c.Word)] = c.Value;
        const TGameSettings loaded = LoadBlock(words).Settings;
        // Listed in file order, so that position 6 lands on RotateLeft and position 9 on Limited.
        const bool switches[] = {loaded.RotateLeft, loaded.LevelChange, loaded.Invisible, loaded.Limited};
        EXPECT_EQ(switches[c.Word - 6], c.Expected);
    }
}

// Width and height are clamped to 12 and 22 before speed and level are bounded by them, which
// gives 12 - 4 = 8 and 22 - 8 = 14. Clamping against the raw 20 and 30 would have let speed 9
// through, and level 22.
TEST(OptionBlockLoading, OutOfRangeWordsPassTheSettersInFileOrder)
{
    std::vector<std::int32_t> words = BaseBlock;
    words[0] = 20;  // Width
    words[2] = 9;   // Speed
    words[1] = 30;  // Height
    words[3] = 30;  // Level
    words[4] = -5;  // Score
    words[5] = -5;  // Lines
    words[10] = 9;  // Skill
    words[11] = 9;  // NextCount
    words[12] = 5;  // FigureLimit
    words[16] = -1; // FiguresUsed
    words[17] = 2;  // CurrentSpeed, first copy
    words[20] = 99; // CurrentSpeed, second copy
    const TSavedOptions loaded = LoadBlock(words);
    EXPECT_EQ(loaded.Settings.Width, 12);
    EXPECT_EQ(loaded.Settings.Height, 22);
    EXPECT_EQ(loaded.Settings.Speed, 8);
    EXPECT_EQ(loaded.Settings.Level, 14);
    EXPECT_EQ(loaded.Counters.Score, 0);
    EXPECT_EQ(loaded.Counters.Rows, 0);
    EXPECT_EQ(loaded.Settings.Skill, 7);
    EXPECT_EQ(loaded.Settings.NextCount, 4);
    EXPECT_EQ(loaded.Settings.FigureLimit, 10);
    EXPECT_EQ(loaded.Counters.FiguresUsed, 0);
    // The second copy, 99, is clamped to 8. The first copy was 2, so this also shows which one was
    // used.
    EXPECT_EQ(loaded.Counters.SpeedInForce, 8);
}

// The counters a saved game holds are clamped as the game clamps them: never
// below 0, and the speed in force within the range of the stored width.
TEST(OptionBlockLoading, CountersAreClampedAsTheGameClampsThem)
{
    struct TCase {
        const char *Name;
        int Width;
        int Word;
        std::int32_t Written;
        // Picks the counter to compare. The lambdas below capture nothing, which is what lets them
        // convert to this pointer type.
        int (*Read)(const TCounters &);
        int Expected;
    };
    const auto speed = [](const TCounters &c) { return c.SpeedInForce; };
    const auto used = [](const TCounters &c) { return c.FiguresUsed; };
    const auto rows = [](const TCounters &c) { return c.Rows; };
    const auto score = [](const TCounters &c) { return c.Score; };
    const std::vector<TCase> cases{
        {"SpeedInForceNegative", 12, 20, -1, speed, 0},
        {"SpeedInForceInside", 12, 20, 3, speed, 3},
        {"SpeedInForceAboveWide", 12, 20, 9, speed, 8},
        {"SpeedInForceAboveNarrow", 8, 20, 5, speed, 4},
        {"FiguresUsedNegative", 12, 16, -1, used, 0},
        {"FiguresUsedLarge", 12, 16, 20000, used, 20000},
        {"RowsNegative", 12, 5, -1, rows, 0},
        {"ScoreNegative", 12, 4, -100, score, 0},
        {"ScoreLarge", 12, 4, 123456, score, 123456},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::int32_t> words = BaseBlock;
        // The width is written in every case because it bounds the speed in force: at width 8 a
        // stored 5 becomes 4, while at width 12 the bound is 8.
        words[0] = c.Width;
        words[static_cast<std::size_t>(c.Word)] = c.Written;
        EXPECT_EQ(c.Read(LoadBlock(words).Counters), c.Expected);
    }
}

// The chosen speed and the two copies of the current one are 6, 2 and 5, all within the bounds of
// width 12, so the result shows which word was read.
TEST(OptionBlockLoading, SecondCurrentSpeedWordWins)
{
    std::vector<std::int32_t> words = BaseBlock;
    words[2] = 6;
    words[17] = 2;
    words[20] = 5;
    const TSavedOptions loaded = LoadBlock(words);
    EXPECT_EQ(loaded.Settings.Speed, 6);
    EXPECT_EQ(loaded.Counters.SpeedInForce, 5);
}

// Speeds of 8 would pass at the default width of 12. The loaded width 9 must bring both the
// setting and the counter to 5, and height 10 must bring level 5 to 2.
TEST(OptionBlockLoading, BoundsComeFromTheLoadedBoardSize)
{
    std::vector<std::int32_t> words = BaseBlock;
    words[0] = 9;  // Width: speeds up to 5
    words[1] = 10; // Height: levels up to 2
    words[2] = 8;
    words[3] = 5;
    words[17] = 8;
    words[20] = 8;
    const TSavedOptions loaded = LoadBlock(words);
    EXPECT_EQ(loaded.Settings.Speed, 5);
    EXPECT_EQ(loaded.Counters.SpeedInForce, 5);
    EXPECT_EQ(loaded.Settings.Level, 2);
}

TEST(OptionBlockLoading, ShortBlockRaisesInOutError)
{
    const std::string whole = BlockBytes(BaseBlock);
    // Tries each shorter length, from an empty stream to one missing just its last byte, so the
    // cut also falls inside words.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        // Builds the stream here because LoadBlock takes whole words and cannot end in the middle
        // of one.
        std::istringstream in(whole.substr(0, length), std::ios::binary);
        TIntReader reader(in);
        EXPECT_THROW(ReadOptionsBlock(reader), EInOutError);
    }
}

} // namespace
