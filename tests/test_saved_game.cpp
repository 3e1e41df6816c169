/*
 * Checks that a game saved as little-endian 32-bit words loads back as the same game, and that the
 * layout of those words stays fixed. The tests typically force a core into a known state, turn it
 * into a byte string and then compare, patch, cut or reload that string. The string comes in two
 * forms: the whole file, which opens with a magic word, and the engine part without it, where the
 * same field sits four bytes earlier. The last group works on real files in temporary folders and
 * checks what a refused or failed save leaves behind.
 */
#include "CaseName.h"
#include "EngineFixtures.h"
#include "GameParts.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

using namespace fixtures;
namespace fs = std::filesystem;

namespace {

std::string ReadWholeFile(const std::string &path)
{
    // A file that cannot be opened gives an empty string here, so it shows up as a size difference
    // in the comparison.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares the sizes, then the shared prefix, and names the first differing word instead of
// printing both strings. When one string is a prefix of the other, the size check alone fails.
void ExpectSameBytes(const std::string &actual, const std::string &expected)
{
    EXPECT_EQ(actual.size(), expected.size());
    const std::size_t common = std::min(actual.size(), expected.size());
    const auto diff = std::mismatch(actual.begin(), actual.begin() + static_cast<std::ptrdiff_t>(common), expected.begin());
    if (diff.first != actual.begin() + static_cast<std::ptrdiff_t>(common)) {
        // Rounds down to the start of the word: a difference at byte 78 is reported as 78 / 4 * 4
        // = 76.
        const std::size_t offset = static_cast<std::size_t>(diff.first - actual.begin()) / 4 * 4;
        ADD_FAILURE() << "first difference in the word at byte offset " << offset << ": " << WordAt(actual, offset)
                      << " instead of " << WordAt(expected, offset);
    }
}

// What SaveGameFile writes for the game, read back from the file it wrote.
std::string SavedFileBytes(const TCore &core)
{
    TTempFolder folder;
    const std::string path = folder.File("my.sav");
    SaveGameFile(path, core);
    return ReadWholeFile(path);
}

// The head of a saved 12 by 22 game, word by word: the two marks, the option
// and counter words, the empty framed board, the falling figure's box as it
// is and turned once.
TBytes SavedHead(std::int32_t secondMark, std::initializer_list<std::int32_t> words, int kind)
{
    // Comes to 343 words: 2 marks, 21 option and counter words, 2 + 12 * 22 for the board and 2 +
    // 25 for each figure box. The caller appends the supply words. The twin is turned to the
    // right, so this head fits only games whose turn-left switch is clear.
    TBytes head;
    head.Put(111111111).Put(secondMark);
    head.Put(words);
    head.PutGrid(FramedRows(12, 22));
    head.PutGrid(KindShape(kind));
    head.PutGrid(TurnRows(KindShape(kind), false));
    return head;
}


// ---------------------------------------------------------------- layout

TEST(SavedGameLayout, LimitedFirstStartGameWordByWord)
{
    const auto core = TCore::Create(FirstStartSettings());
    const int kind = KindOf(core->Figure());
    ASSERT_GE(kind, 0);
    ASSERT_LT(kind, 7);

    // Among these words 12 and 22 are the board, 7, 5, 5 the number of figure kinds and the box
    // size, and 4 and EntryFigureY the box's column and row, with the speed in force, 8, on either
    // side of them.
    TBytes expected =
        SavedHead(22222, {12, 22, 8, 0, 0, 0, 0, 0, 0, 1, 0, 1, 10, 7, 5, 5, 1, 8, 4, EntryFigureY(kind), 8}, kind);
    const auto &sequence = LimitedSupply(*core).Sequence;
    ASSERT_EQ(sequence.size(), 10u);
    for (int k : sequence)
        expected.Put(k);

    const std::string bytes = SavedFileBytes(*core);
    // 343 words of head and 10 of sequence make 353 words, or 1412 bytes.
    EXPECT_EQ(bytes.size(), 1412u);
    // Spelled out as raw bytes, so the byte order is checked without the helper that built the
    // expected string: C7 6B 9F 06 is 111111111, lowest byte first, and CE 56 is 22222. The
    // explicit length is needed because the literal contains zero bytes, at which it would
    // otherwise end.
    EXPECT_EQ(bytes.substr(0, 16),
              std::string("\xC7\x6B\x9F\x06\xCE\x56\x00\x00\x0C\x00\x00\x00\x16\x00\x00\x00", 16));
    ExpectSameBytes(bytes, expected.bytes);
}

TEST(SavedGameLayout, UnlimitedGameWithOneCandidate)
{
    TOption window;
    window.SetLimited(false);
    const auto core = TCore::Create(window.Settings());
    // A fixed draw: with drawn kinds, a falling figure of kind 0 made LastKind
    // and Chosen the same word, and a writer that swapped them passed.
    constexpr int kind = 5;
    constexpr int candidate = 2;
    PlaceFigure(*core, KindShape(kind), 4, EntryFigureY(kind));
    // The supply is a view into the core, so what is assigned here is what gets saved. The three
    // words come out as 5, 0, 2, all different, so swapping two of them shows.
    auto supply = UnlimitedSupply(*core);
    supply.LastKind = kind; // the falling figure's kind
    supply.Chosen = 0;
    supply.Candidates[0] = candidate;

    TBytes expected =
        SavedHead(11111, {12, 22, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1, 10, 7, 5, 5, 1, 8, 4, EntryFigureY(kind), 8}, kind);
    expected.Put({kind, 0, candidate});

    const std::string bytes = SavedFileBytes(*core);
    EXPECT_EQ(bytes.size(), 1384u);
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x67\x2B\x00\x00", 4));
    ExpectSameBytes(bytes, expected.bytes);
}

TEST(SavedGameLayout, SpeedInForceIsStoredTwiceAlike)
{
    auto core = SmallGame(10, 10, 5);
    // Bytes 76 and 88 are words 19 and 22 of the file, just before and just after the figure's
    // column and row at 80 and 84.
    auto check = [&](const char *when, int expected) {
        SCOPED_TRACE(when);
        const std::string bytes = SavedGameBytes(*core);
        EXPECT_EQ(WordAt(bytes, 76), expected);
        EXPECT_EQ(WordAt(bytes, 88), expected);
    };
    check("new game", 5);
    TGameParts::Counters(*core).Score = 9900;
    PrepareRowsForBar(*core, 1, 1);
    TGameParts::Drop(*core);
    check("after the speed fell", 4);
    // Loading must bring back the 4 and not the 5 the game was set up with. Saving again shows
    // that both copies survive.
    const auto loaded = LoadSavedGame(SavedGameBytes(*core));
    ASSERT_EQ(loaded->Counters().SpeedInForce, 4);
    const std::string resaved = SavedGameBytes(*loaded);
    EXPECT_EQ(WordAt(resaved, 76), 4);
    EXPECT_EQ(WordAt(resaved, 88), 4);
}

TEST(SavedGameLayout, GrownSequenceIsSavedAndLoadedWhole)
{
    TOption window;
    SetBoardSize(window, 8, 10, 4);
    window.SetSkill(2);
    auto core = TCore::Create(window.Settings());
    // Refers to the core's own sequence, so the growth caused by the drop below is visible through
    // it without fetching the supply again.
    auto supply = LimitedSupply(*core);
    std::fill(supply.Sequence.begin(), supply.Sequence.end(), 4);
    PrepareRowsForBar(*core, 3, 3);
    TGameParts::Drop(*core);
    ASSERT_EQ(core->Settings().FigureLimit, 16);
    ASSERT_EQ(supply.Sequence.size(), 16u);
    TGameParts::Settle(*core);

    const std::string bytes = SavedGameBytes(*core);
    // 79 words do not depend on board or supply: 2 marks, 21 options and counters, 2 for the board
    // size and 27 for each of the two figure boxes. With 80 cells and 16 kinds that makes 175
    // words, or 700 bytes.
    ASSERT_EQ(bytes.size(), 4u * (79 + 8 * 10 + 16));
    // 100 bytes before the board cells, 320 of cells and 2 * 27 * 4 = 216 of figure boxes: the
    // sequence starts at byte 636.
    const std::size_t sequenceStart = 100 + 4 * 8 * 10 + 216;
    for (std::size_t p = 0; p < 16; ++p)
        EXPECT_EQ(WordAt(bytes, sequenceStart + 4 * p), supply.Sequence[p]) << "kind " << p;

    auto loaded = LoadSavedGame(bytes);
    EXPECT_EQ(LimitedSupply(*loaded).Sequence, supply.Sequence);
    ExpectSameGame(*core, *loaded);
}

// ---------------------------------------------------------------- round trip

struct TRoundTripCase : TNamedCase {
    bool Limited;
    bool RotateLeft;
    int NextCount;
    int Width;
    int Height;
    int Speed;
    // Seeds the choice of moves but not the figures, so the same seed does not replay the same
    // game.
    unsigned Seed;
};

class SavedGameRoundTrip : public testing::TestWithParam<TRoundTripCase> {};

TEST_P(SavedGameRoundTrip, LoadedGameContinuesExactlyLikeTheSavedOne)
{
    const TRoundTripCase &c = GetParam();
    TOption window;
    SetBoardSize(window, c.Width, c.Height, c.Speed);
    window.SetLimited(c.Limited);
    window.SetRotateLeft(c.RotateLeft);
    window.SetNextCount(c.NextCount);
    window.SetFigureLimit(60);
    std::mt19937 rng(c.Seed);
    std::unique_ptr<TCore> core;
    // The figures are random: a game that ends before it is saved is replaced.
    for (int attempt = 0; attempt < 50 && (core == nullptr || core->IsGameOver()); ++attempt) {
        core = TCore::Create(window.Settings());
        for (int move = 0; move < 12 && !core->IsGameOver(); ++move) {
            const TMoveChoice choice = ChooseMove(*core, rng);
            PlayMove(*core, choice.Move, choice.N);
        }
    }
    // The last of the 50 attempts may have ended too, and an ended game cannot be saved and
    // loaded.
    ASSERT_FALSE(core->IsGameOver());

    const std::string bytes = EngineBytes(*core);
    auto loaded = LoadEngineBytes(bytes);
    EXPECT_FALSE(TGameParts::GameOver(*loaded));
    // The reach of a position is a function of the position: a game read back
    // offers the moves the saved one did, with no caller to mark them.
    ExpectSameGame(*core, *loaded);
    // Catches a loss that the comparison of the two games might not look at.
    ExpectSameBytes(EngineBytes(*loaded), bytes);

    const int figuresAtSave = core->Counters().FiguresUsed;
    int moves = 0;
    while (!core->IsGameOver() && moves < 5000 && !HasFailure()) {
        // One choice, made on the saved game, is played on both. Drawing one for each game would
        // advance the generator twice and could make them part for reasons unrelated to loading.
        const TMoveChoice choice = ChooseMove(*core, rng);
        // The move counter advances inside this message; without it the limit of 5000 moves would
        // have no effect.
        SCOPED_TRACE("move " + std::to_string(++moves) + ": " + MoveName(choice.Move) + " " +
                     std::to_string(choice.N));
        const int figuresBefore = core->Counters().FiguresUsed;
        PlayMove(*core, choice.Move, choice.N);
        PlayMove(*loaded, choice.Move, choice.N);
        // An unlimited supply draws fresh candidates for every new figure, so
        // the two games share their future only up to the figure that was chosen.
        const bool newFigure = core->Counters().FiguresUsed != figuresBefore;
        ExpectSameGame(*core, *loaded, c.Limited || !newFigure);
        if (!c.Limited && newFigure)
            break;
    }
    EXPECT_GT(core->Counters().FiguresUsed, figuresAtSave) << "no figure landed after loading";
    // A limited game has its whole sequence in the file, so the two can be compared to the very
    // end. Running out of moves before that counts as a failure.
    if (c.Limited) {
        EXPECT_TRUE(core->IsGameOver());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, SavedGameRoundTrip,
    testing::Values(TRoundTripCase{"LimitedTurningRight", true, false, 1, 10, 16, 3, 11},
                    TRoundTripCase{"LimitedTurningLeft", true, true, 1, 8, 12, 1, 12},
                    TRoundTripCase{"UnlimitedThreeCandidates", false, false, 3, 12, 22, 8, 13},
                    TRoundTripCase{"UnlimitedFourCandidatesTurningLeft", false, true, 4, 9, 14, 2, 14}),
    CaseName);

// Every kind in every turned position, moved as far as it goes towards one side
// of the frame, saves and loads as it stood. Regression: a load check that took
// the last playable column for the frame refused a game saved with an upright
// straight figure against the right wall.
struct TWallCase : TNamedCase {
    // One step towards the side under test, in columns and rows. Rows grow downwards, so the floor
    // is 0, 1.
    int Dx;
    int Dy;
};

class SavedGameFigureAtTheFrame : public testing::TestWithParam<TWallCase> {};

TEST_P(SavedGameFigureAtTheFrame, LoadsWhereItStood)
{
    const TWallCase &c = GetParam();
    for (int kind = 0; kind < 7; ++kind) {
        TRows shape = KindShape(kind);
        for (int turns = 0; turns < 4; ++turns, shape = TurnRows(shape, false)) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " turned " + std::to_string(turns) + " times");
            TOption window;
            SetBoardSize(window, 8, 10, 0);
            auto core = TCore::Create(window.Settings());
            TGameParts::Board(*core).AddFrame();
            PlaceFigure(*core, shape, 2, 2);
            // The start has to be free for each shape, or the loop below would not move the figure
            // and the side would not be reached.
            ASSERT_TRUE(core->Transformer().FitsHere(core->Board(), core->Figure(), core->Falling()));
            // Moves a copy until the next step no longer fits; the core gets the final position
            // through Place.
            TFallingFigure moved = core->Falling();
            while (ShiftIfFits(core->Transformer(), c.Dx, c.Dy, moved, core->Figure(), core->Board())) {
            }
            core->Place(moved);

            std::unique_ptr<TCore> loaded;
            ASSERT_NO_THROW(loaded = LoadEngineBytes(EngineBytes(*core)));
            ExpectSameGame(*core, *loaded);
        }
    }
}

// GoogleTest pairs values with tests at start-up, so these four sides also apply to the test of
// this suite that is defined further down.
INSTANTIATE_TEST_SUITE_P(Sides, SavedGameFigureAtTheFrame,
                         testing::Values(TWallCase{"LeftWall", -1, 0}, TWallCase{"RightWall", 1, 0},
                                         TWallCase{"Floor", 0, 1}, TWallCase{"TopRow", 0, -1}),
                         CaseName);

// The word at `index` of a little-endian file of 32-bit words.
std::int32_t WordAt(const std::string &bytes, std::size_t index)
{
    // Built from the highest byte down, in an unsigned value: 67 2B 00 00 gives 0x2B67 = 11111.
    // The cast to unsigned char keeps bytes above 7F from being sign-extended, and at throws when
    // the word runs past the end. The index counts words here, while the calls above this function
    // pass byte offsets, so a position cannot be carried from one group of tests to the other as
    // it is.
    std::uint32_t bits = 0;
    for (int k = 3; k >= 0; --k)
        bits = bits << 8 | static_cast<unsigned char>(bytes.at(index * 4 + static_cast<std::size_t>(k)));
    return static_cast<std::int32_t>(bits);
}

// The falling figure as a value maps to the words a saved game has always had
// for it: the box position in the options block and the cells in the figure
// grid, and back to the same value when the file is read. Every kind in every
// quarter, both turning directions, pushed against each wall of the board.
TEST_P(SavedGameFigureAtTheFrame, FallingFigureValueMapsToTheSavedWordsAndBack)
{
    const TWallCase &c = GetParam();
    constexpr int width = 8;
    constexpr int height = 10;
    // Kind code, the 21 words of the options, the board grid (its size, then
    // its cells), the figure grid's size: then the figure's cells, column by column.
    constexpr std::size_t figureXWord = 1 + 18;
    // Counted in the engine part, where the kind code is word 0. The row is word 20 there and byte
    // (20 + 1) * 4 = 84 in the whole file, because the magic word comes first.
    constexpr std::size_t figureYWord = 1 + 19;
    constexpr std::size_t firstCellWord = 1 + 21 + 2 + width * height + 2;
    for (const bool rotateLeft : {false, true})
        for (int kind = 0; kind < 7; ++kind) {
            TRows drawing = KindShape(kind);
            for (int quarter = 0; quarter < 4; ++quarter, drawing = TurnRows(drawing, rotateLeft)) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " quarter " + std::to_string(quarter) +
                             (rotateLeft ? " turning left" : " turning right"));
                TOption window;
                SetBoardSize(window, width, height, 0);
                window.SetRotateLeft(rotateLeft);
                auto core = TCore::Create(window.Settings());
                TGameParts::Board(*core).AddFrame();
                // The braces hold kind, quarter, column and row. Quarters count turns in the
                // direction given by the settings, so the drawing has to be turned the same way to
                // match.
                const TFigure shape = ShapeOf(*core, {kind, quarter, 2, 2});
                ASSERT_EQ(BoardRows(shape.Shape), drawing);
                PlaceFigure(*core, drawing, 2, 2);
                TFallingFigure moved = core->Falling();
                while (ShiftIfFits(core->Transformer(), c.Dx, c.Dy, moved, core->Figure(), core->Board())) {
                }
                core->Place(moved);
                // A figure that looks the same turned is named by its first
                // quarter that looks so.
                int named = 0;
                // Ends after at most quarter steps, since the drawing was reached by the same
                // turns from the same start. If the second quarter looks like the unturned kind,
                // named stays 0 although quarter is 2.
                for (TRows first = KindShape(kind); first != drawing; first = TurnRows(first, rotateLeft))
                    ++named;
                const TFallingFigure value = core->Falling();
                EXPECT_EQ(value, (TFallingFigure{kind, named, core->Falling().Column, core->Falling().Row}));

                const std::string bytes = EngineBytes(*core);
                EXPECT_EQ(WordAt(bytes, figureXWord), value.Column);
                EXPECT_EQ(WordAt(bytes, figureYWord), value.Row);
                // Cells are stored column by column while a drawing is a list of rows, hence the
                // swapped indices: column 2, row 1 is cell 2 * 5 + 1 = 11.
                for (int col = 0; col < 5; ++col)
                    for (int row = 0; row < 5; ++row)
                        EXPECT_EQ(WordAt(bytes, firstCellWord + static_cast<std::size_t>(col * 5 + row)),
                                  drawing[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#' ? 1 : 0)
                            << "cell " << col << "," << row;

                std::unique_ptr<TCore> loaded;
                ASSERT_NO_THROW(loaded = LoadEngineBytes(bytes));
                EXPECT_EQ(loaded->Falling(), value);
                EXPECT_EQ(BoardRows(ShapeOf(*loaded, value).Shape), drawing);
            }
        }
}

// ---------------------------------------------------------------- damaged files

// Both bases hold a game on an 8 by 10 board with the hook figure (kind 2) at its
// entry position (2, 0), turned clockwise in its twin.
constexpr std::size_t FigureCells = 100 + 4 * 8 * 10 + 8;
// The figure's cells start at byte 428 and the twin's at 536, as a box is 2 size words and 25
// cells, 27 * 4 = 108 bytes. The size words sit 8 and 4 bytes before the first cell, where the
// stored-size cases patch them.
constexpr std::size_t TurnedCells = FigureCells + 108;
// Byte 636. A limited game has its sequence from here on; an unlimited one has the last kind, then
// the chosen index at + 4 and the candidates from + 8.
constexpr std::size_t SupplyStart = 100 + 4 * 8 * 10 + 216;

// A byte offset in the whole file, valid only for a board 10 rows high: BoardCell(3, 9) is 100 + 4
// * 39 = 256, a cell of the floor.
constexpr std::size_t BoardCell(int col, int row) { return 100 + 4 * static_cast<std::size_t>(col * 10 + row); }
constexpr std::size_t ShapeCell(std::size_t start, int col, int row)
{
    return start + 4 * static_cast<std::size_t>(col * 5 + row);
}

using TPatches = std::vector<std::pair<std::size_t, std::int32_t>>;

// Rewrites all 25 cells, the empty ones too, so nothing of the earlier figure stays behind.
TPatches ShapePatches(std::size_t start, const TRows &rows)
{
    TPatches patches;
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row)
            patches.emplace_back(ShapeCell(start, col, row), CellValue(rows[row][col]));
    return patches;
}

TPatches Join(std::initializer_list<TPatches> parts)
{
    TPatches all;
    for (const TPatches &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The supply and the figure are set by hand, so the patch offsets hit known values and the drawn
// figures have no say in whether a case is refused.
std::string BaseGame(bool limited)
{
    TOption window;
    SetBoardSize(window, 8, 10, 0);
    window.SetLimited(limited);
    window.SetNextCount(2);
    auto core = TCore::Create(window.Settings());
    TGameParts::Board(*core).AddFrame();
    if (limited) {
        LimitedSupply(*core).Sequence = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2};
    } else {
        auto supply = UnlimitedSupply(*core);
        // With a next count of 2 the first two slots hold candidates and the others stay empty.
        // Chosen may be 0 or 1, which is why a patched 2 must be refused.
        supply.Candidates = {3, 5, EmptyKind, EmptyKind};
        supply.Chosen = 1;
        supply.LastKind = 2;
    }
    PlaceFigure(*core, KindShape(2), 2, 0);
    return SavedGameBytes(*core);
}

struct TDamageCase : TNamedCase {
    bool Limited;
    // Byte offsets in the whole file with the word to put there, applied in order, so a later
    // patch wins at the same offset.
    TPatches Patches;
};

const TRows Hook = KindShape(2);
// The hook one row down in its box. Its case turns the twin from this same drawing, so the two
// boxes agree and the refusal has to come from the place inside the box.
const TRows HookOneRowLower{".....", ".....", "..#..", "###..", "....."};

class SavedGameDamage : public testing::TestWithParam<TDamageCase> {};

TEST_P(SavedGameDamage, IsRefusedAsAnInvalidSave)
{
    std::string bytes = BaseGame(GetParam().Limited);
    // The untouched base has to load, or the refusal below would say nothing about the patch.
    ASSERT_NO_THROW(LoadSavedGame(bytes));
    for (auto [offset, value] : GetParam().Patches)
        PatchWord(bytes, offset, value);
    // The type matters even where a patched size calls for more words than the file holds, as with
    // a board 11 rows high: the error must be the one for an invalid save, not the one for a short
    // file.
    EXPECT_THROW(LoadSavedGame(bytes), EInvalidSave);
}

// The hook fills box cells (2, 1) and (0, 2) to (2, 2), so with its box at (2, 0) it covers (4, 1)
// and (2, 2) to (4, 2) on the board. Hence a block at (3, 2) collides, box column 0 puts a cell on
// the left frame, and box row 7 puts the lower cells on row 7 + 2 = 9, the floor. At the largest
// box positions, adding a cell's column or row in 32 bits would overflow.
INSTANTIATE_TEST_SUITE_P(
    CheckedFields, SavedGameDamage,
    testing::Values(
        TDamageCase{"KindCodeZero", true, {{4, 0}}},
        TDamageCase{"KindCodeOffByOne", true, {{4, 22223}}},
        TDamageCase{"KindCodeNegated", true, {{4, -22222}}},
        TDamageCase{"UnlimitedKindCodeOffByOne", false, {{4, 11112}}},
        TDamageCase{"BoardWiderThanOptions", true, {{92, 9}}},
        TDamageCase{"BoardNarrowerThanOptions", true, {{92, 7}}},
        TDamageCase{"BoardTallerThanOptions", true, {{96, 11}}},
        TDamageCase{"OptionsWidthDisagreesWithBoard", true, {{8, 9}}},
        TDamageCase{"OptionsHeightClampsAwayFromBoard", true, {{12, 5}}},
        TDamageCase{"FigureKindsNotSeven", true, {{60, 8}}},
        TDamageCase{"FigureWidthNotFive", true, {{64, 4}}},
        TDamageCase{"FigureHeightNotFive", true, {{68, 6}}},
        TDamageCase{"FigureStoredNarrow", true, {{FigureCells - 8, 4}}},
        TDamageCase{"FigureStoredTall", true, {{FigureCells - 4, 6}}},
        TDamageCase{"TurnedFigureStoredEmpty", true, {{TurnedCells - 8, 0}}},
        TDamageCase{"TurnedFigureStoredShort", true, {{TurnedCells - 4, 4}}},
        TDamageCase{"FirstSequenceKindSeven", true, {{SupplyStart, 7}}},
        TDamageCase{"SequenceKindNine", true, {{SupplyStart + 20, 9}}},
        TDamageCase{"LastSequenceKindNegative", true, {{SupplyStart + 36, -1}}},
        TDamageCase{"CandidateKindSeven", false, {{SupplyStart + 8, 7}}},
        TDamageCase{"CandidateKindNegative", false, {{SupplyStart + 12, -1}}},
        TDamageCase{"ChosenPastTheCandidates", false, {{SupplyStart + 4, 2}}},
        TDamageCase{"ChosenNegative", false, {{SupplyStart + 4, -1}}},
        TDamageCase{"FrameCornerEmpty", true, {{BoardCell(0, 0), 0}}},
        TDamageCase{"TopFrameEmpty", true, {{BoardCell(3, 0), 0}}},
        TDamageCase{"FloorEmpty", true, {{BoardCell(3, 9), 0}}},
        TDamageCase{"LeftFrameEmpty", true, {{BoardCell(0, 5), 0}}},
        TDamageCase{"RightFrameEmpty", false, {{BoardCell(7, 5), 0}}},
        TDamageCase{"FrameCellHoldsTwo", true, {{BoardCell(3, 9), 2}}},
        TDamageCase{"FigureMissingACell", true, {{ShapeCell(FigureCells, 2, 1), 0}}},
        TDamageCase{"FigureWithAFifthCell", true, {{ShapeCell(FigureCells, 0, 0), 1}}},
        TDamageCase{"FigureCellHoldsTwo", true, {{ShapeCell(FigureCells, 0, 2), 2}}},
        TDamageCase{"FigureShiftedInsideItsBox", true,
                    Join({ShapePatches(FigureCells, HookOneRowLower),
                          ShapePatches(TurnedCells, TurnRows(HookOneRowLower, false))})},
        TDamageCase{"EmptyFigure", false,
                    Join({ShapePatches(FigureCells, KindShape(7)), ShapePatches(TurnedCells, KindShape(7))})},
        TDamageCase{"FigureOverlapsTheFrame", true, {{80, 0}}},
        TDamageCase{"FigureInTheFloor", true, {{84, 7}}},
        TDamageCase{"FigureOverlapsABlock", true, {{BoardCell(3, 2), 1}}},
        TDamageCase{"FigureFarRightOfTheBoard", false, {{80, 100}}},
        TDamageCase{"FigureBoxAtTheLargestColumn", true, {{80, 2147483647}}},
        TDamageCase{"FigureBoxAtTheLargestRow", false, {{84, 2147483647}}},
        TDamageCase{"FigureBoxAtTheSmallestColumn", true, {{80, -2147483647 - 1}}},
        TDamageCase{"TurnedFigureNotTurned", true, ShapePatches(TurnedCells, Hook)},
        TDamageCase{"TurnedFigureTurnedTheOtherWay", true, ShapePatches(TurnedCells, TurnRows(Hook, true))},
        TDamageCase{"DirectionSwitchDisagreesWithTurnedFigure", true, {{32, 1}}}),
    CaseName);

TEST(SavedGameDamage, ValuesThatTheSettersOrRulesAcceptStillLoad)
{
    struct TCase {
        const char *Name;
        TPatches Patches;
        TRows Figure;
    };
    // A width word of 7 is raised to 8 and so agrees with the stored board, unlike the 9 among the
    // damage cases. The hook turned right reaches row 0 of its box, so that case also moves the
    // box to row 1; at row 0 the figure would lie in the top frame. The last two cases rewrite the
    // twin as well, since it must be the figure turned in the stored direction.
    const std::vector<TCase> cases{
        {"WidthWordClampsToTheStoredBoard", {{8, 7}}, Hook},
        {"SwitchWordTwoIsClear", {{40, 2}, {36, 2}}, Hook},
        {"FigureInAnotherTurnedPosition",
         Join({ShapePatches(FigureCells, TurnRows(Hook, false)),
               ShapePatches(TurnedCells, TurnRows(TurnRows(Hook, false), false)), TPatches{{84, 1}}}),
         TurnRows(Hook, false)},
        {"TurningLeftWithMatchingTwin", Join({TPatches{{32, 1}}, ShapePatches(TurnedCells, TurnRows(Hook, true))}),
         Hook},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        std::string bytes = BaseGame(true);
        for (auto [offset, value] : c.Patches)
            PatchWord(bytes, offset, value);
        std::unique_ptr<TCore> loaded;
        ASSERT_NO_THROW(loaded = LoadSavedGame(bytes));
        EXPECT_EQ(loaded->Settings().Width, 8);
        EXPECT_FALSE(loaded->Settings().Invisible);
        EXPECT_EQ(BoardRows(loaded->Figure().Shape), c.Figure);
    }
}

TEST(SavedGameDamage, FileCutShortAnywhereIsAnInOutError)
{
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        const std::string engine = BaseGame(limited).substr(4);
        ASSERT_NO_THROW(LoadEngineBytes(engine));
        // Tries each length short of the whole, cuts inside a word included. For the limited game
        // that is 4 * (79 + 80 + 10) - 4 = 672 lengths.
        for (std::size_t length = 0; length < engine.size(); ++length) {
            try {
                LoadEngineBytes(engine.substr(0, length));
                ADD_FAILURE() << "loaded a file cut at " << length << " of " << engine.size() << " bytes";
            } catch (const EInOutError &) {
            } catch (const std::exception &e) {
                ADD_FAILURE() << "cut at " << length << ": wrong error: " << e.what();
            }
            // One wrong length is enough to report; going on could add hundreds of messages.
            if (HasFailure())
                break;
        }
    }
}

// Regression: the files that once broke the loader or the game (the fuzzer's
// finds and crafted ones, kept in fuzz/regressions) are refused as damaged or
// load and play to the end, saving and loading alike on the way. Run under the
// sanitizers, this is where an overflow on such a file shows.
TEST(SavedGameRegressions, CraftedFilesAreRefusedOrLoadAndPlay)
{
    const fs::path folder = "fuzz/regressions/saved_game";
    ASSERT_TRUE(fs::is_directory(folder)) << "tests run in the source folder";
    int files = 0;
    for (const auto &entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        // Counted before loading, so refused files count too and the check at the end fails for an
        // empty folder.
        ++files;
        std::unique_ptr<TCore> core;
        try {
            TIntReader file(entry.path().string());
            // A file with another first word is not a saved game and is passed over. This read
            // also leaves the reader at the kind code, where Load begins.
            if (file.Read() != SavedGameMagic)
                continue;
            core = TCore::Load(file);
        } catch (const EInvalidSave &) {
            continue;
        } catch (const EInOutError &) {
            continue;
        }
        TGameParts::Settle(*core);
        for (int turn = 0; turn < 200 && !core->IsGameOver(); ++turn) {
            // Drops on turns 0, 3, 6 and so on, with turns of the figure in between, so figures
            // keep landing in different positions. The limit of 200 stops games that do not end by
            // themselves.
            PlayMove(*core, turn % 3 == 0 ? TMove::Drop : TMove::Turn, 0);
            // The figure of an ended game may cover filled cells, which loading refuses, so the
            // loop is left before the save.
            if (core->IsGameOver())
                break;
            const std::string saved = EngineBytes(*core);
            ASSERT_EQ(EngineBytes(*LoadEngineBytes(saved)), saved) << "turn " << turn;
        }
    }
    EXPECT_GT(files, 0);
}

// ---------------------------------------------------------------- files on disk

TEST(SavedGameFile, SaveWritesMagicThenTheEngineAndReplacesAnEarlierFile)
{
    TTempFolder folder;
    const std::string path = folder.File("game.sav");
    auto first = SmallGame(8, 10, 2);
    SaveGameFile(path, *first);
    ExpectSameBytes(ReadWholeFile(path), SavedGameBytes(*first));

    auto second = TCore::Create(FirstStartSettings());
    SaveGameFile(path, *second);
    ExpectSameBytes(ReadWholeFile(path), SavedGameBytes(*second));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.sav"}));
}

TEST(SavedGameFile, FailedSaveLeavesTheEarlierFileUntouched)
{
    TTempFolder folder;
    const std::string path = folder.File("game.sav");
    const auto core = TCore::Create(FirstStartSettings());
    SaveGameFile(path, *core);
    const std::string earlier = ReadWholeFile(path);

    // The writer fails after two words have gone out. The error has to reach the caller, and
    // neither those words nor a leftover file may be found in the folder.
    EXPECT_THROW(ReplaceFile(path,
                             [](TIntWriter &file) {
                                 file.Write(SavedGameMagic);
                                 file.Write(LimitedKindCode);
                                 throw EInOutError("disk full");
                             }),
                 EInOutError);
    ExpectSameBytes(ReadWholeFile(path), earlier);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.sav"}));

    EXPECT_THROW(SaveGameFile(folder.File("missing/game.sav"), *core), EInOutError);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.sav"}));
    ExpectSameBytes(ReadWholeFile(path), earlier);
}

// Regression guard: a game at its end was written as any other, and loading
// refused the file ("falling figure is off the board"): the figure that found
// no room, or a limited game's last figure where it landed, covers filled
// cells. Each way a game ends, the game just before its end is written and
// loads back, and the ended one is not written and leaves the file as it was.
TEST(SavedGameFile, GameAtItsEndIsNotWrittenAndTheEarlierFileStays)
{
    const struct {
        const char *Name;
        std::function<std::unique_ptr<TCore>()> Make;
    } cases[] = {
        {"limited, the last figure lands",
         [] {
             auto core = SmallGame(8, 10, 2);
             // Makes the falling figure the last one the limit allows, so its landing ends the
             // game.
             TGameParts::Counters(*core).FiguresUsed = core->Settings().FigureLimit;
             return core;
         }},
        {"limited, no room for the next figure", [] { return NoRoomAfterLanding(SmallGame(8, 10, 2)); }},
        {"unlimited, no room for the next figure",
         [] { return NoRoomAfterLanding(SmallGame(8, 10, 2, [](TOption &o) { o.SetLimited(false); })); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TTempFolder folder;
        const std::string path = folder.File("game.sav");
        const std::unique_ptr<TCore> core = c.Make();
        TGameParts::Settle(*core);
        SaveGameFile(path, *core);
        const std::string before = ReadWholeFile(path);
        // Shows that the game is still valid one drop before its end, so the refusal below is due
        // to the end alone.
        ExpectSameBytes(SavedGameBytes(*LoadGameFile(path)), before);

        // This assertion also plays the move that ends the game.
        ASSERT_TRUE(core->Play({TTurnKind::Drop, 0}).GameOver);
        EXPECT_THROW(SaveGameFile(path, *core), EGameOver);
        ExpectSameBytes(ReadWholeFile(path), before);
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.sav"}));
    }
}

TEST(SavedGameFile, FailedSaveIntoAReadOnlyFolderLeavesTheEarlierFileUntouched)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    TTempFolder folder;
    const std::string path = folder.File("game.sav");
    const auto core = TCore::Create(FirstStartSettings());
    SaveGameFile(path, *core);
    const std::string earlier = ReadWholeFile(path);
    // Without write permission the earlier file can still be read, but nothing can be created,
    // renamed or removed in the folder.
    fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);

    // EXPECT and not ASSERT, so that the test carries on after a failure and gives the folder its
    // write permission back.
    EXPECT_THROW(SaveGameFile(path, *SmallGame(8, 10, 2)), EInOutError);
    fs::permissions(folder.path, fs::perms::owner_all);
    ExpectSameBytes(ReadWholeFile(path), earlier);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.sav"}));
}

TEST(SavedGameFile, ReadOnlySavedGameLoads)
{
    TTempFolder folder;
    const std::string path = folder.File("game.sav");
    auto core = SmallGame(9, 12, 3);
    TGameParts::Settle(*core);
    SaveGameFile(path, *core);
    // Taken away after the save, so the load has to manage with read access. The superuser could
    // open the file for writing all the same, so under that account this test shows less.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    TIntReader reader(path);
    ASSERT_EQ(reader.Read(), SavedGameMagic);
    auto loaded = TCore::Load(reader);
    ExpectSameGame(*core, *loaded);
}

} // namespace
