/*
 * Checks the geometry of falling figures: turning and copying their 5 by 5 box, testing whether
 * they fit on a framed board, stamping them, shifting them and marking the cells they can reach.
 * Shapes, boards and results are written as rows of text, which the fixtures convert to and from
 * the engine's types, so an expected result can be read as a drawing. The fit rule underlies the
 * later tests: a shift happens only where the figure fits, and a reach walk ends at the first
 * position where it does not. Positions name the top left corner of the box, not of the filled
 * cells, so they may be negative.
 */
#include "CaseName.h"
#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace fixtures;

namespace {

// The square fills box columns 1 and 2 in rows 1 and 2, so at position (0, 0) it already touches
// the left and top edges of the playable area.
const TRows Square = KindShape(4);
// No shape used here contains a 9, so a cell that an operation fails to overwrite stands out in
// the result.
const TRows NineFilled{"99999", "99999", "99999", "99999", "99999"};

struct TTurnCase : TNamedCase {
    TRows Source;
    bool Left;
    int Turns;
    TRows Expected;
};

// Turning is about the centre cell of the box, not of the figure. A clockwise turn takes row r,
// column c to row c, column 4 - r, so the off-centre square moves: its cells in columns 1 and 2
// end up in columns 2 and 3.
class TransformerTurn : public testing::TestWithParam<TTurnCase> {};

TEST_P(TransformerTurn, TurnsTheWholeBoxAboutItsCentre)
{
    const TTurnCase &c = GetParam();
    const TTransformer transformer;
    TFigure current;
    SetShape(current, c.Source);
    for (int turn = 0; turn < c.Turns; ++turn) {
        // The target is written whole, so leftovers in it must not survive.
        TFigure target;
        SetShape(target, NineFilled);
        if (c.Left)
            transformer.TurnCounterClockwise(target, current);
        else
            transformer.TurnClockwise(target, current);
        // The turned shape becomes the source of the next turn, so a case with two turns tests
        // their combination.
        transformer.CopyShape(current, target);
    }
    EXPECT_EQ(BoardRows(current.Shape), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TransformerTurn,
    testing::Values(
        TTurnCase{"StraightLeft", KindShape(0), true, 1, {".....", "..#..", "..#..", "..#..", "..#.."}},
        TTurnCase{"StraightRight", KindShape(0), false, 1, {"..#..", "..#..", "..#..", "..#..", "....."}},
        TTurnCase{"StraightRightTwice", KindShape(0), false, 2, {".....", ".....", ".####", ".....", "....."}},
        TTurnCase{"SquareRightMovesRight", Square, false, 1, {".....", "..##.", "..##.", ".....", "....."}},
        TTurnCase{"SquareLeftMovesDown", Square, true, 1, {".....", ".....", ".##..", ".##..", "....."}},
        TTurnCase{"HookAboveRight", KindShape(2), false, 1, {"..#..", "..#..", "..##.", ".....", "....."}},
        TTurnCase{"HookAboveLeft", KindShape(2), true, 1, {".....", ".....", ".##..", "..#..", "..#.."}},
        TTurnCase{"ValuesTravelWithTheirCells", {"23456", ".....", ".....", ".....", "....."}, false, 1,
                  {"....2", "....3", "....4", "....5", "....6"}}),
    CaseName);

// Ending at the start after four turns would also hold for a turn that did nothing or went the
// wrong way. Every intermediate shape is therefore recorded and compared with a turned drawing.
// Kind 7, the empty figure, is included.
TEST(TransformerTurn, FourTurnsInOneDirectionRestoreEveryKind)
{
    const TTransformer transformer;
    for (int kind = 0; kind < 8; ++kind) {
        for (bool left : {false, true}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + (left ? " left" : " right"));
            TFigure a;
            TFigure b;
            SetShape(a, KindShape(kind));
            std::vector<TRows> seen;
            for (int turn = 0; turn < 4; ++turn) {
                if (left)
                    transformer.TurnCounterClockwise(b, a);
                else
                    transformer.TurnClockwise(b, a);
                transformer.CopyShape(a, b);
                seen.push_back(BoardRows(a.Shape));
            }
            EXPECT_EQ(seen.back(), KindShape(kind));
            // Each step matches an independent quarter turn of the drawing.
            TRows expected = KindShape(kind);
            for (int turn = 0; turn < 4; ++turn) {
                expected = TurnRows(expected, left);
                EXPECT_EQ(seen[turn], expected) << "after turn " << turn + 1;
            }
        }
    }
}

TEST(TransformerCopy, CopyShapeOverwritesEveryCell)
{
    const TTransformer transformer;
    TFigure source;
    TFigure target;
    SetShape(source, KindShape(3));
    // Filling the target first shows that empty source cells are copied too, not just the filled
    // ones.
    SetShape(target, NineFilled);
    transformer.CopyShape(target, source);
    EXPECT_EQ(BoardRows(target.Shape), KindShape(3));
}

// The frame is part of the board's cells: columns 1 to 6 and rows 1 to 4 are playable.
const TRows Board8x6{"########", "#......#", "#......#", "#......#", "#......#", "########"};

struct TFitCase {
    const char *Name;
    int Kind;
    int X;
    int Y;
    bool Fits;
};

// Only filled cells count, and cells outside the board do not block; it is the frame that stops a
// figure. The straight figure fills box row 2, columns 0 to 3. At (3, -1) it covers columns 3 to 6
// of row 1 and fits, though its empty fifth column lies on the frame. At (1, -10) it is wholly
// above the board and fits as well.
TEST(TransformerFit, FilledCellsDecideNotTheBox)
{
    const std::vector<TFitCase> cases{
        {"StraightAtEntryAboveTheBoard", 0, 1, -1, true},
        {"StraightIntoLeftFrame", 0, 0, -1, false},
        {"StraightIntoTopFrame", 0, 1, -2, false},
        {"EmptyBoxColumnOverRightFrame", 0, 3, -1, true},
        {"StraightIntoRightFrame", 0, 4, -1, false},
        {"StraightOnLowestRow", 0, 1, 2, true},
        {"StraightIntoFloor", 0, 1, 3, false},
        {"WhollyAboveTheBoard", 0, 1, -10, true},
        {"WhollyRightOfTheBoard", 0, 20, 1, true},
        {"SquareIntoTopFrame", 4, 1, -1, false},
        {"EmptyFigureOnTheFrame", 7, 0, 0, true},
        {"EmptyFigureOnTheFloor", 7, 3, 3, true},
    };
    const TTransformer transformer;
    const TField board = FieldFromRows(Board8x6);
    for (const TFitCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TFigure figure;
        TFallingFigure at;
        SetShape(figure, KindShape(c.Kind));
        EXPECT_EQ(transformer.FitsAt(c.X, c.Y, board, figure), c.Fits);
        at.Column = c.X;
        at.Row = c.Y;
        // Both forms of the test must agree, whether the position comes as two numbers or in the
        // falling figure's record.
        EXPECT_EQ(transformer.FitsHere(board, figure, at), c.Fits);
    }
}

// The coordinates in the notes below are column first, then row. The block at (4, 2) is met once
// by the row of three and once by the single cell above it; the two fitting positions pass close
// by it.
TEST(TransformerFit, ObstacleInsideTheBoardBlocksOnlyWhereCovered)
{
    const TTransformer transformer;
    const TField board = FieldFromRows({"########", "#......#", "#...#..#", "#......#", "#......#", "########"});
    TFigure figure;
    SetShape(figure, KindShape(2)); // cells (0,2), (1,2), (2,2), (2,1)
    EXPECT_FALSE(transformer.FitsAt(2, 0, board, figure)); // the row part meets (4, 2)
    EXPECT_TRUE(transformer.FitsAt(1, 0, board, figure));
    EXPECT_FALSE(transformer.FitsAt(2, 1, board, figure)); // the hook meets (4, 2)
    EXPECT_TRUE(transformer.FitsAt(3, 1, board, figure));
}

// Regression: a fit test that scanned box columns 0 to 3 only let a figure whose
// cells reach column 4 slide into the right frame or over a block, and shaded
// reach where it could not go. On a 9 by 8 board, box column 4 of a figure at (3, 1)
// lies on column 7, the last playable one.
TEST(TransformerFit, CellsInTheLastBoxColumnBlockLikeAnyOther)
{
    const TTransformer transformer;
    const TField board = FieldFromRows(FramedRows(9, 8));
    constexpr int X = 3;
    constexpr int Y = 1;
    // Collects each kind and turn that has a cell in column 4, so the final check proves the loop
    // did not pass by skipping everything.
    std::vector<std::pair<int, int>> reachingColumn4; // kind, quarter turns
    for (int kind = 0; kind < 7; ++kind) {
        TRows shape = KindShape(kind);
        // The shape is turned clockwise after each round, including rounds left early by continue,
        // so it stays in step with the turn count.
        for (int turns = 0; turns < 4; ++turns, shape = TurnRows(shape, false)) {
            std::vector<int> rows; // the box rows of the figure's cells in column 4
            for (int r = 0; r < 5; ++r)
                if (shape[static_cast<std::size_t>(r)][4] == '#')
                    rows.push_back(r);
            if (rows.empty())
                continue;
            reachingColumn4.emplace_back(kind, turns);
            SCOPED_TRACE("kind " + std::to_string(kind) + " turned " + std::to_string(turns) + " times");
            TFigure figure;
            TFallingFigure at;
            SetShape(figure, shape);
            // The rest relies on this position being free; if it were not, the refusals below
            // would prove nothing about column 4.
            ASSERT_TRUE(transformer.FitsAt(X, Y, board, figure));

            // One column further, column 4 meets the right frame.
            EXPECT_FALSE(transformer.FitsAt(X + 1, Y, board, figure));
            at.Column = X + 1;
            at.Row = Y;
            EXPECT_FALSE(transformer.FitsHere(board, figure, at));
            at.Column = X;
            // A refused shift must also leave the position as it was, which the next line checks.
            EXPECT_FALSE(ShiftIfFits(transformer, 1, 0, at, figure, board));
            EXPECT_EQ(at.Column, X);

            // A walk to the right from one column back reaches the wall in one step
            // and shades the column-4 cells there.
            at.Column = X - 1;
            TField grid(9, 8);
            // The limit of 0 has no effect because the walk is unlimited. Step 1 is the start at
            // column 2 and step 2 is column 3, where box column 4 lies on board column 7; column 4
            // would hit the frame.
            transformer.MarkReach(0, 1, 0, at, figure, board, true, grid);
            EXPECT_EQ(MaxStep(grid), 2);
            for (int r : rows)
                EXPECT_EQ(grid.Get(X + 4, Y + r), 2) << "box row " << r;

            // A block under any one column-4 cell stops the figure short of it.
            for (int r : rows) {
                SCOPED_TRACE("block under box row " + std::to_string(r));
                // Each block goes into a fresh copy of the board, so a single cell must be enough
                // to stop the figure.
                TField blocked = board;
                blocked.Put(X + 4, Y + r, 1);
                EXPECT_FALSE(transformer.FitsAt(X, Y, blocked, figure));
                at.Column = X - 1;
                EXPECT_FALSE(ShiftIfFits(transformer, 1, 0, at, figure, blocked));
                EXPECT_EQ(at.Column, X - 1);
            }
        }
    }
    // Turned half round, the straight figure and both hooks with three cells in a
    // row end in column 4; no other kind and turn reaches it.
    EXPECT_EQ(reachingColumn4, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
}

struct TStampCase {
    const char *Name;
    int Kind;
    int X;
    int Y;
    int Value;
    TRows Expected;
};

// Stamping does not test the fit: at (1, -2) the row of three overwrites the top frame at columns
// 1 to 3, while the cell above it falls on row -1 and is dropped. An empty figure changes nothing.
TEST(TransformerStamp, WritesCoveredCellsInsideTheBoardOnly)
{
    const std::vector<TStampCase> cases{
        {"InsideTheBoard", 2, 2, 1, 3, {"########", "#......#", "#...3..#", "#.333..#", "#......#", "########"}},
        {"PartlyAboveTheBoard", 2, 1, -2, 3, {"#333####", "#......#", "#......#", "#......#", "#......#", "########"}},
        {"EmptyFigure", 7, 1, 1, 3, Board8x6},
    };
    const TTransformer transformer;
    for (const TStampCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TField board = FieldFromRows(Board8x6);
        TFigure figure;
        SetShape(figure, KindShape(c.Kind));
        transformer.StampAt(c.Value, board, c.X, c.Y, figure);
        EXPECT_EQ(BoardRows(board), c.Expected);
    }
}

// The expected position is given even for refused moves, where it must equal the start.
struct TShiftCase {
    const char *Name;
    int X;
    int Y;
    int Dx;
    int Dy;
    bool Moved;
    int ExpectedX;
    int ExpectedY;
};

// With the square's cells in box columns 1 and 2, position 4 covers columns 5 and 6, the last
// playable ones, and row position 2 rests on the floor. One step further in either direction is
// refused.
TEST(TransformerShift, MovesOnlyWhereTheFigureFits)
{
    const std::vector<TShiftCase> cases{
        {"IntoLeftFrame", 0, 0, -1, 0, false, 0, 0},
        {"IntoRightFrame", 4, 0, 1, 0, false, 4, 0},
        {"RightIntoFreeCells", 3, 0, 1, 0, true, 4, 0},
        {"LeftIntoFreeCells", 1, 2, -1, 0, true, 0, 2},
        {"DownOntoTheFloor", 0, 1, 0, 1, true, 0, 2},
        {"DownIntoTheFloor", 0, 2, 0, 1, false, 0, 2},
        {"UpIntoTheTopFrame", 2, 0, 0, -1, false, 2, 0},
        {"JumpTwoColumns", 1, 0, 2, 0, true, 3, 0},
    };
    const TField board = FieldFromRows(Board8x6);
    for (const TShiftCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const TTransformer transformer;
        TFigure figure;
        TFallingFigure at;
        SetShape(figure, Square);
        at.Column = c.X;
        at.Row = c.Y;
        EXPECT_EQ(ShiftIfFits(transformer, c.Dx, c.Dy, at, figure, board), c.Moved);
        EXPECT_EQ(at.Column, c.ExpectedX);
        EXPECT_EQ(at.Row, c.ExpectedY);
    }
}

// Wide and low for sideways walks, with columns 1 to 8 playable; the narrow board below has rows 1
// to 6 for downward ones.
const TRows Board10x5{"##########", "#........#", "#........#", "#........#", "##########"};
const TRows Board6x8{"######", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#", "######"};

// Dx and Dy give the direction of one step. Step 1 is the starting position, and a limited walk
// marks only steps below Limit, so 3 marks two positions and 1 marks none. Unlimited ignores Limit
// and runs until the figure no longer fits.
struct TReachCase : TNamedCase {
    TRows Board;
    TRows Shape;
    int X;
    int Y;
    int Limit;
    int Dx;
    int Dy;
    bool Unlimited;
    TRows Initial; // empty: a cleared grid
    TRows Expected;
};

class TransformerMarkReach : public testing::TestWithParam<TReachCase> {};

// Cells already marked are kept, which gives overlapping positions the smallest step. The square
// from column 1 with limit 3 covers columns 1 and 2, then 2 and 3, and reads 1, 1, 2. An earlier 9
// also stays, though it is larger than the new step.
TEST_P(TransformerMarkReach, MarksTheSmallestStepOfEveryCoveredCell)
{
    const TReachCase &c = GetParam();
    const TTransformer transformer;
    const TField board = FieldFromRows(c.Board);
    TFigure figure;
    TFallingFigure at;
    SetShape(figure, c.Shape);
    at.Column = c.X;
    at.Row = c.Y;
    // The grid has the same size as the board, so marks and board cells share coordinates.
    TField grid = FieldFromRows(c.Initial.empty() ? EmptyRows(board.ColCount(), board.RowCount()) : c.Initial);
    transformer.MarkReach(c.Limit, c.Dx, c.Dy, at, figure, board, c.Unlimited, grid);
    EXPECT_EQ(StepRows(grid), c.Expected);
    // The walk must not move the falling figure itself, as marking is only a look ahead.
    EXPECT_EQ(at.Column, c.X);
    EXPECT_EQ(at.Row, c.Y);
}

// The walk stops at the first blocked position, even when later ones would be free: a start inside
// the left frame marks nothing, though one step right would fit. In the last case the hook's lower
// cell starts at row 2 and meets the block at row 5, so only three steps are marked.
INSTANTIATE_TEST_SUITE_P(
    SmallBoards, TransformerMarkReach,
    testing::Values(
        TReachCase{"LimitThreeMarksTwoSteps", Board10x5, Square, 0, 0, 3, 1, 0, false, {},
                   {"..........", ".112......", ".112......", "..........", ".........."}},
        TReachCase{"LimitTwoMarksTheCurrentPositionOnly", Board10x5, Square, 0, 0, 2, 1, 0, false, {},
                   {"..........", ".11.......", ".11.......", "..........", ".........."}},
        TReachCase{"LimitOneMarksNothing", Board10x5, Square, 0, 0, 1, 1, 0, false, {},
                   EmptyRows(10, 5)},
        TReachCase{"UnlimitedRunsToTheFrame", Board10x5, Square, 0, 0, 1, 1, 0, true, {},
                   {"..........", ".11234567.", ".11234567.", "..........", ".........."}},
        TReachCase{"StopsAtTheFirstObstacle",
                   {"##########", "#........#", "#.....#..#", "#........#", "##########"}, Square, 0, 0, 20, 1, 0,
                   false, {}, {"..........", ".11234....", ".11234....", "..........", ".........."}},
        TReachCase{"LeftwardsWithLimitFour", Board10x5, Square, 5, 0, 4, -1, 0, false, {},
                   {"..........", "....3211..", "....3211..", "..........", ".........."}},
        TReachCase{"StartPositionBlockedMarksNothing", Board10x5, Square, -1, 0, 5, 1, 0, false, {},
                   EmptyRows(10, 5)},
        TReachCase{"EarlierMarksAreKept", Board10x5, Square, 3, 0, 3, 1, 0, false,
                   {"..........", ".....9....", "..........", "..........", ".........."},
                   {"..........", "....192...", "....112...", "..........", ".........."}},
        TReachCase{"DownwardsToTheFloor", Board6x8, Square, 0, 0, 1, 0, 1, true, {},
                   {"......", ".11...", ".11...", ".22...", ".33...", ".44...", ".55...", "......"}},
        TReachCase{"DownwardsFromTheFloorMarksStepOne", Board6x8, Square, 0, 4, 1, 0, 1, true, {},
                   {"......", "......", "......", "......", "......", ".11...", ".11...", "......"}},
        TReachCase{"DownwardsHookStopsAboveObstacle",
                   {"######", "#....#", "#....#", "#....#", "#....#", "#..#.#", "#....#", "######"}, KindShape(1),
                   1, -1, 1, 0, 1, true, {},
                   {"......", ".111..", ".221..", ".332..", "...3..", "......", "......", "......"}}),
    CaseName);

} // namespace
