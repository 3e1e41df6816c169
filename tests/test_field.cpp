/*
 * Checks TField and the shape grid of TFigure through text pictures: FieldFromRows turns strings
 * into a field, an operation runs on it, and BoardRows turns the result back into strings to
 * compare. In the pictures a dot is 0, a hash is 1, digits are themselves and letters go on from
 * there, so b is 11 and m is 22. Field calls take the column first, while a picture is indexed by
 * row first.
 */
#include "CaseName.h"
#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

TEST(FieldCells, OutsideReadsZeroAndWritesAreDropped)
{
    const TRows rows{"7777", "7777", "7777"};
    TField field = FieldFromRows(rows);
    struct TPoint {
        int Col;
        int Row;
    };
    // The board has columns 0 to 3 and rows 0 to 2, so 4 and 3 are the first values past the end.
    // In storage laid out column after column, an unchecked (0, 3) would land on (1, 0), which is
    // why a bad coordinate is also tried with a good one.
    const std::vector<TPoint> outside{{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {-1, -1}, {100, 1}, {1, -100}};
    for (const TPoint &p : outside) {
        SCOPED_TRACE(std::to_string(p.Col) + "," + std::to_string(p.Row));
        EXPECT_EQ(field.Get(p.Col, p.Row), 0);
        field.Put(p.Col, p.Row, 5);
        EXPECT_EQ(BoardRows(field), rows);
    }
    field.Put(3, 2, 5);
    EXPECT_EQ(BoardRows(field), (TRows{"7777", "7777", "7775"}));
}

TEST(FieldFrame, AddFrameClearsAndDrawsTheRing)
{
    TField field = FieldFromRows({"33333", "33333", "33333", "33333"});
    field.AddFrame();
    EXPECT_EQ(BoardRows(field), (TRows{"#####", "#...#", "#...#", "#####"}));
}

TEST(FieldFrame, FullSizeBoardHasTwoHundredPlayableCells)
{
    TField field(12, 22);
    field.AddFrame();
    EXPECT_EQ(BoardRows(field), FramedRows(12, 22));
}

TEST(FieldFrame, HasFrameNeedsEveryRingCellToBeOne)
{
    const TRows framed = FramedRows(6, 5);
    EXPECT_TRUE(FieldFromRows(framed).HasFrame());
    struct TCase {
        int Col;
        int Row;
        char Cell;
    };
    // Each entry spoils one ring cell: two opposite corners and a cell on each of the four sides.
    // The last two put in a 2, which a test for merely non-zero would let through.
    const std::vector<TCase> broken{{0, 0, '.'}, {3, 0, '.'}, {5, 2, '.'}, {0, 3, '.'},
                                    {2, 4, '.'}, {5, 4, '.'}, {2, 4, '2'}, {0, 1, '2'}};
    for (const TCase &c : broken) {
        SCOPED_TRACE(std::to_string(c.Col) + "," + std::to_string(c.Row) + " = " + c.Cell);
        TRows rows = framed;
        rows[c.Row][c.Col] = c.Cell;
        EXPECT_FALSE(FieldFromRows(rows).HasFrame());
    }
}

// A count of zero or below adds nothing. The board holds a 2 and loose cells so that a cleared or
// redrawn row would show.
TEST(FieldDebris, ZeroRowsLeaveTheBoardUnchanged)
{
    const TRows rows{"######", "#.#..#", "#..#.#", "#2...#", "######"};
    TField field = FieldFromRows(rows);
    field.AddDebris(0, TChance(1).Draws(TDrawPurpose::Debris, 0));
    EXPECT_EQ(BoardRows(field), rows);
    field.AddDebris(-3, TChance(1).Draws(TDrawPurpose::Debris, -3));
    EXPECT_EQ(BoardRows(field), rows);
}

// Checks the lowest `debrisRows` playable rows: frame intact, cells 0 or 1, never full.
void ExpectValidDebris(const TRows &rows, int debrisRows, int &filledCells)
{
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    // With 22 rows and 3 of debris this visits rows 18 to 20; row 21 is the floor.
    for (int r = height - 1 - debrisRows; r <= height - 2; ++r) {
        SCOPED_TRACE("row " + std::to_string(r) + ": " + rows[r]);
        EXPECT_EQ(rows[r].front(), '#');
        EXPECT_EQ(rows[r].back(), '#');
        const std::string playable = rows[r].substr(1, static_cast<std::size_t>(width - 2));
        EXPECT_EQ(playable.find_first_not_of(".#"), std::string::npos);
        EXPECT_NE(playable.find('.'), std::string::npos) << "a debris row is full";
        // Adds to the caller's count without resetting it, so one total can run over many boards.
        filledCells += static_cast<int>(std::count(playable.begin(), playable.end(), '#'));
    }
}

// 100 rounds of 14 rows give 1400 rows, and at 1 in 64 about 22 of them would come out full if
// full rows were not drawn again.
TEST(FieldDebris, FillsOnlyTheLowestRowsAndNeverAFullRow)
{
    // Narrow rows make an all-filled draw likely (1 in 64), so a missing redraw
    // shows up within a few hundred rows.
    const int width = 8;
    const int height = 22;
    const int debrisRows = 14;
    int filledCells = 0;
    for (int round = 0; round < 100; ++round) {
        TRows before = FramedRows(width, height);
        before[1] = "#.2..#.#"; // above the debris: must survive
        // Rows 7 to 20. A 2 is not a valid debris cell, so a row that AddDebris skipped fails in
        // ExpectValidDebris.
        for (int r = height - 1 - debrisRows; r <= height - 2; ++r)
            before[r] = "#222222#"; // overwritten by the debris
        TField field = FieldFromRows(before);
        field.AddDebris(debrisRows, TChance(0x5EED).Draws(TDrawPurpose::Debris, round));

        const TRows after = BoardRows(field);
        ASSERT_TRUE(std::equal(before.begin(), before.begin() + (height - 1 - debrisRows), after.begin()))
            << "rows above the debris changed in round " << round;
        EXPECT_EQ(after.back(), before.back());
        ExpectValidDebris(after, debrisRows, filledCells);
        if (HasFailure())
            break;
    }
    // Rows that were merely cleared would pass ExpectValidDebris, so some cell must have been
    // filled.
    EXPECT_GT(filledCells, 0);
}

TEST(FieldDebris, ThreeRowsOnTheFullSizeBoard)
{
    TField field(12, 22);
    field.AddFrame();
    // Fresh takes no seed, so the checks here must hold for whatever is drawn.
    field.AddDebris(3, TChance::Fresh().Draws(TDrawPurpose::Debris, 3));
    const TRows after = BoardRows(field);
    const TRows framed = FramedRows(12, 22);
    EXPECT_TRUE(std::equal(framed.begin(), framed.begin() + 18, after.begin()));
    EXPECT_EQ(after[21], framed[21]);
    int filledCells = 0;
    ExpectValidDebris(after, 3, filledCells);
    EXPECT_TRUE(field.HasFrame());
}

struct TRemoveCase : TNamedCase {
    TRows Before;
    int Removed;
    TRows After;
};

class FieldRemoveFullRows : public testing::TestWithParam<TRemoveCase> {};

// A wrong drop can still return the right count, so the board is checked too. Ceiling and floor
// are solid but not counted: two full playable rows give 2, not 4.
TEST_P(FieldRemoveFullRows, LeavesTheExpectedBoard)
{
    TField field = FieldFromRows(GetParam().Before);
    EXPECT_EQ(field.RemoveFullRows(), GetParam().Removed);
    EXPECT_EQ(BoardRows(field), GetParam().After);
}

// In SeparatedRowsGoInOnePass rows 3 and 6 are full: row 7 stays, rows 4 and 5 drop by one, rows 1
// and 2 drop by two, and two empty framed rows come in on top. A full row has a 1 in every cell,
// so a 2 keeps it in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldRemoveFullRows,
    testing::Values(
        TRemoveCase{"AdjacentRowsDropTheRestByTwo",
                    {"######", "#....#", "#.2..#", "#..#.#", "##...#", "#.##.#", "######", "######", "######"},
                    2,
                    {"######", "#....#", "#....#", "#....#", "#.2..#", "#..#.#", "##...#", "#.##.#", "######"}},
        TRemoveCase{"SeparatedRowsGoInOnePass",
                    {"######", "#.#..#", "#..#.#", "######", "##...#", "#.##.#", "######", "#...##", "######"},
                    2,
                    {"######", "#....#", "#....#", "#.#..#", "#..#.#", "##...#", "#.##.#", "#...##", "######"}},
        TRemoveCase{"FourRowsAtOnce",
                    {"######", "#.#..#", "#..#.#", "##...#", "######", "######", "######", "######", "######"},
                    4,
                    {"######", "#....#", "#....#", "#....#", "#....#", "#.#..#", "#..#.#", "##...#", "######"}},
        TRemoveCase{"TopRowIsLeftEmptyNotFramed",
                    {"######", "######", "#.#..#", "#..#.#", "######"},
                    1,
                    {"######", "#....#", "#.#..#", "#..#.#", "######"}},
        TRemoveCase{"CellHoldingTwoIsNotFilled",
                    {"######", "#....#", "##2###", "#.#..#", "######"},
                    0,
                    {"######", "#....#", "##2###", "#.#..#", "######"}},
        TRemoveCase{"NoFullRow",
                    {"######", "#.#..#", "###.##", "#.####", "######"},
                    0,
                    {"######", "#.#..#", "###.##", "#.####", "######"}},
        TRemoveCase{"NoPlayableRows", {"####", "####"}, 0, {"####", "####"}}),
    CaseName);

struct TClearedCase {
    const char *Name;
    TRows Board;
    bool Cleared;
};

// Cells in the lowest playable row are ignored even when that row is full, whereas one cell in a
// row above it makes the answer false. Unlike in RemoveFullRows, a 2 counts as filled here.
TEST(FieldIsCleared, IgnoresOnlyTheLowestPlayableRow)
{
    const std::vector<TClearedCase> cases{
        {"Empty", {"######", "#....#", "#....#", "#....#", "#....#", "######"}, true},
        {"CellsInLowestRow", {"######", "#....#", "#....#", "#....#", "#.##.#", "######"}, true},
        {"FullLowestRow", {"######", "#....#", "#....#", "#....#", "######", "######"}, true},
        {"CellAboveLowestRow", {"######", "#....#", "#....#", "#...##", "#....#", "######"}, false},
        {"CellInTopRow", {"######", "##...#", "#....#", "#....#", "#....#", "######"}, false},
        {"TwoCountsAsFilled", {"######", "#....#", "#.2..#", "#....#", "#....#", "######"}, false},
    };
    for (const TClearedCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FieldFromRows(c.Board).IsCleared(), c.Cleared);
    }
}

TEST(FieldFile, SavesColumnByColumnAndLoadsBack)
{
    const TField field = FieldFromRows({"1bl", "2cm"});
    std::ostringstream out(std::ios::binary);
    TIntWriter writer(out);
    field.SaveTo(writer);
    // Column count 3, row count 2, then the columns from left to right. Row by row the cells would
    // read 1, 11, 21, 2, 12, 22.
    const std::string expected = TBytes().Put({3, 2, 1, 2, 11, 12, 21, 22}).bytes;
    ASSERT_EQ(out.str(), expected);

    std::istringstream in(expected, std::ios::binary);
    TIntReader reader(in);
    const TField loaded(reader, 3, 2);
    EXPECT_EQ(BoardRows(loaded), BoardRows(field));
}

TEST(FieldFile, StoredSizeOtherThanExpectedIsDamage)
{
    const std::string bytes = TBytes().Put({3, 2, 1, 2, 11, 12, 21, 22}).bytes;
    // The bytes say 3 by 2. The first pair has the same six cells with the sides swapped, and the
    // others differ in one number each, so comparing the cell count or a single side is not
    // enough.
    for (auto [cols, rows] : std::vector<std::pair<int, int>>{{2, 3}, {3, 3}, {4, 2}}) {
        std::istringstream in(bytes, std::ios::binary);
        TIntReader reader(in);
        EXPECT_THROW(TField(reader, cols, rows), EInvalidSave) << cols << " by " << rows;
    }
}

TEST(FigureShape, LeadingEmptyRowsStopAtTheFirstRowHoldingOne)
{
    struct TCase {
        const char *Name;
        TRows Shape;
        int Expected;
    };
    // GapBelowFirstRow gives 1, not 3, because counting ends at row 1 whatever lies below.
    // OnlyOneCounts gives 3, because the 2 and the 3 in rows 0 and 1 do not end the count.
    const std::vector<TCase> cases{
        {"Straight", KindShape(0), 2},
        {"HookBelow", KindShape(1), 2},
        {"HookAbove", KindShape(2), 1},
        {"Square", KindShape(4), 1},
        {"Empty", KindShape(7), 5},
        {"TopRowFilled", {"#....", ".....", ".....", ".....", "....."}, 0},
        {"GapBelowFirstRow", {".....", "#....", ".....", "#....", "....."}, 1},
        {"OnlyOneCounts", {"2....", ".3...", ".....", "...#.", "....."}, 3},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TFigure figure;
        SetShape(figure, c.Shape);
        EXPECT_EQ(figure.LeadingEmptyRows(), c.Expected);
    }
}

TEST(FigureShape, CopyingConstructorCopiesCellsIntoANewShape)
{
    TFigure prototype;
    EXPECT_EQ(BoardRows(prototype.Shape), KindShape(7));
    SetShape(prototype, {"#....", ".2...", "..#..", "...#.", "....#"});
    TFigure copy(prototype);
    EXPECT_EQ(BoardRows(copy.Shape), BoardRows(prototype.Shape));
    // Changing the copy must leave the prototype alone; with a shared shape the 1 at (0, 0) would
    // vanish from both.
    copy.Shape.Put(0, 0, 0);
    EXPECT_EQ(prototype.Shape.Get(0, 0), 1);
}

TEST(FigureShape, SavesTheShapeOnlyAndLoadsIt)
{
    TFigure figure;
    SetShape(figure, KindShape(3));
    std::ostringstream out(std::ios::binary);
    TIntWriter writer(out);
    figure.SaveTo(writer);
    const std::string expected = TBytes().PutGrid(KindShape(3)).bytes;
    ASSERT_EQ(out.str(), expected);

    std::istringstream in(expected, std::ios::binary);
    TIntReader reader(in);
    const TFigure loaded(reader);
    EXPECT_EQ(BoardRows(loaded.Shape), KindShape(3));
}

TEST(FigureShape, StoredBoxOtherThanFiveByFiveIsDamage)
{
    for (const TRows &shape : {TRows{"....", "....", "....", "....", "...."}, TRows{".....", ".....", "....."}}) {
        std::istringstream in(TBytes().PutGrid(shape).bytes, std::ios::binary);
        TIntReader reader(in);
        // The braces matter: TFigure(reader) as a statement would declare a new figure named
        // reader and read nothing.
        EXPECT_THROW(TFigure{reader}, EInvalidSave);
    }
}

} // namespace
