/*
 * Plays the game engine turn by turn from positions with known outcomes and compares the board,
 * counters, figure and reach grids with rows and numbers worked out beforehand. A test makes a
 * game from options, overwrites what chance would decide (board, falling figure, coming kinds,
 * counters), plays, and reads the state back. That order matters: a landing scores, may lengthen
 * the game and then brings in the next figure, so limits and coming kinds have to stand before the
 * drop. Boards are text rows with '#' for a filled cell or the frame and '.' for an empty one; row
 * 0 is the top frame and the last row is the floor.
 */
#include "CaseName.h"
#include "EngineFixtures.h"
#include "GameParts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

// Kind 0 lies flat in box row 2, columns 0 to 3. Placed at column 4 and landed on the floor of a
// 22-row board it fills columns 4 to 7 of row 20.
const TRows Straight = KindShape(0);

// ---------------------------------------------------------------- placing

// Regression: a figure placed with its box's centre off the board once had its
// reach walked for ever. Such a place is refused and the game stays as it was.
TEST(CorePlace, RefusesABoxWhoseCentreIsOffTheBoard)
{
    struct TCase {
        const char *What;
        int Column, Row;
        // Whether Place accepts the position. It also picks which position the checks expect
        // afterwards: the asked one, or the one the game had before.
        bool Taken;
    };
    // A 12 x 22 board: its inside is columns and rows 1 .. width/height - 2,
    // and the box's centre lies BoxCentre cells right of and below its corner.
    const TCase cases[] = {
        {"centre on the top-left inside cell", 1 - BoxCentre, 1 - BoxCentre, true},
        {"centre on the bottom-right inside cell", 10 - BoxCentre, 20 - BoxCentre, true},
        {"centre on the left wall", -BoxCentre, 5, false},
        {"centre on the right wall", 11 - BoxCentre, 5, false},
        {"centre above the board", 4, -BoxCentre, false},
        {"centre on the floor", 4, 21 - BoxCentre, false},
        {"far beyond, as 32-bit words can say", 2147483647, -2147483647 - 1, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        auto core = TCore::Create(FirstStartSettings());
        const TFallingFigure before = core->Falling();
        // The values are kind, quarter turns, and the column and row of the box's corner. Only the
        // centre is judged, not whether the figure fits: kind 2 fills box columns 0 to 2, so with
        // its centre on column 1 it reaches out to column -1, and the place is still taken.
        const TFallingFigure asked{2, 0, c.Column, c.Row};
        EXPECT_EQ(core->Place(asked), c.Taken);
        EXPECT_EQ(core->Falling().Column, c.Taken ? c.Column : before.Column);
        EXPECT_EQ(core->Falling().Row, c.Taken ? c.Row : before.Row);
    }
}

// ---------------------------------------------------------------- new game

TEST(CoreNewGame, StartsWithAFramedBoardAndTheFirstFigureAtTheTop)
{
    // The two sorts of game draw their figures from different supplies, so both have to show the
    // same start.
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        TOption window;
        window.SetLimited(limited);
        const auto core = TCore::Create(window.Settings());

        EXPECT_FALSE(TGameParts::GameOver(*core));
        EXPECT_FALSE(core->IsGameOver());
        EXPECT_EQ(BoardRows(core->Board()), FramedRows(12, 22));
        // The entering figure's moves are marked from the start: no caller marks them.
        EXPECT_GT(MaxStep(core->DownReach()), 1);

        // A kind outside 0 to 6 stops the test here, before it is used to look up a shape.
        const int kind = KindOf(core->Figure());
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, 7);
        // RotatedFigure holds the falling figure one quarter turn ahead, worked out before anyone
        // asks to turn. The false stands for turning right, the direction in force here.
        EXPECT_EQ(BoardRows(core->RotatedFigure().Shape), TurnRows(KindShape(kind), false));

        // FiguresUsed starts at 1, not 0, because the figure already falling counts as used.
        EXPECT_EQ(OptionDump(core->Settings(), core->Counters()),
                  OptionDump(window.Settings(), {.Score = 0, .Rows = 0, .FiguresUsed = 1, .SpeedInForce = 8}));
        EXPECT_EQ(core->Falling(), (TFallingFigure{kind, 0, 4, EntryFigureY(kind)}));

        if (limited) {
            // A limited game has its whole sequence drawn at the start, here 10 kinds for a limit
            // of 10, and the falling figure is the first of them.
            const auto supply = LimitedSupply(*core);
            ASSERT_EQ(supply.Sequence.size(), 10u);
            EXPECT_EQ(kind, supply.Sequence[0]);
        } else {
            // An unlimited game has no such sequence to compare with; it remembers the kind it
            // brought in last.
            EXPECT_EQ(kind, UnlimitedSupply(*core).LastKind);
        }
    }
}

// Level 3 means three debris rows. On 22 rows they are rows 18 to 20, right above the floor in row
// 21, so rows 0 to 17 must equal those of an empty framed board.
TEST(CoreNewGame, LevelPutsDebrisInTheLowestRows)
{
    TOption window;
    window.SetLevel(3);
    const auto core = TCore::Create(window.Settings());
    const TRows board = BoardRows(core->Board());
    const TRows framed = FramedRows(12, 22);
    EXPECT_TRUE(std::equal(framed.begin(), framed.begin() + 18, board.begin()));
    EXPECT_EQ(board[21], framed[21]);
    EXPECT_TRUE(core->Board().HasFrame());
    for (int r = 18; r <= 20; ++r) {
        // The debris is random, so a row is checked for its form alone: nothing but filled and
        // empty cells, and at least one gap.
        EXPECT_EQ(board[r].find_first_not_of(".#"), std::string::npos) << board[r];
        EXPECT_NE(board[r].find('.'), std::string::npos) << "full debris row " << board[r];
    }
}

TEST(CoreNewGame, EntryColumnDependsOnBoardWidth)
{
    // The expected columns agree with (width - 3) / 2 rounded down: 9 gives 3, and 12 gives 4 from
    // 4.5. The entry row follows from the kind and not from the width.
    const std::vector<std::pair<int, int>> cases{{8, 2}, {9, 3}, {10, 3}, {11, 4}, {12, 4}};
    for (auto [width, column] : cases) {
        SCOPED_TRACE("Width " + std::to_string(width));
        TOption window;
        window.SetWidth(width);
        const auto core = TCore::Create(window.Settings());
        EXPECT_EQ(core->Falling().Column, column);
        EXPECT_EQ(core->Falling().Row, EntryFigureY(KindOf(core->Figure())));
    }
}

// ---------------------------------------------------------------- moves

TEST(CoreMoves, DropOnAnEmptyBoardLandsOnTheLowestRowAndBringsTheNextFigure)
{
    for (int kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const int nextKind = (kind + 1) % 7;
        auto core = TCore::Create(FirstStartSettings());
        // Index 1 is the next figure, since index 0 is already falling. The next kind always
        // differs from the landing one, so a game that kept the old figure would be noticed.
        LimitedSupply(*core).Sequence[1] = nextKind;
        PlaceFigure(*core, KindShape(kind), 4, EntryFigureY(kind));
        TGameParts::Drop(*core);

        const TRows &shape = KindShape(kind);
        // Finds the lowest box row with a filled cell; that row ends on board row 20, the last one
        // above the floor. For the straight figure it is box row 2, so box row r lands on board
        // row 20 - 2 + r.
        int lowest = 0;
        for (int r = 0; r < 5; ++r)
            if (shape[r].find('#') != std::string::npos)
                lowest = r;
        TRows expected = FramedRows(12, 22);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                if (shape[r][c] == '#')
                    expected[20 - lowest + r][4 + c] = '#';
        EXPECT_EQ(BoardRows(core->Board()), expected);

        EXPECT_FALSE(core->IsGameOver());
        EXPECT_EQ(core->Counters().FiguresUsed, 2);
        EXPECT_EQ(KindOf(core->Figure()), nextKind);
        EXPECT_EQ(BoardRows(core->RotatedFigure().Shape), TurnRows(KindShape(nextKind), false));
        EXPECT_EQ(core->Falling().Column, 4);
        EXPECT_EQ(core->Falling().Row, EntryFigureY(nextKind));
    }
}

// Empty but for one filled cell in column 3 of row 6, which stops a figure falling over it before
// it gets to the floor.
const TRows BoardA{"########", "#......#", "#......#", "#......#", "#......#",
                   "#......#", "#..#...#", "#......#", "#......#", "########"};

struct TFormCase : TNamedCase {
    TMove Move;
    // The step as the reach grids number it: step 1 is where the figure stands, so step n moves n
    // - 1 cells. Fall with 3 goes from row 1 to row 3. Turn and Drop are given 0.
    int N;
    bool RotateLeft;
    // The box's position after the whole turn. A sideways move or a quarter turn includes one row
    // of fall, so Right with 2 from column 2, row 1 ends at column 3, row 2. After a drop it is
    // the next figure's entry position.
    int ExpectedX;
    int ExpectedY;
    TRows ExpectedShape;
    int ExpectedFiguresUsed;
    TRows ExpectedBoard;
};

class CoreTurnForms : public testing::TestWithParam<TFormCase> {};

TEST_P(CoreTurnForms, MoveThenFallOneRowOrLand)
{
    const TFormCase &c = GetParam();
    // The unary plus makes the lambda a plain function pointer, a type the conditional can share
    // with nullptr.
    auto core = SmallGame(8, 10, 0, c.RotateLeft ? +[](TOption &o) { o.SetRotateLeft(true); } : nullptr);
    SetBoard(*core, BoardA);
    PlaceFigure(*core, KindShape(2), 2, 1);

    PlayMove(*core, c.Move, c.N);

    EXPECT_EQ(core->Falling().Column, c.ExpectedX);
    EXPECT_EQ(core->Falling().Row, c.ExpectedY);
    EXPECT_EQ(BoardRows(core->Figure().Shape), c.ExpectedShape);
    // The turned figure has to be renewed after a quarter turn and after a landing alike, or the
    // next turn would use an outdated shape.
    EXPECT_EQ(BoardRows(core->RotatedFigure().Shape), TurnRows(c.ExpectedShape, c.RotateLeft));
    EXPECT_EQ(core->Counters().FiguresUsed, c.ExpectedFiguresUsed);
    EXPECT_EQ(BoardRows(core->Board()), c.ExpectedBoard);
    EXPECT_FALSE(core->IsGameOver());

    // The grids describe the new position only: nothing is left of the old one.
    TField right(8, 10), left(8, 10), down(8, 10);
    // Works the three grids out again on blank fields and compares them with the game's own. A
    // mark left over from the old position would show up as a difference. The second and third
    // arguments are the direction: (1, 0) right, (-1, 0) left, (0, 1) down.
    const TTransformer &geometry = core->Transformer();
    geometry.MarkReach(3, 1, 0, core->Falling(), core->Figure(), core->Board(), false, right);
    geometry.MarkReach(3, -1, 0, core->Falling(), core->Figure(), core->Board(), false, left);
    geometry.MarkReach(0, 0, 1, core->Falling(), core->Figure(), core->Board(), true, down);
    EXPECT_EQ(StepRows(core->RightReach()), StepRows(right));
    EXPECT_EQ(StepRows(core->LeftReach()), StepRows(left));
    EXPECT_EQ(StepRows(core->DownReach()), StepRows(down));
}

// Kind 2 fills box row 2, columns 0 to 2, and the cell above the last of them. At column 2, row 1
// it covers columns 2 to 4 of row 3 and column 4 of row 2.
const TRows HookAbove = KindShape(2);

// In the drop case the filled cell in column 3 of row 6 stops the figure with its lower cells on
// row 5 and its upper one on row 4. The next figure is then a square, kind 4, at the entry column
// for width 8, which is 2.
INSTANTIATE_TEST_SUITE_P(
    FiveForms, CoreTurnForms,
    testing::Values(
        TFormCase{"FallTwoRows", TMove::Fall, 3, false, 2, 3, HookAbove, 1, BoardA},
        TFormCase{"FallStepOneStaysPut", TMove::Fall, 1, false, 2, 1, HookAbove, 1, BoardA},
        TFormCase{"RightOneColumnThenDown", TMove::Right, 2, false, 3, 2, HookAbove, 1, BoardA},
        // At speed 0 a sideways turn reaches one column: a step beyond what
        // the reach grid offers stops there, so no caller can outrun the speed.
        TFormCase{"RightBeyondTheSpeedStopsAtItsReach", TMove::Right, 3, false, 3, 2, HookAbove, 1, BoardA},
        TFormCase{"RightStepOneOnlyFalls", TMove::Right, 1, false, 2, 2, HookAbove, 1, BoardA},
        TFormCase{"LeftOneColumnThenDown", TMove::Left, 2, false, 1, 2, HookAbove, 1, BoardA},
        TFormCase{"TurnClockwiseThenDown", TMove::Turn, 0, false, 2, 2, TurnRows(HookAbove, false), 1, BoardA},
        TFormCase{"TurnCounterClockwiseThenDown", TMove::Turn, 0, true, 2, 2, TurnRows(HookAbove, true), 1,
                  BoardA},
        TFormCase{"DropLandsOnTheObstacle", TMove::Drop, 0, false, 2, 0, KindShape(4), 2,
                  {"########", "#......#", "#......#", "#......#", "#...#..#", "#.###..#", "#..#...#", "#......#",
                   "#......#", "########"}}),
    CaseName);

TEST(CoreMoves, MoveLeftAgainstTheFrameChangesNothing)
{
    auto core = SmallGame(8, 10, 0);
    // The square fills box columns 1 and 2, so with its box at column 0 it already stands against
    // the left wall.
    PlaceFigure(*core, KindShape(4), 0, 2);
    const TRows options = OptionDump(core->Settings(), core->Counters());
    const TRows board = BoardRows(core->Board());
    // A refused step costs nothing, not even the row of fall that a sideways turn takes when it is
    // played as a turn.
    EXPECT_FALSE(TGameParts::MoveLeft(*core));
    EXPECT_EQ(OptionDump(core->Settings(), core->Counters()), options);
    EXPECT_EQ(core->Falling(), (TFallingFigure{4, 0, 0, 2}));
    EXPECT_EQ(BoardRows(core->Board()), board);
    EXPECT_EQ(BoardRows(core->Figure().Shape), KindShape(4));

    // The way to the right is free, so the refusal above came from the wall and not from a figure
    // that cannot move at all.
    EXPECT_TRUE(TGameParts::MoveRight(*core));
    EXPECT_EQ(core->Falling().Column, 1);
}

struct TRotateCase {
    const char *Name;
    bool RotateLeft;
    int ObstacleCol; // 0: no obstacle
    int ObstacleRow;
    bool CanRotate;
};

TEST(CoreRotate, TurnsInPlaceOnlyWhenTheTurnedFigureFits)
{
    // A straight figure lying on row 5; turned right it would stand in column 3
    // on rows 3 to 6, turned left on rows 4 to 7.
    const std::vector<TRotateCase> cases{
        {"RightIntoFreeCells", false, 0, 0, true},
        {"RightBlockedAbove", false, 3, 3, false},
        {"RightFreeWhenOnlyBelowIsFilled", false, 3, 7, true},
        {"LeftIntoFreeCells", true, 0, 0, true},
        {"LeftBlockedBelow", true, 3, 7, false},
        {"LeftFreeWhenOnlyAboveIsFilled", true, 3, 3, true},
    };
    for (const TRotateCase &c : cases) {
        SCOPED_TRACE(c.Name);
        auto core = SmallGame(8, 10, 0, c.RotateLeft ? +[](TOption &o) { o.SetRotateLeft(true); } : nullptr);
        TRows board = FramedRows(8, 10);
        if (c.ObstacleCol != 0)
            board[c.ObstacleRow][c.ObstacleCol] = '#';
        SetBoard(*core, board);
        PlaceFigure(*core, Straight, 1, 3);

        EXPECT_EQ(core->CanRotate(), c.CanRotate);
        // Rotate is called whatever CanRotate said, so it has to refuse a blocked turn by itself
        // and leave the shape alone.
        TGameParts::Rotate(*core);
        const TRows expected = c.CanRotate ? TurnRows(Straight, c.RotateLeft) : Straight;
        EXPECT_EQ(BoardRows(core->Figure().Shape), expected);
        EXPECT_EQ(BoardRows(core->RotatedFigure().Shape), TurnRows(expected, c.RotateLeft));
        EXPECT_EQ(core->Falling().Column, 1);
        // Turning in place does not fall a row; that row belongs to a turn played through the
        // game, as in the cases of CoreTurnForms.
        EXPECT_EQ(core->Falling().Row, 3);
        EXPECT_EQ(BoardRows(core->Board()), board);
    }
}

TEST(CoreRotate, StraightFigureCannotTurnRightAfterEntering)
{
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "turning left" : "turning right");
        TOption window;
        window.SetRotateLeft(left);
        auto core = TCore::Create(window.Settings());
        // The straight figure is brought in by a real landing instead of being placed, so the test
        // sees the entry position the game itself chooses.
        LimitedSupply(*core).Sequence[1] = 0;
        TGameParts::Drop(*core);
        ASSERT_EQ(KindOf(core->Figure()), 0);
        ASSERT_EQ(core->Falling().Row, -1);

        // With the box at row -1 the bar lies on board row 1. Turned right it would stand on rows
        // -1 to 2, above the board; turned left on rows 0 to 3, through the top frame. Neither
        // fits.
        EXPECT_FALSE(core->CanRotate());
        TGameParts::Rotate(*core);
        EXPECT_EQ(BoardRows(core->Figure().Shape), Straight);
        EXPECT_EQ(BoardRows(core->RotatedFigure().Shape), TurnRows(Straight, left));
    }
}

// ---------------------------------------------------------------- reach

struct TReachCase : TNamedCase {
    int Speed;
    TRows Board;
    int Kind;
    int X;
    int Y;
    // In these grids a digit is the first step at which the figure covers the cell, and '.' is a
    // cell it does not reach. A square over columns 2 and 3 that can move two columns right
    // therefore gives 1123 and not 1233.
    TRows Right;
    TRows Left;
    TRows Down;
};

class CoreComputeReach : public testing::TestWithParam<TReachCase> {};

TEST_P(CoreComputeReach, SidewaysBySpeedAndDownToTheLanding)
{
    const TReachCase &c = GetParam();
    auto core = SmallGame(8, 10, c.Speed);
    // The sideways reach depends on the speed in force, so the expected grids mean nothing unless
    // the game really runs at the case's speed.
    ASSERT_EQ(core->Counters().SpeedInForce, c.Speed);
    // The board goes in before the figure, because the grids read below have to be those of this
    // figure on this board.
    SetBoard(*core, c.Board);
    PlaceFigure(*core, KindShape(c.Kind), c.X, c.Y);
    EXPECT_EQ(StepRows(core->RightReach()), c.Right);
    EXPECT_EQ(StepRows(core->LeftReach()), c.Left);
    EXPECT_EQ(StepRows(core->DownReach()), c.Down);
}

// Speed limits the sideways grids but not the downward one: at speed 0 the figure still reaches
// down three rows, to the place above the filled cell of row 6. In the second case the square
// stops at columns 4 and 5, before the filled cell in column 6, and on the left after one column,
// at the wall.
INSTANTIATE_TEST_SUITE_P(
    SmallBoard, CoreComputeReach,
    testing::Values(
        TReachCase{"SpeedZeroReachesOneColumn", 0, BoardA, 2, 2, 0,
                   {"........", "....12..", "..1112..", "........", "........", "........", "........", "........",
                    "........", "........"},
                   {"........", "...21...", ".2111...", "........", "........", "........", "........", "........",
                    "........", "........"},
                   {"........", "....1...", "..111...", "..222...", "..333...", "..444...", "........", "........",
                    "........", "........"}},
        TReachCase{"SpeedTwoStopsAtObstacleAndFrame", 2,
                   {"########", "#.....##", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
                    "#......#", "########"},
                   4, 1, 0,
                   {"........", "..1123..", "..1123..", "........", "........", "........", "........", "........",
                    "........", "........"},
                   {"........", ".211....", ".211....", "........", "........", "........", "........", "........",
                    "........", "........"},
                   {"........", "..11....", "..11....", "..22....", "..33....", "..44....", "..55....", "..66....",
                    "..77....", "........"}}),
    CaseName);

// ---------------------------------------------------------------- landing and scoring

TEST(CoreScoring, RowsRemovedAtOneLandingScoreTheSquare)
{
    for (int rows = 1; rows <= 4; ++rows) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        auto core = SmallGame(8, 10, 4);
        // Starting from values other than zero shows that the landing adds to the counters and
        // does not set them.
        TGameParts::Counters(*core).Score = 50;
        TGameParts::Counters(*core).Rows = 3;
        PrepareRowsForBar(*core, rows, 3);
        TGameParts::Drop(*core);

        // The points grow with the square of the rows: three rows at once give 900, so 50 becomes
        // 950, while three single rows would give 300.
        EXPECT_EQ(core->Counters().Score, 50 + 100 * rows * rows);
        EXPECT_EQ(core->Counters().Rows, 3 + rows);
        // What is left of the bar has moved down by the removed rows.
        TRows expected = FramedRows(8, 10);
        // The bar lands on rows 5 to 8. With three rows removed one of its cells is left, on row
        // 8; with four the loop does not run and the board is empty.
        for (int r = 5 + rows; r <= 8; ++r)
            expected[r][3] = '#';
        EXPECT_EQ(BoardRows(core->Board()), expected);
        EXPECT_EQ(core->Counters().FiguresUsed, 2);
        EXPECT_EQ(KindOf(core->Figure()), 4);
        EXPECT_FALSE(core->IsGameOver());
    }
}

TEST(CoreScoring, SpeedInForceDropsByOneForEveryTenThousandPoints)
{
    struct TCase {
        int ScoreBefore;
        int SpeedBefore;
        int Expected;
    };
    // The speed comes out as the chosen 5 less one for each full 10000 points after the landing,
    // and not below 0: 9899 + 100 stays at 5, 9900 + 100 gives 4, and 60000 still gives 0. The
    // last case shows that it is worked out from the setting: a speed of 2 goes back to 5 at a
    // score of 100.
    const std::vector<TCase> cases{{0, 5, 5},     {9899, 5, 5},  {9900, 5, 4},  {19899, 5, 4},
                                   {19900, 5, 3}, {49900, 5, 0}, {59900, 5, 0}, {0, 2, 5}};
    for (const TCase &c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.ScoreBefore) + "+100");
        auto core = SmallGame(10, 10, 5);
        TGameParts::Counters(*core).Score = c.ScoreBefore;
        TGameParts::Counters(*core).SpeedInForce = c.SpeedBefore;
        PrepareRowsForBar(*core, 1, 1);
        TGameParts::Drop(*core);
        EXPECT_EQ(core->Counters().Score, c.ScoreBefore + 100);
        EXPECT_EQ(core->Counters().SpeedInForce, c.Expected);
        // The speed the player chose stays as it was; only the speed in force moves.
        EXPECT_EQ(core->Settings().Speed, 5);
    }
}

TEST(CoreScoring, LandingWithoutRemovalKeepsTheSpeedInForce)
{
    auto core = SmallGame(10, 10, 5);
    // 30000 points would bring the speed down to 2 if it were worked out again. Without a removed
    // row it is not, so it stays at 5.
    TGameParts::Counters(*core).Score = 30000;
    PlaceFigure(*core, VerticalBar, 0, 1);
    TGameParts::Drop(*core);
    EXPECT_EQ(core->Counters().Score, 30000);
    EXPECT_EQ(core->Counters().SpeedInForce, 5);
    EXPECT_EQ(core->Counters().FiguresUsed, 2);
}

// Regression: the counters come from a saved game as any 32-bit value, and the
// landing that adds to them overflowed a plain int (undefined behaviour, and an
// abort under the sanitizers). The sum wraps to 32 bits; a wrapped negative
// becomes 0 through the setter.
struct TExtremeCounterCase : TNamedCase {
    bool Limited;
    std::size_t Offset; // of the counter in the engine's bytes (behind the magic number)
    // Written into the saved bytes as it is, negative values included.
    std::int32_t Stored;
    int Rows;         // removed by the landing; 4 with LevelChange also clears the board (+1000)
    bool LevelChange;
    // The value of the same word after the landing, not the amount added to it.
    std::int32_t Expected;
};

// These offsets are tied to the layout of the saved bytes. If a field is added before them they
// must move too, or the cases would patch some other word.
constexpr std::size_t ScoreWord = 20;
constexpr std::size_t LinesWord = 24;
constexpr std::size_t FiguresUsedWord = 68;
constexpr std::int32_t Max32 = 2147483647;
// Written as a subtraction because 2147483648 does not fit a 32-bit int, so the lowest value
// cannot be spelled as a minus sign before a number.
constexpr std::int32_t Min32 = -2147483647 - 1;

class CoreExtremeCounters : public testing::TestWithParam<TExtremeCounterCase> {};

TEST_P(CoreExtremeCounters, LandingWrapsTheSumToThirtyTwoBits)
{
    const TExtremeCounterCase &c = GetParam();
    auto core = c.Limited ? SmallGame(8, 10, 4) : SmallGame(8, 10, 4, [](TOption &o) { o.SetLimited(false); });
    SetOption(TGameParts::Settings(*core), TOptionId::LevelChange, c.LevelChange);
    PrepareRowsForBar(*core, c.Rows, 3);
    // The value goes in through the saved bytes and not through the counters, so the loading is
    // tested as well: a stored negative has to come out as 0 before the landing adds to it.
    std::string bytes = EngineBytes(*core);
    PatchWord(bytes, c.Offset, c.Stored);
    auto loaded = LoadEngineBytes(bytes);
    // Noted before the drop, because loading an extreme count can by itself mean the game is over.
    // The landing must neither end nor revive it.
    const bool endedBefore = loaded->IsGameOver();
    TGameParts::Settle(*loaded);

    PlayMove(*loaded, TMove::Drop, 0);

    EXPECT_EQ(WordAt(EngineBytes(*loaded), c.Offset), c.Expected);
    // Only one counter is patched. Where it is not the lines, they started at 0 and must equal the
    // rows just removed.
    EXPECT_EQ(loaded->Counters().Rows, c.Offset == LinesWord ? c.Expected : c.Rows);
    // A limited game whose count is beyond its limit was over before the landing.
    EXPECT_EQ(loaded->IsGameOver(), endedBefore);
    // Whatever the counters became, a game still up saves and loads as itself
    // (an ended game is never saved).
    if (!loaded->IsGameOver()) {
        const std::string saved = EngineBytes(*loaded);
        EXPECT_EQ(EngineBytes(*LoadEngineBytes(saved)), saved);
    }
}

// The row points and the clear bonus are added one after the other, and the sum is brought back
// into range after each. From the top value, 1600 wraps to a negative and becomes 0, and the bonus
// then gives 1000. From 1600 below the top the row points just fit and the bonus wraps, which
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Counters, CoreExtremeCounters,
    testing::Values(
        // Score: 100 for one row, 1600 + 1000 for four rows that clear the board.
        TExtremeCounterCase{"ScoreReachesTheTop", true, ScoreWord, Max32 - 100, 1, false, Max32},
        TExtremeCounterCase{"ScoreOnePastTheTopWrapsToZero", true, ScoreWord, Max32 - 99, 1, false, 0},
        TExtremeCounterCase{"ScoreAtTheTopWrapsToZero", true, ScoreWord, Max32, 1, false, 0},
        TExtremeCounterCase{"ScoreOfTheReportedFile", true, ScoreWord, 2147483597, 1, false, 0},
        TExtremeCounterCase{"ScoreWithClearBonusReachesTheTop", true, ScoreWord, Max32 - 2600, 4, true, Max32},
        TExtremeCounterCase{"ScoreWrapsOnlyAtTheClearBonus", true, ScoreWord, Max32 - 1600, 4, true, 0},
        TExtremeCounterCase{"UnlimitedScoreWrapsThenTakesTheClearBonus", false, ScoreWord, Max32, 4, true, 1000},
        TExtremeCounterCase{"UnlimitedScoreReachesTheTop", false, ScoreWord, Max32 - 100, 1, false, Max32},
        TExtremeCounterCase{"NegativeScoreLoadsAsZero", true, ScoreWord, -1, 1, false, 100},
        TExtremeCounterCase{"LowestScoreLoadsAsZero", false, ScoreWord, Min32, 1, false, 100},
        TExtremeCounterCase{"LowestScorePlusOneLoadsAsZero", true, ScoreWord, Min32 + 1, 1, false, 100},
        // Lines: three rows removed.
        TExtremeCounterCase{"LinesReachTheTop", true, LinesWord, Max32 - 3, 3, false, Max32},
        TExtremeCounterCase{"LinesOnePastTheTopWrapToZero", true, LinesWord, Max32 - 2, 3, false, 0},
        TExtremeCounterCase{"LinesAtTheTopWrapToZero", false, LinesWord, Max32, 3, false, 0},
        TExtremeCounterCase{"UnlimitedLinesReachTheTop", false, LinesWord, Max32 - 3, 3, false, Max32},
        TExtremeCounterCase{"LowestLinesLoadAsZero", true, LinesWord, Min32, 3, false, 3},
        TExtremeCounterCase{"NegativeLinesLoadAsZero", false, LinesWord, -1, 3, false, 3},
        // FiguresUsed: an unlimited game counts every new figure; a limited one
        // with more figures used than it has is over and counts no further.
        TExtremeCounterCase{"UnlimitedFiguresUsedReachTheTop", false, FiguresUsedWord, Max32 - 1, 1, false, Max32},
        TExtremeCounterCase{"UnlimitedFiguresUsedAtTheTopWrapToZero", false, FiguresUsedWord, Max32, 1, false, 0},
        TExtremeCounterCase{"UnlimitedLowestFiguresUsedLoadAsZero", false, FiguresUsedWord, Min32, 1, false, 1},
        TExtremeCounterCase{"UnlimitedNegativeFiguresUsedLoadAsZero", false, FiguresUsedWord, -1, 1, false, 1},
        TExtremeCounterCase{"LimitedFiguresUsedAtTheTopStay", true, FiguresUsedWord, Max32, 1, false, Max32},
        TExtremeCounterCase{"LimitedLowestFiguresUsedLoadAsZero", true, FiguresUsedWord, Min32, 1, false, 1}),
    CaseName);

struct TSkillCase {
    const char *Name;
    bool Limited;
    int Skill;
    int Rows;
    // The limit grows by skill times removed rows: skill 2 and three rows take it from 10 to 16.
    // It stops at 9990, however much the bonus would add.
    int LimitBefore;
    int LimitAfter;
    // Can be more than the limit: at skill 7 one row adds seven kinds to 9988, which makes 9995,
    // although the limit itself stops at 9990.
    int SequenceAfter; // limited only
};

TEST(CoreScoring, SkillBonusLengthensTheGame)
{
    const std::vector<TSkillCase> cases{
        {"LimitedSkillTwoThreeRows", true, 2, 3, 10, 16, 16},
        {"LimitedSkillZero", true, 0, 4, 10, 10, 10},
        {"UnlimitedCountsButDrawsNothing", false, 2, 3, 10, 16, 0},
        {"CappedAtTheLargestLimit", true, 7, 1, 9988, 9990, 9995},
    };
    for (const TSkillCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TOption window;
        SetBoardSize(window, 8, 10, 4);
        window.SetLimited(c.Limited);
        window.SetSkill(c.Skill);
        window.SetFigureLimit(c.LimitBefore);
        auto core = TCore::Create(window.Settings());
        TGameParts::Board(*core).AddFrame();
        std::vector<int> before;
        if (c.Limited) {
            auto supply = LimitedSupply(*core);
            std::fill(supply.Sequence.begin(), supply.Sequence.end(), 4);
            // A copy taken before the landing, to show that the bonus kinds are added behind the
            // known ones and change none of them.
            before = supply.Sequence;
        }
        PrepareRowsForBar(*core, c.Rows, 3);
        TGameParts::Drop(*core);

        // Checked for unlimited games as well: their limit is counted up too, though no kinds are
        // drawn for it.
        EXPECT_EQ(core->Settings().FigureLimit, c.LimitAfter);
        if (c.Limited) {
            const auto &sequence = LimitedSupply(*core).Sequence;
            ASSERT_EQ(static_cast<int>(sequence.size()), c.SequenceAfter);
            EXPECT_TRUE(std::equal(before.begin(), before.end(), sequence.begin()));
            // The added kinds are random, so only their range can be checked.
            for (std::size_t p = before.size(); p < sequence.size(); ++p) {
                EXPECT_GE(sequence[p], 0);
                EXPECT_LE(sequence[p], 6);
            }
        }
    }
}

struct TClearCase {
    const char *Name;
    int Height;
    bool LevelChange;
    int LevelBefore;
    int ScoreBefore;
    TRows Board;
    // The column of the flat bar's box, which is also the bar's first column: at 3 it fills
    // columns 3 to 6, the gap of the row "###....#".
    int BarX;
    int Score;
    int Level;
    int DebrisRows;
    TRows Expected; // the debris rows are checked separately
};

TEST(CoreClearBonus, ClearedBoardRaisesTheLevelAndRefillsDebris)
{
    const TRows empty10 = FramedRows(8, 10);
    // Takes the rows by value, so a case changes its own copy and the empty board stays usable for
    // the next.
    auto with = [](TRows rows, std::initializer_list<std::pair<int, const char *>> changes) {
        for (auto [r, text] : changes)
            rows[static_cast<std::size_t>(r)] = text;
        return rows;
    };
    // A board counts as cleared even with cells left in its lowest row: in the second case row 7
    // is removed, row 8 still holds cells, and the bonus is paid. A cell left higher up prevents
    // it. The level stops where the height allows no more, at 0 for 8 rows and 2 for 10. In the
    // last case the speed is judged at 9900 points, before the bonus makes them 10900, so it stays
    // at 4.
    const std::vector<TClearCase> cases{
        {"BonusOnClearedBoard", 10, true, 0, 0, with(empty10, {{8, "###....#"}}), 3, 1100, 1, 1, empty10},
        {"BonusWithCellsLeftInLowestRow", 10, true, 0, 0, with(empty10, {{7, "###....#"}, {8, "######.#"}}), 3,
         1100, 1, 1, empty10},
        {"NoBonusWithoutLevelChange", 10, false, 0, 0, with(empty10, {{8, "###....#"}}), 3, 100, 0, 0, empty10},
        {"LowestBoardGetsPointsButNoDebris", 8, true, 0, 0, with(FramedRows(8, 8), {{6, "###....#"}}), 3, 1100, 0,
         0, FramedRows(8, 8)},
        {"NoRemovalNoBonus", 10, true, 0, 0, empty10, 2, 0, 0, 0, with(empty10, {{8, "#.####.#"}})},
        {"RowsLeftAboveNoBonus", 10, true, 0, 0, with(empty10, {{5, "#.#....#"}, {8, "###....#"}}), 3, 100, 0, 0,
         with(empty10, {{6, "#.#....#"}})},
        {"LevelStopsAtItsCap", 10, true, 2, 0, with(empty10, {{8, "###....#"}}), 3, 1100, 2, 2, empty10},
        {"BonusPointsDoNotChangeSpeed", 10, true, 0, 9800, with(empty10, {{8, "###....#"}}), 3, 10900, 1, 1,
         empty10},
    };
    for (const TClearCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TOption window;
        SetBoardSize(window, 8, c.Height, 4);
        window.SetLevelChange(c.LevelChange);
        window.SetFigureLimit(40);
        auto core = TCore::Create(window.Settings());
        auto supply = LimitedSupply(*core);
        std::fill(supply.Sequence.begin(), supply.Sequence.end(), 4);
        SetOption(TGameParts::Settings(*core), TOptionId::Level, c.LevelBefore);
        TGameParts::Counters(*core).Score = c.ScoreBefore;
        SetBoard(*core, c.Board);
        PlaceFigure(*core, Straight, c.BarX, 1);
        TGameParts::Drop(*core);

        EXPECT_EQ(core->Counters().Score, c.Score);
        EXPECT_EQ(core->Settings().Level, c.Level);
        EXPECT_EQ(core->Counters().SpeedInForce, 4);
        const TRows board = BoardRows(core->Board());
        // For height 10 and one debris row this is row 8. Without debris it is the floor, so the
        // comparison below covers every row above it and the debris loop does not run.
        const int firstDebris = c.Height - 1 - c.DebrisRows;
        EXPECT_EQ(TRows(board.begin(), board.begin() + firstDebris),
                  TRows(c.Expected.begin(), c.Expected.begin() + firstDebris));
        EXPECT_EQ(board.back(), c.Expected.back());
        for (int r = firstDebris; r <= c.Height - 2; ++r) {
            EXPECT_EQ(board[r].front(), '#');
            EXPECT_EQ(board[r].back(), '#');
            EXPECT_EQ(board[r].find_first_not_of(".#"), std::string::npos) << board[r];
            // The frame is cut off first, so the gap has to be among the inside cells.
            EXPECT_NE(board[r].substr(1, board[r].size() - 2).find('.'), std::string::npos)
                << "full debris row " << board[r];
        }
    }
}

// Regression: the bonus without its debris passed the check above, since an
// empty row is not full either. Here the level goes from 2 to 3 on a 12 by 12
// board, so rows 8 to 10 get debris. A debris row may come out empty by chance
// (1 in 1024 with 10 cells), so each row must show a block in one of a few games.
TEST(CoreClearBonus, DebrisRowsOfTheBonusHoldBlocks)
{
    // Taking the games as independent, a row that is empty once in 1024 games is empty in all four
    // about once in a million million.
    constexpr int Games = 4;
    constexpr int FirstDebris = 8;
    constexpr int LastDebris = 10;
    // Collected over all the games, one flag for a row, with row 8 at index 0. It is judged only
    // after the last game.
    std::vector<bool> blockSeen(LastDebris - FirstDebris + 1, false);
    for (int game = 0; game < Games; ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        TOption window;
        SetBoardSize(window, 12, 12, 4);
        window.SetLevelChange(true);
        auto core = TCore::Create(window.Settings());
        auto supply = LimitedSupply(*core);
        std::fill(supply.Sequence.begin(), supply.Sequence.end(), 4);
        // Set to 2 so that one clear raises it to 3. A 12-row board allows that; on 10 rows the
        // level would stop at 2.
        SetOption(TGameParts::Settings(*core), TOptionId::Level, 2);
        TRows board = FramedRows(12, 12);
        // The gap in columns 6 to 9 is just what the flat bar placed at column 6 fills, so one row
        // is removed and the score is 100 + 1000.
        board[LastDebris] = "######....##";
        SetBoard(*core, board);
        PlaceFigure(*core, Straight, 6, 1);
        TGameParts::Drop(*core);

        ASSERT_EQ(core->Settings().Level, 3);
        ASSERT_EQ(core->Counters().Score, 1100);
        const TRows after = BoardRows(core->Board());
        const TRows framed = FramedRows(12, 12);
        EXPECT_EQ(TRows(after.begin(), after.begin() + FirstDebris), TRows(framed.begin(), framed.begin() + FirstDebris));
        EXPECT_EQ(after.back(), framed.back());
        for (int r = FirstDebris; r <= LastDebris; ++r) {
            const std::string inside = after[static_cast<std::size_t>(r)].substr(1, 10);
            EXPECT_NE(inside.find('.'), std::string::npos) << "full debris row " << r;
            if (inside.find('#') != std::string::npos)
                blockSeen[static_cast<std::size_t>(r - FirstDebris)] = true;
        }
    }
    for (int r = FirstDebris; r <= LastDebris; ++r)
        EXPECT_TRUE(blockSeen[static_cast<std::size_t>(r - FirstDebris)]) << "no block in row " << r << " in " << Games
                                                                          << " games";
}

// ---------------------------------------------------------------- end of the game

TEST(CoreGameOver, LimitedGameEndsWhenItsLastFigureLands)
{
    auto core = TCore::Create(FirstStartSettings());
    std::fill(LimitedSupply(*core).Sequence.begin(), LimitedSupply(*core).Sequence.end(), 0);
    // The first figure was brought in before the sequence was overwritten, so it has to be
    // replaced by hand. Row -1 is the straight figure's own entry row.
    PlaceFigure(*core, Straight, 4, -1);
    for (int figure = 1; figure <= 10; ++figure) {
        SCOPED_TRACE("figure " + std::to_string(figure));
        // Checked before each drop, so a game that ends too early is reported with the figure at
        // which it did.
        ASSERT_FALSE(core->IsGameOver());
        ASSERT_EQ(core->Counters().FiguresUsed, figure);
        TGameParts::Drop(*core);
    }
    EXPECT_TRUE(core->IsGameOver());
    EXPECT_TRUE(TGameParts::GameOver(*core));
    // The count stays at 10 and the bar that landed stays the current figure: past the limit no
    // eleventh one is brought in.
    EXPECT_EQ(core->Counters().FiguresUsed, 10);
    EXPECT_EQ(KindOf(core->Figure()), 0);
    TRows expected = FramedRows(12, 22);
    // Ten flat bars lie on top of each other in columns 4 to 7, one to a row from 20 up to 11. No
    // row fills up, so nothing is removed.
    for (int r = 11; r <= 20; ++r)
        expected[r] = "#...####...#";
    EXPECT_EQ(BoardRows(core->Board()), expected);
}

// Regression: with the next figure brought in before the landing was scored, the
// last figure of a limited game that removed rows ended the game before its
// skill bonus could lengthen it.
TEST(CoreGameOver, LastFigureThatRemovesRowsEarnsItsBonusFiguresFirst)
{
    struct TCase {
        const char *Name;
        int Skill;
        int Rows;
        int LimitAfter;
        bool Over;
    };
    const std::vector<TCase> cases{
        {"SkillOneOneRow", 1, 1, 11, false},
        {"SkillTwoThreeRows", 2, 3, 16, false},
        {"SkillZeroEndsTheGame", 0, 2, 10, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TOption window;
        SetBoardSize(window, 8, 10, 4);
        window.SetLimited(true);
        window.SetSkill(c.Skill);
        window.SetFigureLimit(10);
        auto core = TCore::Create(window.Settings());
        auto supply = LimitedSupply(*core);
        std::fill(supply.Sequence.begin(), supply.Sequence.end(), 4);
        // Makes the falling figure the tenth of ten, so without a bonus its landing ends the game.
        TGameParts::Counters(*core).FiguresUsed = 10;
        PrepareRowsForBar(*core, c.Rows, 3);
        TGameParts::Drop(*core);

        EXPECT_EQ(core->Counters().Rows, c.Rows);
        EXPECT_EQ(core->Settings().FigureLimit, c.LimitAfter);
        EXPECT_EQ(core->IsGameOver(), c.Over);
        EXPECT_EQ(TGameParts::GameOver(*core), c.Over);
        if (c.Over) {
            EXPECT_EQ(core->Counters().FiguresUsed, 10);
            continue;
        }
        // The eleventh figure is the first of the bonus kinds, at the entry position.
        EXPECT_EQ(core->Counters().FiguresUsed, 11);
        // The supply was fetched before the drop and still shows the grown sequence: it gives
        // access to the game's own sequence and does not hold a copy of it.
        ASSERT_EQ(static_cast<int>(supply.Sequence.size()), c.LimitAfter);
        // Index 10 is the eleventh figure, the first one behind the old limit. Its kind is random,
        // so it is read here and then compared with the figure in play.
        const int kind = supply.Sequence[10];
        EXPECT_EQ(KindOf(core->Figure()), kind);
        EXPECT_EQ(BoardRows(core->RotatedFigure().Shape), TurnRows(KindShape(kind), false));
        EXPECT_EQ(core->Falling().Column, 2);
        EXPECT_EQ(core->Falling().Row, EntryFigureY(kind));
    }
}

TEST(CoreGameOver, LimitedGameIsOverOnceMoreFiguresWereUsedThanItHas)
{
    auto core = TCore::Create(FirstStartSettings());
    // Ten used out of ten means the last figure is still falling, so the game goes on; only a
    // count above the limit ends it.
    TGameParts::Counters(*core).FiguresUsed = 10;
    EXPECT_FALSE(core->IsGameOver());
    TGameParts::Counters(*core).FiguresUsed = 11;
    EXPECT_TRUE(core->IsGameOver());
    // The stored flag is still false. IsGameOver also looks at the count against the limit, so the
    // two can differ when the count is changed without a landing.
    EXPECT_FALSE(TGameParts::GameOver(*core));
}

TEST(CoreGameOver, BlockedEntryEndsTheGameWithTheFigureCounted)
{
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        TOption window;
        window.SetLimited(limited);
        window.SetNextCount(3);
        auto core = TCore::Create(window.Settings());
        // Holds for the limited game, where it is written into the sequence. In the unlimited one
        // it is replaced by the candidate already chosen, which has to be read before the drop
        // brings that figure in.
        int nextKind = 3;
        if (limited)
            LimitedSupply(*core).Sequence[1] = nextKind;
        else
            nextKind = UnlimitedSupply(*core).Candidates[UnlimitedSupply(*core).Chosen];

        TRows board = FramedRows(12, 22);
        // Rows 1 to 3 are filled except in column 1. The gap keeps them from being full rows,
        // which the landing would remove and so clear the way for the next figure.
        for (int r = 1; r <= 3; ++r)
            board[r] = "#.##########";
        SetBoard(*core, board);
        // Row 18 puts the flat bar on board row 20 at once, below the filled rows, so the drop
        // lands it where it lies.
        PlaceFigure(*core, Straight, 4, 18);
        TGameParts::Drop(*core);

        EXPECT_TRUE(core->IsGameOver());
        EXPECT_TRUE(TGameParts::GameOver(*core));
        EXPECT_EQ(core->Counters().FiguresUsed, 2);
        EXPECT_EQ(KindOf(core->Figure()), nextKind);
        EXPECT_EQ(core->Falling().Column, 4);
        EXPECT_EQ(core->Falling().Row, EntryFigureY(nextKind));
        // The landed bar is on the board, but the figure that could not enter is not: it exists
        // only as the falling figure.
        board[20] = "#...####...#";
        EXPECT_EQ(BoardRows(core->Board()), board);
    }
}

// ---------------------------------------------------------------- a turn

// One turn of each kind and each way a landing ends, on an 8 by 12 board at
// speed 4 whose coming figures are squares. `rows` full rows but for column 4
// wait under a vertical bar in box (2, 1); the bar covers column 4, rows 1 to 4.
TEST(CorePlay, ATurnMovesLandsScoresAndSaysWhatItDid)
{
    struct TCase {
        const char *name;
        int rows;
        // Changes the game after the rows and the bar are in place and before the turn is played.
        void (*setUp)(TCore &);
        TTurn turn;
        // In order: landed, rows removed, points, board emptied, game over. The empty value is
        // that of a turn that leaves the figure falling.
        TTurnResult result;
        int x, y;     // the box of the figure after the turn
        TRows board;  // empty: not compared (the bonus brings random debris)
    };
    const TRows framed = FramedRows(8, 12);
    // Where the bar comes to rest on an empty board: column 4, rows 7 to 10. With two rows removed
    // under it, its other two cells end on rows 9 and 10.
    TRows landed = framed;
    for (int r = 7; r <= 10; ++r)
        landed[static_cast<std::size_t>(r)][4] = '#';
    TRows twoLeft = framed;
    twoLeft[9][4] = '#';
    twoLeft[10][4] = '#';
    auto none = [](TCore &) {};
    // The bar stands in box column 2, so the box itself may go past the wall: at column -1 the bar
    // is in column 1, and at column 4 it is in column 6, the last inside one. After a landing the
    // position is the next square's entry at 2, 0, but when the game ends there the landed bar
    // keeps its own box, at row 7.
    const std::vector<TCase> cases{
        {"FallMovesDownAndLandsNothing", 0, none, {TTurnKind::Fall, 3}, {}, 2, 3, framed},
        {"FallOfStepOneStaysPut", 0, none, {TTurnKind::Fall, 1}, {}, 2, 1, framed},
        {"RightToTheLastColumn", 0, none, {TTurnKind::Right, 3}, {}, 4, 2, framed},
        {"RightOfStepTwoMovesOneColumn", 0, none, {TTurnKind::Right, 2}, {}, 3, 2, framed},
        {"LeftPastTheWallStopsAtIt", 0, none, {TTurnKind::Left, 6}, {}, -1, 2, framed},
        {"TurnTurnsThenFallsARow", 0, none, {TTurnKind::Turn, 0}, {}, 2, 2, framed},
        {"DropOnAnEmptyBoardLands", 0, none, {TTurnKind::Drop, 0}, {true, 0, 0, false, false}, 2, 0, landed},
        {"DropRemovesTheRowsItFills", 2, none, {TTurnKind::Drop, 0}, {true, 2, 400, false, false}, 2, 0, twoLeft},
        {"DropThatEmptiesTheBoard", 4, none, {TTurnKind::Drop, 0}, {true, 4, 1600, true, false}, 2, 0, framed},
        {"EmptiedBoardWithLevelChangeScoresTheBonus", 4, [](TCore &core) { SetOption(TGameParts::Settings(core), TOptionId::LevelChange, true); },
         {TTurnKind::Drop, 0}, {true, 4, 2600, true, false}, 2, 0, {}},
        {"LastFigureOfALimitedGameEndsIt", 0,
         [](TCore &core) { TGameParts::Counters(core).FiguresUsed = core.Settings().FigureLimit; }, {TTurnKind::Drop, 0},
         {true, 0, 0, false, true}, 2, 7, landed},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto core = SmallGame(8, 12, 4);
        PrepareRowsForBar(*core, c.rows, 4);
        c.setUp(*core);
        const int scoreBefore = core->Counters().Score;

        EXPECT_EQ(core->Play(c.turn), c.result);

        // The points a turn reports are all that it adds to the score, the clear bonus included.
        EXPECT_EQ(core->Counters().Score, scoreBefore + c.result.Points);
        EXPECT_EQ(core->IsGameOver(), c.result.GameOver);
        EXPECT_EQ(core->Falling().Column, c.x);
        EXPECT_EQ(core->Falling().Row, c.y);
        if (!c.board.empty()) {
            EXPECT_EQ(BoardRows(core->Board()), c.board);
        }
        // The reach grids are those of the new position: step 1 covers the
        // centre of the box, which every figure covers.
        if (!c.result.GameOver) {
            EXPECT_EQ(core->DownReach().Get(c.x + 2, c.y + 2), 1);
        }
    }
}

// Either side of a copy plays on without touching the other. A copy shares
// the known sequence until the skill bonus adds figures to one side; the
// sequence is compared whole, since a saved game writes only the figures up to
// the limit and would not show figures wrongly added behind it.
TEST(CoreClone, ACopyPlaysOnWithoutTouchingTheOriginal)
{
    for (bool limited : {true, false})
        for (bool originalPlays : {false, true}) {
            SCOPED_TRACE(std::string(limited ? "limited" : "unlimited") + (originalPlays ? ", original plays" : ""));
            auto core =
                SmallGame(8, 12, 4, limited ? nullptr : +[](TOption &options) { options.SetLimited(false); });
            // Skill grows a limited game's sequence at every removed row: the
            // copy's supply must be its own.
            SetOption(TGameParts::Settings(*core), TOptionId::Skill, 3);
            PrepareRowsForBar(*core, 2, 4);
            // Brought up to date before the bytes and the grid are noted, so that any later
            // difference comes from the turns played.
            TGameParts::Settle(*core);
            const std::string before = EngineBytes(*core);
            const TRows reachBefore = StepRows(core->DownReach());
            const std::span<const int> known = core->Supply().KnownSequence();
            // The span only looks into the game's sequence, which may grow during the test, so the
            // kinds are copied out.
            const std::vector<int> sequenceBefore(known.begin(), known.end());

            auto copy = core->Clone();
            EXPECT_EQ(EngineBytes(*copy), before);
            // Which side plays is swapped by the flag: the copy must not disturb the original, nor
            // the original the copy.
            TCore &player = originalPlays ? *core : *copy;
            const TCore &watcher = originalPlays ? *copy : *core;
            EXPECT_EQ(player.Play({TTurnKind::Drop, 0}).Rows, 2);
            player.Play({TTurnKind::Drop, 0});

            EXPECT_EQ(EngineBytes(watcher), before);
            EXPECT_EQ(StepRows(watcher.DownReach()), reachBefore);
            const std::span<const int> watched = watcher.Supply().KnownSequence();
            EXPECT_EQ(std::vector<int>(watched.begin(), watched.end()), sequenceBefore);
            EXPECT_FALSE(watcher.IsGameOver());
            // Without this the test would pass just as well if the turns had done nothing.
            EXPECT_NE(EngineBytes(player), before);
            if (limited) {
                // Skill 3 times two removed rows adds six kinds, and on the playing side only.
                EXPECT_EQ(player.Supply().KnownSequence().size(), sequenceBefore.size() + 6);
            }
        }
}

// A copy is the same game: the same turns on a limited game, whose figures are
// all known, end in the same bytes.
TEST(CoreClone, ACopyPlaysTheSameTurnsAsTheOriginal)
{
    auto core = SmallGame(8, 12, 4);
    PrepareRowsForBar(*core, 2, 4);
    auto copy = core->Clone();
    // The first drop removes two rows and brings in the next figure, so the later turns also show
    // that both sides go on with the same kinds.
    for (const TTurn turn : {TTurn{TTurnKind::Drop, 0}, TTurn{TTurnKind::Right, 2}, TTurn{TTurnKind::Drop, 0}})
        EXPECT_EQ(core->Play(turn), copy->Play(turn));
    EXPECT_EQ(EngineBytes(*copy), EngineBytes(*core));
}

// The falling figure's value follows the turn played: a turn adds a quarter,
// a sideways turn moves the column, and each costs a row of fall.
TEST(CoreFalling, FollowsTheTurnPlayed)
{
    auto core = SmallGame(10, 14, 4);
    PlaceFigure(*core, KindShape(3), 3, 2);
    ASSERT_EQ(core->Falling(), (TFallingFigure{3, 0, 3, 2}));
    core->Play({TTurnKind::Turn, 0});
    EXPECT_EQ(core->Falling(), (TFallingFigure{3, 1, 3, 3}));
    // Step 3 is two columns, from 3 to 5, and step 2 to the left is one column back. The quarter
    // turn made before stays at 1 through both.
    core->Play({TTurnKind::Right, 3});
    EXPECT_EQ(core->Falling(), (TFallingFigure{3, 1, 5, 4}));
    core->Play({TTurnKind::Left, 2});
    EXPECT_EQ(core->Falling(), (TFallingFigure{3, 1, 4, 5}));
}

} // namespace
