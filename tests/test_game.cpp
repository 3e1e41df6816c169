#include "UCore.h"
#include "UDBorder.h"
#include "UDButtons.h"
#include "UDCell.h"
#include "UDExit.h"
#include "UDFuture.h"
#include "UDGameOver.h"
#include "UDNext.h"
#include "UDNotes.h"
#include "UDrawBox.h"
#include "UDrawCommon.h"
#include "UIntFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0xFF0000;

// ---------------------------------------------------------------------------
// Pictures as text: one character per colour, so that a whole region compares
// (and prints) as a few lines.

using TPicture = std::vector<std::string>;
using TPalette = std::map<char, TColor>;

TPicture Capture(const TBitmap &image, int left, int top, int width, int height, const TPalette &palette)
{
    TPicture rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            const TColor color = image.Pixel(x, y);
            char symbol = '?';
            for (const auto &[key, value] : palette)
                if (value == color)
                    symbol = key;
            row += symbol;
        }
        rows.push_back(row);
    }
    return rows;
}

TPicture Repeat(const TPicture &piece, int times)
{
    TPicture rows;
    for (int i = 0; i < times; ++i)
        rows.insert(rows.end(), piece.begin(), piece.end());
    return rows;
}

TPicture RepeatSideways(const TPicture &piece, int times)
{
    TPicture rows(piece.size());
    for (std::size_t y = 0; y < piece.size(); ++y)
        for (int i = 0; i < times; ++i)
            rows[y] += piece[y];
    return rows;
}

// A picture built point by point from a rule, for the board view's cells.
TPicture Drawn(int width, int height, const std::function<char(int, int)> &symbolAt)
{
    TPicture rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += symbolAt(x, y);
        rows.push_back(row);
    }
    return rows;
}

bool SamePixels(const TBitmap &image, int left, int top, const TBitmap &picture)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (image.Pixel(left + x, top + y) != picture.Pixel(x, y))
                return false;
    return true;
}

// The number painted with its first digit at (x, y), or -1 when no digit is there.
int ReadNumber(const TBitmap &image, const TMyNumber &digits, int x, int y)
{
    int value = -1;
    for (int place = 0; place < 9; ++place) {
        int found = -1;
        for (int d = 0; d < 10 && found < 0; ++d)
            if (SamePixels(image, x + place * TMyNumber::Spacing, y, digits.Image(d)))
                found = d;
        if (found < 0)
            break;
        value = (value < 0 ? 0 : value * 10) + found;
    }
    return value;
}

// A cell of the board view: the black top row and left column that set cells
// apart, the rest in one shade.
TPicture ShadeCell(char shade)
{
    return Drawn(20, 20, [shade](int x, int y) { return x == 0 || y == 0 ? 'k' : shade; });
}

// A raised cell: three rings of edge colours '1' (outermost), '2' and '3' around a
// fill 'f', inside the black top row and left column.
TPicture RaisedCell()
{
    return Drawn(20, 20, [](int x, int y) {
        if (x == 0 || y == 0)
            return 'k';
        const int ring = std::min({x - 1, y - 1, 19 - x, 19 - y});
        return ring < 3 ? static_cast<char>('1' + ring) : 'f';
    });
}

// The one-pixel outline of the turned figure drawn over a cell.
TPicture Outlined(TPicture cell, char outline)
{
    for (std::size_t y = 0; y < cell.size(); ++y)
        for (std::size_t x = 0; x < cell[y].size(); ++x)
            if (x == 0 || y == 0 || x == cell[y].size() - 1 || y == cell.size() - 1)
                cell[y][x] = outline;
    return cell;
}

// ---------------------------------------------------------------------------
// The game screen: the window's options and engine, and a screen with the
// eight game items in their places of the screen's item order.

template <typename T> T *Append(TItemList &list)
{
    auto item = std::make_unique<T>();
    T *raw = item.get();
    list.push_back(std::move(item));
    return raw;
}

// What the falling figure looks like after a click: where its box stands, how
// many figures have entered, and whether it now has the shape that the turn
// before offered.
struct TFigureState {
    int X;
    int Y;
    int FiguresUsed;
    bool Turned;
    bool operator==(const TFigureState &) const = default;
};

std::ostream &operator<<(std::ostream &out, const TFigureState &state)
{
    return out << "{box (" << state.X << ", " << state.Y << "), figures " << state.FiguresUsed
               << (state.Turned ? ", turned}" : "}");
}

// Kinds of a limited game's sequence, fixed so that the previews are known.
const std::vector<int> KnownSequence{0, 1, 2, 3, 4, 5, 6, 0, 1, 2};

// The pattern of the top-left 4 by 4 cells of each kind's box, rows from the
// top, 'X' a figure cell; index 7 is the empty figure.
const std::array<std::string, 8> KindPatterns{
    "..../..../XXXX/....", "..../..../XXX./..X.", "..../..X./XXX./....", "..../..X./..XX/..X.",
    "..../.XX./.XX./....", "..../..XX/.XX./....", "..../.XX./..XX/....", "..../..../..../....",
};

class GameScreen : public ::testing::Test {
protected:
    GameScreen()
    {
        Box = std::make_unique<TDrawBox>(Options, Core, [this](TItemList &list) {
            Exit = Append<TDExit>(list);
            Next = Append<TDnext>(list);
            Cell = Append<TDCell>(list);
            Border = Append<TDBorder>(list);
            Buttons = Append<tdbuttons>(list);
            Future = Append<tdfuture>(list);
            Notes = Append<TDNotes>(list);
            GameOver = Append<TDgameover>(list);
        });
        // A 10 by 20 limited game of 10 figures with speed 2 unless a test says otherwise.
        Options.SetSpeed(2);
    }

    TDrawCommon &Common() { return *Box->Common; }
    const TBitmap &Buffer() { return *Box->Buffer; }

    // Starts a game as the start button does and lays the screen out for it.
    void Start()
    {
        Common().NewGame();
        Box->ClickAt(1000, 1000);
        if (Core->Options->Limited()) {
            auto &supply = dynamic_cast<TFFWithLim &>(*Core->Factory);
            supply.Sequence = KnownSequence;
            supply.Sequence.resize(static_cast<std::size_t>(Core->Options->FigureLimit()), 0);
        }
    }

    // Puts a figure of the kind on an empty framed board with its box at (x, y);
    // `arrange` may then add blocks or change the engine's options before the
    // reach of the turn is computed.
    void Place(int kind, int x, int y, const std::function<void(TCore &)> &arrange = {})
    {
        TCore &core = *Core;
        core.Board->AddFrame();
        core.Figure = core.Factory->MakeFigure(*core.Options, kind);
        core.Options->SetFigureX(x);
        core.Options->SetFigureY(y);
        core.Options->SetFiguresUsed(1);
        if (arrange)
            arrange(core);
        if (core.Options->RotateLeft())
            core.Transformer->TurnCounterClockwise(*core.RotatedFigure, *core.Figure);
        else
            core.Transformer->TurnClockwise(*core.RotatedFigure, *core.Figure);
        core.ClearReach();
        core.ComputeReach();
    }

    TFigureState StateAfterClick(int x, int y)
    {
        const TField offeredTurn = Core->RotatedFigure->Shape;
        Box->ClickAt(x, y);
        return {Core->Options->FigureX(), Core->Options->FigureY(), Core->Options->FiguresUsed(),
                Core->Figure->Shape == offeredTurn};
    }

    TFigureState StateAfterKey(TKeyPress key)
    {
        const TField offeredTurn = Core->RotatedFigure->Shape;
        Box->KeyAt(key);
        return {Core->Options->FigureX(), Core->Options->FigureY(), Core->Options->FiguresUsed(),
                Core->Figure->Shape == offeredTurn};
    }

    // The screen point of board cell (c, r) plus an offset inside the cell.
    int CellX(int c, int dx = 10) const { return Cell->Left + (c - 1) * 20 + dx; }
    int CellY(int r, int dy = 10) const { return Cell->Top + (r - 1) * 20 + dy; }

    TOption Options;
    std::unique_ptr<TCore> Core;
    std::unique_ptr<TDrawBox> Box;
    TDExit *Exit = nullptr;
    TDnext *Next = nullptr;
    TDCell *Cell = nullptr;
    TDBorder *Border = nullptr;
    tdbuttons *Buttons = nullptr;
    tdfuture *Future = nullptr;
    TDNotes *Notes = nullptr;
    TDgameover *GameOver = nullptr;
};

// ---------------------------------------------------------------------------
// Tiles

struct TTileCase {
    const char *Name;
    int Board;
    int Figure;
    int Left;
    int Right;
    int Down;
    bool Invisible;
    bool TurningCentre;
    int Tile;
};

class TileChoice : public ::testing::TestWithParam<TTileCase> {};

TEST_P(TileChoice, ShowsWhatTheCellHoldsAndWhereTheFigureCanGo)
{
    const TTileCase &c = GetParam();
    EXPECT_EQ(TDCell::TileFor(c.Board, c.Figure, c.Left, c.Right, c.Down, c.Invisible, c.TurningCentre), c.Tile);
}

INSTANTIATE_TEST_SUITE_P(
    BoardView, TileChoice,
    ::testing::Values(TTileCase{"EmptyUnreached", 0, 0, 0, 0, 0, false, false, 0},
                      TTileCase{"RightEvenStep", 0, 0, 0, 2, 0, false, false, 1},
                      TTileCase{"RightOddStep", 0, 0, 0, 3, 0, false, false, 2},
                      TTileCase{"LeftEvenStep", 0, 0, 4, 0, 0, false, false, 1},
                      TTileCase{"LeftOddStep", 0, 0, 1, 0, 0, false, false, 2},
                      TTileCase{"FallEvenStep", 0, 0, 0, 0, 6, false, false, 3},
                      TTileCase{"FallOddStep", 0, 0, 0, 0, 7, false, false, 4},
                      TTileCase{"LeftAndFall", 0, 0, 2, 0, 5, false, false, 7},
                      TTileCase{"RightAndFall", 0, 0, 0, 3, 2, false, false, 8},
                      TTileCase{"LeftAndRight", 0, 0, 2, 2, 0, false, false, 0},
                      TTileCase{"AllThreeWays", 0, 0, 2, 2, 2, false, false, 0},
                      TTileCase{"EmptyUnreachedInvisible", 0, 0, 0, 0, 0, true, false, 0},
                      TTileCase{"ReachInvisibleStillShown", 0, 0, 0, 0, 3, true, false, 4},
                      TTileCase{"FixedBlock", 1, 0, 0, 0, 0, false, false, 5},
                      TTileCase{"FixedBlockInvisible", 1, 0, 0, 0, 0, true, false, 0},
                      TTileCase{"FixedBlockIgnoresReach", 1, 0, 2, 0, 3, false, false, 5},
                      TTileCase{"FigureCell", 0, 1, 1, 1, 1, false, false, 6},
                      TTileCase{"TurningCentre", 0, 1, 1, 1, 1, false, true, 9},
                      TTileCase{"FigureOnBlock", 1, 1, 0, 0, 0, false, false, 10},
                      TTileCase{"FigureOnBlockInvisible", 1, 1, 0, 0, 0, true, true, 10},
                      TTileCase{"OtherBoardValue", 2, 0, 0, 0, 3, false, false, 0},
                      TTileCase{"OtherFigureValue", 0, 2, 0, 0, 3, false, false, 0}),
    [](const ::testing::TestParamInfo<TTileCase> &info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Clicks on the board

struct TClickCase {
    const char *Name;
    int Column;
    int Row;
    int Dx;
    int Dy;
    TFigureState Expected;
    std::function<void(TCore &)> Arrange;
};

std::ostream &operator<<(std::ostream &out, const TClickCase &c) { return out << c.Name; }

// The figure with three cells in a row and one below the right end, box at (4, 3):
// it covers (4, 5), (5, 5), (6, 5) and (6, 6) and turns about (6, 5). With speed 2
// it reaches 3 columns either way: right steps 2 to 4 in columns 7 to 9, left
// steps 2 to 4 down to column 1; (5, 6) and (4, 6) are reached both leftwards
// and by falling (tile 7).
class ClickOnBoard : public GameScreen, public ::testing::WithParamInterface<TClickCase> {};

TEST_P(ClickOnBoard, PlaysTheMoveOfTheCellOrNothing)
{
    const TClickCase &c = GetParam();
    Start();
    Place(1, 4, 3, c.Arrange);
    EXPECT_EQ(StateAfterClick(CellX(c.Column, c.Dx), CellY(c.Row, c.Dy)), c.Expected);
}

constexpr TFigureState Untouched{4, 3, 1, false};
// Dropped: the figure lands and the second figure of the sequence, kind 1, enters
// at the entry column; its box's top two rows are empty, so the box stands on row -1.
constexpr TFigureState Dropped{4, -1, 2, false};

INSTANTIATE_TEST_SUITE_P(
    BoardView, ClickOnBoard,
    ::testing::Values(
        TClickCase{"RightReachStep3MovesTwoColumnsAndFalls", 8, 5, 10, 10, {6, 4, 1, false}, {}},
        TClickCase{"RightReachStep2", 7, 6, 10, 10, {5, 4, 1, false}, {}},
        TClickCase{"LeftReachStep4MovesThreeColumnsAndFalls", 1, 5, 10, 10, {1, 4, 1, false}, {}},
        TClickCase{"LeftReachStep2", 3, 5, 10, 10, {3, 4, 1, false}, {}},
        TClickCase{"FallReachStep6FallsFiveRows", 4, 10, 10, 10, {4, 8, 1, false}, {}},
        TClickCase{"FallReachToTheLanding", 6, 20, 10, 10, {4, 17, 1, false}, {}},
        TClickCase{"CentreTurnsAndFalls", 6, 5, 10, 10, {4, 4, 1, true}, {}},
        TClickCase{"OtherFigureCellDrops", 4, 5, 10, 10, Dropped, {}},
        TClickCase{"LowestFigureCellDrops", 6, 6, 10, 10, Dropped, {}},
        TClickCase{"CentreThatCannotTurnDrops", 6, 5, 10, 10, Dropped,
                   [](TCore &core) { core.Board->Put(6, 3, 1); }},
        TClickCase{"Tile7UpperLeftMovesLeft", 5, 6, 2, 2, {3, 4, 1, false}, {}},
        TClickCase{"Tile7LowerRightFalls", 5, 6, 17, 17, {4, 4, 1, false}, {}},
        TClickCase{"Tile7Step3UpperLeftMovesLeft", 4, 6, 1, 18, {2, 4, 1, false}, {}},
        TClickCase{"Tile7Step3LowerRightFalls", 4, 6, 18, 4, {4, 4, 1, false}, {}},
        // The black edge runs along dx + dy = 21 and counts for the fall.
        TClickCase{"Tile7EdgeFalls", 5, 6, 19, 2, {4, 4, 1, false}, {}},
        TClickCase{"Tile7JustBeforeTheEdgeMovesLeft", 5, 6, 18, 2, {3, 4, 1, false}, {}},
        TClickCase{"FixedBlockDoesNothing", 2, 15, 10, 10, Untouched, [](TCore &core) { core.Board->Put(2, 15, 1); }},
        TClickCase{"HiddenFixedBlockDoesNothing", 2, 15, 10, 10, Untouched,
                   [](TCore &core) {
                       core.Board->Put(2, 15, 1);
                       core.Options->SetInvisible(true);
                   }},
        TClickCase{"UnreachedEmptyCellDoesNothing", 9, 15, 10, 10, Untouched, {}},
        TClickCase{"RightWallDoesNothing", 11, 5, 5, 10, Untouched, {}},
        TClickCase{"FloorDoesNothing", 5, 21, 10, 5, Untouched, {}},
        TClickCase{"FarOffTheBoardDoesNothing", 30, 5, 10, 10, Untouched, {}}),
    [](const ::testing::TestParamInfo<TClickCase> &info) { return std::string(info.param.Name); });

TEST_F(GameScreen, ClickOnCellReachedBothSidewaysDoesNothing)
{
    Start();
    Place(1, 4, 3);
    Core->LeftReach->Put(9, 15, 2);
    Core->RightReach->Put(9, 15, 3);
    EXPECT_EQ(StateAfterClick(CellX(9), CellY(15)), Untouched);
}

// The figure with three cells upright and one right of the middle, box at (4, 3):
// it covers (6, 4), (6, 5), (6, 6), (7, 5), and (7, 6) is reached both rightwards
// (step 2) and by falling (step 2): tile 8. Its black edge, dx = dy and
// dx = dy + 1, counts for the fall.
TEST_F(GameScreen, ClickOnTile8PlaysRightInTheUpperRightHalfAndFallsInTheOther)
{
    struct TCase {
        int Dx;
        int Dy;
        TFigureState Expected;
    };
    const std::vector<TCase> cases{{17, 2, {5, 4, 1, false}}, {2, 17, {4, 4, 1, false}},
                                   {19, 1, {5, 4, 1, false}}, {1, 19, {4, 4, 1, false}},
                                   {5, 4, {4, 4, 1, false}},  {6, 4, {5, 4, 1, false}}};
    Start();
    for (const TCase &c : cases) {
        Place(3, 4, 3);
        ASSERT_EQ(Core->RightReach->Get(7, 6), 2);
        ASSERT_EQ(Core->DownReach->Get(7, 6), 2);
        EXPECT_EQ(StateAfterClick(CellX(7, c.Dx), CellY(6, c.Dy)), c.Expected) << "offset " << c.Dx << ", " << c.Dy;
    }
}

// Every pixel painted green in a two-way cell plays the sideways move and every
// pixel painted red plays the fall, so the click follows what the player sees;
// the black edge between the halves (black pixels off the cell's top row and
// left column) plays the fall. Regression: with only green and red checked, the
// dividing line of either tile could move one pixel onto its edge unnoticed.
TEST_F(GameScreen, TwoWayCellsPlayTheMoveOfTheColourClicked)
{
    constexpr TColor Green = 0x008200;
    constexpr TColor Red = 0x820000;
    struct TCase {
        const char *Name;
        int Kind;
        int Column;
        int Row;
        TFigureState Sideways;
        TFigureState Fall;
    };
    const std::vector<TCase> cases{{"tile 7", 1, 5, 6, {3, 4, 1, false}, {4, 4, 1, false}},
                                   {"tile 8", 3, 7, 6, {5, 4, 1, false}, {4, 4, 1, false}}};
    Start();
    for (const TCase &c : cases) {
        Place(c.Kind, 4, 3);
        Box->Render();
        std::vector<std::pair<int, int>> green;
        std::vector<std::pair<int, int>> red;
        std::vector<std::pair<int, int>> edge;
        for (int dy = 0; dy < 20; ++dy) {
            for (int dx = 0; dx < 20; ++dx) {
                const TColor color = Buffer().Pixel(CellX(c.Column, dx), CellY(c.Row, dy));
                if (color == Green)
                    green.emplace_back(dx, dy);
                else if (color == Red)
                    red.emplace_back(dx, dy);
                else if (color == Black && dx > 0 && dy > 0)
                    edge.emplace_back(dx, dy);
            }
        }
        // Both halves are painted; each is a triangle of well over a hundred
        // pixels, and the edge between them crosses the cell.
        ASSERT_GT(green.size(), 100u) << c.Name;
        ASSERT_GT(red.size(), 100u) << c.Name;
        ASSERT_GE(edge.size(), 18u) << c.Name;
        std::vector<std::pair<int, int>> wrong;
        for (const auto &[dx, dy] : green) {
            Place(c.Kind, 4, 3);
            if (StateAfterClick(CellX(c.Column, dx), CellY(c.Row, dy)) != c.Sideways)
                wrong.emplace_back(dx, dy);
        }
        for (const auto &[dx, dy] : red) {
            Place(c.Kind, 4, 3);
            if (StateAfterClick(CellX(c.Column, dx), CellY(c.Row, dy)) != c.Fall)
                wrong.emplace_back(dx, dy);
        }
        for (const auto &[dx, dy] : edge) {
            Place(c.Kind, 4, 3);
            if (StateAfterClick(CellX(c.Column, dx), CellY(c.Row, dy)) != c.Fall)
                wrong.emplace_back(dx, dy);
        }
        EXPECT_EQ(wrong, (std::vector<std::pair<int, int>>{})) << c.Name;
    }
}

// On a 6 by 6 board (cells from (48, 140)) the straight figure lies on row 1 in
// columns 2 to 5; column 1 of row 1 is its left reach, step 2. A click up to 19
// pixels left of or above the first cell counts for it; 20 pixels is the wall.
TEST_F(GameScreen, ClickJustOutsideTheFirstColumnOrRowCountsForIt)
{
    Options.SetWidth(8);
    Options.SetHeight(8);
    Options.Reclamp();
    Options.SetSpeed(0);
    struct TCase {
        int X;
        int Y;
        TFigureState Expected;
    };
    const TFigureState movedLeft{1, 0, 1, false};
    const TFigureState untouched{2, -1, 1, false};
    const std::vector<TCase> cases{
        {29, 150, movedLeft}, {28, 150, untouched}, {58, 121, movedLeft}, {58, 120, untouched},
        {29, 121, movedLeft}, {48, 140, movedLeft},
    };
    Start();
    ASSERT_EQ(Cell->Left, 48);
    ASSERT_EQ(Cell->Top, 140);
    for (const TCase &c : cases) {
        Place(0, 2, -1);
        ASSERT_EQ(Core->LeftReach->Get(1, 1), 2);
        EXPECT_EQ(StateAfterClick(c.X, c.Y), c.Expected) << "click at " << c.X << ", " << c.Y;
    }
}

TEST_F(GameScreen, BoardTakesNoClickAfterTheGameEnds)
{
    Start();
    Place(1, 4, 3);
    Core->GameOver = true;
    EXPECT_EQ(StateAfterClick(CellX(4), CellY(5)), Untouched);
    EXPECT_EQ(StateAfterClick(CellX(8), CellY(5)), Untouched);
}

// ---------------------------------------------------------------------------
// Keys on the board

// Every cell of the board, for two figures that between them show every kind of
// cell: Enter plays what a click in the middle of the cursor's cell plays, but a
// two-way cell plays its sideways move (a click in the green half) and Shift+Enter
// its fall (a click in the red half).
TEST_F(GameScreen, EnterPlaysTheCursorsCellAsAClickOnIt)
{
    Start();
    int leftOrFallCells = 0;
    int rightOrFallCells = 0;
    for (const int kind : {1, 3}) {
        for (int c = 1; c <= 10; ++c) {
            for (int r = 1; r <= 20; ++r) {
                Place(kind, 4, 3);
                const int left = Core->LeftReach->Get(c, r);
                const int right = Core->RightReach->Get(c, r);
                const int down = Core->DownReach->Get(c, r);
                const bool leftOrFall = left > 0 && down > 0 && right == 0;
                const bool rightOrFall = right > 0 && down > 0 && left == 0;
                leftOrFallCells += leftOrFall;
                rightOrFallCells += rightOrFall;
                // Green and red points of tiles 7 and 8, or the middle of any other cell.
                const std::pair<int, int> green = leftOrFall ? std::pair{3, 3} : rightOrFall ? std::pair{17, 3} : std::pair{10, 10};
                const std::pair<int, int> red = leftOrFall ? std::pair{17, 17} : rightOrFall ? std::pair{3, 17} : std::pair{10, 10};
                for (const bool shift : {false, true}) {
                    const auto [dx, dy] = shift ? red : green;
                    Place(kind, 4, 3);
                    const TFigureState clicked = StateAfterClick(CellX(c, dx), CellY(r, dy));
                    Place(kind, 4, 3);
                    Common().MoveCursor(c, r);
                    EXPECT_EQ(StateAfterKey({TKey::Enter, shift}), clicked)
                        << "kind " << kind << ", cell " << c << ", " << r << (shift ? ", Shift+Enter" : ", Enter");
                }
            }
        }
    }
    EXPECT_GT(leftOrFallCells, 0) << "the figures no longer show tile 7";
    EXPECT_GT(rightOrFallCells, 0) << "the figures no longer show tile 8";
}

// The figure of ClickOnBoard: box at (4, 3), turning about (6, 5), speed 2.
TEST_F(GameScreen, KeysPlayTheTurnOfTheirClickOrMoveOnlyTheCursor)
{
    struct TCase {
        const char *Name;
        TKeyPress Key;
        TFigureState Expected;
        std::pair<int, int> Cursor; // after the key, from (7, 9)
        std::function<void(TCore &)> Arrange;
    };
    const std::vector<TCase> cases{
        {"Space drops", {TKey::Space}, Dropped, {7, 9}, {}},
        {"R turns", {TKey::R}, {4, 4, 1, true}, {7, 9}, {}},
        // A click on the centre drops a figure that cannot turn; R does nothing.
        {"R cannot turn", {TKey::R}, Untouched, {7, 9}, [](TCore &core) { core.Board->Put(6, 3, 1); }},
        {"Left", {TKey::Left}, Untouched, {6, 9}, {}},
        {"Right", {TKey::Right}, Untouched, {8, 9}, {}},
        {"Up", {TKey::Up}, Untouched, {7, 8}, {}},
        {"Down", {TKey::Down}, Untouched, {7, 10}, {}},
        {"Home", {TKey::Home}, Untouched, {1, 9}, {}},
        {"End", {TKey::End}, Untouched, {10, 9}, {}},
        {"Shift+Left moves as Left", {TKey::Left, true}, Untouched, {6, 9}, {}},
        {"Tab is not the board's", {TKey::Tab}, Untouched, {7, 9}, {}},
        {"Minus is not the board's", {TKey::Minus}, Untouched, {7, 9}, {}},
    };
    Start();
    for (const TCase &c : cases) {
        Place(1, 4, 3, c.Arrange);
        Common().MoveCursor(7, 9);
        EXPECT_EQ(StateAfterKey(c.Key), c.Expected) << c.Name;
        EXPECT_EQ(std::pair(Common().Cursor.Column, Common().Cursor.Row), c.Cursor) << c.Name;
    }
}

// Where the cursor starts and how far it goes, on every board size.
TEST_F(GameScreen, CursorStartsOnTheFigureBoxCentreAndStaysInsideThePlayableArea)
{
    for (int width = 8; width <= 12; ++width) {
        for (int height = 8; height <= 22; ++height) {
            Options.SetWidth(width);
            Options.SetHeight(height);
            Options.Reclamp();
            Start();
            const std::string size = std::to_string(width - 2) + " by " + std::to_string(height - 2);
            const TOption &game = *Core->Options;
            EXPECT_EQ(Common().Cursor.Column, std::clamp(game.FigureX() + 2, 1, width - 2)) << size;
            EXPECT_EQ(Common().Cursor.Row, std::clamp(game.FigureY() + 2, 1, height - 2)) << size;
            EXPECT_FALSE(Common().Cursor.Shown) << size;
            auto press = [this](TKey key, int times) {
                for (int i = 0; i < times; ++i)
                    Box->KeyAt({key});
                return std::pair(Common().Cursor.Column, Common().Cursor.Row);
            };
            const int startRow = Common().Cursor.Row;
            EXPECT_EQ(press(TKey::Left, 12), std::pair(1, startRow)) << size;
            EXPECT_TRUE(Common().Cursor.Shown) << size;
            EXPECT_EQ(press(TKey::Up, 25), std::pair(1, 1)) << size;
            EXPECT_EQ(press(TKey::Right, 12), std::pair(width - 2, 1)) << size;
            EXPECT_EQ(press(TKey::Down, 25), std::pair(width - 2, height - 2)) << size;
            EXPECT_EQ(press(TKey::Home, 1), std::pair(1, height - 2)) << size;
            EXPECT_EQ(press(TKey::End, 1), std::pair(width - 2, height - 2)) << size;
            EXPECT_EQ(Core->Options->FiguresUsed(), 1) << size << ": moving the cursor plays no turn";
        }
    }
}

TEST_F(GameScreen, ClickOnTheBoardHidesTheCursorWhereItIsAndAKeyShowsItAgain)
{
    Start();
    Place(1, 4, 3);
    Common().MoveCursor(7, 9);
    Box->ClickAt(455, 200); // the strip's down arrow: not on the board
    EXPECT_TRUE(Common().Cursor.Shown);
    Box->ClickAt(CellX(9), CellY(15)); // an empty cell: no turn
    EXPECT_FALSE(Common().Cursor.Shown);
    EXPECT_EQ(std::pair(Common().Cursor.Column, Common().Cursor.Row), std::pair(7, 9));
    Box->KeyAt({TKey::Right});
    EXPECT_TRUE(Common().Cursor.Shown);
    EXPECT_EQ(std::pair(Common().Cursor.Column, Common().Cursor.Row), std::pair(8, 9));
    // After a turn the cursor keeps its board cell.
    Common().MoveCursor(8, 5);
    EXPECT_EQ(StateAfterKey({TKey::Enter}), (TFigureState{6, 4, 1, false}));
    EXPECT_EQ(std::pair(Common().Cursor.Column, Common().Cursor.Row), std::pair(8, 5));
}

TEST_F(GameScreen, PageKeysScrollTheStripAsItsArrowsDo)
{
    Start();
    for (const auto &[key, point] : {std::pair{TKey::PageUp, 20}, std::pair{TKey::PageDown, 200}}) {
        for (const int offset : {0, 5, 10}) {
            Common().FutureOffset = offset;
            Box->ClickAt(455, point);
            const int clicked = Common().FutureOffset;
            Common().FutureOffset = offset;
            Box->KeyAt({key});
            EXPECT_EQ(Common().FutureOffset, clicked) << "from " << offset;
        }
    }
    EXPECT_EQ(Core->Options->FiguresUsed(), 1) << "paging plays no turn";
}

TEST_F(GameScreen, AfterTheGameEndsKeysPlayNothingAndEscapeStillLeaves)
{
    Start();
    Place(1, 4, 3);
    Common().MoveCursor(4, 5);
    Common().FutureOffset = 5;
    Core->GameOver = true;
    for (const TKeyPress key : std::vector<TKeyPress>{{TKey::Left}, {TKey::Right}, {TKey::Up}, {TKey::Down},
                                                      {TKey::Home}, {TKey::End}, {TKey::Enter}, {TKey::Enter, true},
                                                      {TKey::Space}, {TKey::R}, {TKey::H}, {TKey::PageUp},
                                                      {TKey::PageDown}}) {
        EXPECT_EQ(StateAfterKey(key), Untouched) << "key " << static_cast<int>(key.Key);
        EXPECT_EQ(std::pair(Common().Cursor.Column, Common().Cursor.Row), std::pair(4, 5));
        EXPECT_EQ(Common().FutureOffset, 5);
    }
    Box->KeyAt({TKey::Escape});
    EXPECT_TRUE(Common().InMenu);
}

TEST_F(GameScreen, EscapeLeavesAsTheExitButtonDoesAndRecordsTheScore)
{
    Start();
    Core->Options->SetScore(700);
    Core->Options->SetLines(5);
    Box->KeyAt({TKey::Escape});
    EXPECT_TRUE(Common().InMenu);
    EXPECT_FALSE(Common().InGame);
    EXPECT_EQ(Options.RecordScore(), 700);
    EXPECT_EQ(Options.RecordLines(), 5);
}

// The cursor is two orange rings about the middle of its cell, inside the turned
// figure's outline and the hint's rings, around the hint's mark; it shows from
// the first key on and goes with the game's end.
TEST_F(GameScreen, CursorIsPaintedAsTwoRingsInsideItsCell)
{
    const TPalette palette{{'o', TDrawBox::KeyColor}, {'.', Black}};
    auto keyPixels = [this] {
        int count = 0;
        for (int y = 0; y < 410; ++y)
            for (int x = 0; x < 572; ++x)
                count += Buffer().Pixel(x, y) == TDrawBox::KeyColor;
        return count;
    };
    Start();
    Place(1, 4, 3);
    Box->Render();
    EXPECT_EQ(keyPixels(), 0) << "the cursor shows before any key";
    Common().MoveCursor(9, 15); // an empty, unreached cell
    Box->Render();
    const TPicture rings = Drawn(20, 20, [](int x, int y) {
        const int ring = std::min({x - 5, y - 5, 14 - x, 14 - y});
        return ring == 0 || ring == 1 ? 'o' : '.';
    });
    EXPECT_EQ(Capture(Buffer(), CellX(9, 0), CellY(15, 0), 20, 20, palette), rings);
    EXPECT_EQ(keyPixels(), 36 + 28);
    Core->GameOver = true;
    Box->Render();
    EXPECT_EQ(keyPixels(), 0) << "the cursor outlives the game";
}

// ---------------------------------------------------------------------------
// Layout of the board view and the frame

struct TLayout {
    int CellLeft;
    int CellTop;
    int Columns;
    int Rows;
    int BorderLeft;
    int BorderTop;
    // Bounding box of the frame's wood, right and bottom exclusive.
    int WoodLeft;
    int WoodTop;
    int WoodRight;
    int WoodBottom;
    // The colour at the middle of the cell of the figure's turning centre.
    TColor Centre;
    bool operator==(const TLayout &) const = default;
};

std::ostream &operator<<(std::ostream &out, const TLayout &l)
{
    return out << "{cells at (" << l.CellLeft << ", " << l.CellTop << "), " << l.Columns << " by " << l.Rows
               << ", frame at (" << l.BorderLeft << ", " << l.BorderTop << "), wood (" << l.WoodLeft << ", "
               << l.WoodTop << ")-(" << l.WoodRight << ", " << l.WoodBottom << "), centre " << std::hex << l.Centre
               << std::dec << "}";
}

TEST_F(GameScreen, BoardViewAndFrameFollowEveryBoardSize)
{
    constexpr TColor Wood = 0xC89664;
    constexpr TColor Grain = 0x9B6437;
    constexpr TColor CentreDot = 0x000064;
    // The board view's left edge for 6 to 10 columns.
    constexpr std::array<int, 5> CellLefts{48, 38, 28, 18, 8};
    for (int columns = 6; columns <= 10; ++columns) {
        for (int rows = 6; rows <= 20; ++rows) {
            Options.SetWidth(columns + 2);
            Options.SetHeight(rows + 2);
            Options.Reclamp();
            Start();
            // The square at the entry column, turnable, its centre on row 2.
            const int entryX = (columns + 2 - 5) / 2 + 1;
            Place(4, entryX, 0);
            Box->Render();

            TLayout actual{Cell->Left, Cell->Top,   Cell->Columns, Cell->Rows, Border->Left, Border->Top,
                           1000,       1000,        -1,            -1,         0};
            for (int y = 0; y < TDrawCommon::ClientHeight; ++y) {
                for (int x = 0; x < 230; ++x) {
                    const TColor color = Buffer().Pixel(x, y);
                    if (color == Wood || color == Grain) {
                        actual.WoodLeft = std::min(actual.WoodLeft, x);
                        actual.WoodTop = std::min(actual.WoodTop, y);
                        actual.WoodRight = std::max(actual.WoodRight, x + 1);
                        actual.WoodBottom = std::max(actual.WoodBottom, y + 1);
                    }
                }
            }
            actual.Centre = Buffer().Pixel(Cell->Left + (entryX + 1) * 20 + 10, Cell->Top + 20 + 10);

            const int cellLeft = CellLefts[static_cast<std::size_t>(columns - 6)];
            const int top = 200 - 10 * rows;
            const int borderLeft = cellLeft - 8;
            const TLayout expected{cellLeft,
                                   top,
                                   columns,
                                   rows,
                                   borderLeft,
                                   top,
                                   borderLeft + 1,
                                   top + 1,
                                   borderLeft + 8 + 1 + columns * 20 + 7,
                                   top + 1 + rows * 20 + 7,
                                   CentreDot};
            EXPECT_EQ(actual, expected) << columns << " by " << rows;
        }
    }
}

// The three pieces of the frame: 'W' wood, 'L' grain lines, 'k' black.
const TPicture WallPiece{
    "LLLLLLWk", "LLLLLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk",
    "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk",
    "LLWWLLWk", "LLWWLLWk", "LLLLLLWk", "LLLLLLWk", "WWWWWWWk", "kkkkkkkk",
};
const TPicture FloorPiece{
    "LLLLLLLLLLLLLLLLLLWk", "LLLLLLLLLLLLLLLLLLWk", "LLWWWWWWWWWWWWWWLLWk", "LLWWWWWWWWWWWWWWLLWk",
    "LLLLLLLLLLLLLLLLLLWk", "LLLLLLLLLLLLLLLLLLWk", "WWWWWWWWWWWWWWWWWWWk", "kkkkkkkkkkkkkkkkkkkk",
};
const TPicture CornerPiece{
    "LLLLLLWk", "LLLLLLWk", "LLWWLLWk", "LLWWLLWk", "LLLLLLWk", "LLLLLLWk", "WWWWWWWk", "kkkkkkkk",
};

// Regression: a game loaded from the menu is laid out for its own board before
// its first paint, not for the size of the game played before it.
TEST_F(GameScreen, LoadedGameOfAnotherSizeIsLaidOutBeforeItsFirstPaint)
{
    Options.SetWidth(8);
    Options.SetHeight(8);
    Options.Reclamp();
    Start();
    std::ostringstream saved(std::ios::binary);
    TIntWriter writer(saved);
    Core->SaveTo(writer);

    // The widest and tallest board is played, painted and left.
    Options.SetWidth(12);
    Options.SetHeight(22);
    Options.Reclamp();
    Start();
    Box->Render();
    Common().LeaveGame();
    Box->Render();

    std::istringstream in(saved.str(), std::ios::binary);
    TIntReader reader(in);
    Common().LoadGame(reader);
    Box->Render();
    EXPECT_EQ((std::array{Cell->Left, Cell->Top, Cell->Columns, Cell->Rows}), (std::array{48, 140, 6, 6}))
        << "board view";
    EXPECT_EQ((std::array{Border->Left, Border->Top, Border->Columns, Border->Rows}), (std::array{40, 140, 6, 6}))
        << "frame";
    // The 6 by 6 frame on screen: left wall and corner at x 41, floor at y 261;
    // nothing is left of the 10 by 20 frame at x 1.
    const TPalette wood{{'W', 0xC89664}, {'L', 0x9B6437}, {'k', Black}};
    TPicture wall = Repeat(WallPiece, 6);
    wall.insert(wall.end(), CornerPiece.begin(), CornerPiece.end());
    EXPECT_EQ(Capture(Buffer(), 41, 141, 8, 128, wood), wall) << "left wall";
    EXPECT_EQ(Capture(Buffer(), 169, 141, 8, 128, wood), wall) << "right wall";
    EXPECT_EQ(Capture(Buffer(), 49, 261, 120, 8, wood), RepeatSideways(FloorPiece, 6)) << "floor";
    EXPECT_EQ(Capture(Buffer(), 1, 1, 8, 408, wood), TPicture(408, std::string(8, 'k'))) << "old left wall";
}

// ---------------------------------------------------------------------------
// One whole game screen from a fixed position

// A 10 by 20 limited game with speed 2: fixed blocks in the bottom row, the
// figure with three cells in a row and one below the right end falling with its
// box at (4, 3), 1234 points and 3 rows so far.
class FixedPosition : public GameScreen {
protected:
    void SetUp() override
    {
        Start();
        Place(1, 4, 3, [](TCore &core) {
            for (int c : {1, 2, 3, 9})
                core.Board->Put(c, 20, 1);
            core.Options->SetScore(1234);
            core.Options->SetLines(3);
        });
        Box->Render();
    }

    TPicture CellPicture(int c, int r, const TPalette &palette)
    {
        return Capture(Buffer(), CellX(c, 0), CellY(r, 0), 20, 20, palette);
    }
};

TEST_F(FixedPosition, WallsAndFloorSurroundTheBoard)
{
    const TPalette wood{{'W', 0xC89664}, {'L', 0x9B6437}, {'k', Black}};
    TPicture wall = Repeat(WallPiece, 20);
    wall.insert(wall.end(), CornerPiece.begin(), CornerPiece.end());
    EXPECT_EQ(Capture(Buffer(), 1, 1, 8, 408, wood), wall) << "left wall";
    EXPECT_EQ(Capture(Buffer(), 209, 1, 8, 408, wood), wall) << "right wall";
    EXPECT_EQ(Capture(Buffer(), 9, 401, 200, 8, wood), RepeatSideways(FloorPiece, 10)) << "floor";
    // Nothing above the board, and a black gap between the cells and the right
    // wall and floor.
    EXPECT_EQ(Capture(Buffer(), 0, 0, 218, 1, wood), TPicture{std::string(218, 'k')}) << "top";
    EXPECT_EQ(Capture(Buffer(), 208, 0, 1, 401, wood), TPicture(401, "k")) << "right gap";
    EXPECT_EQ(Capture(Buffer(), 9, 400, 199, 1, wood), TPicture{std::string(199, 'k')}) << "bottom gap";
}

TEST_F(FixedPosition, FixedBlockAndFigureShowAsRaisedCells)
{
    const TPalette block{{'k', Black}, {'1', 0x947C00}, {'2', 0xB49800}, {'3', 0xD7AF00}, {'f', 0xD0B000}};
    const TPalette figure{{'k', Black}, {'1', 0x949400}, {'2', 0xC4C400}, {'3', 0xD7D700}, {'f', 0xE6E600},
                          {'w', White}};
    EXPECT_EQ(CellPicture(2, 20, block), RaisedCell()) << "fixed block";
    EXPECT_EQ(CellPicture(4, 5, figure), RaisedCell()) << "figure cell";
    EXPECT_EQ(CellPicture(6, 6, figure), RaisedCell()) << "lowest figure cell";
    // (5, 5) is also a cell of the turned figure: the white outline says it can turn.
    EXPECT_EQ(CellPicture(5, 5, figure), Outlined(RaisedCell(), 'w')) << "figure cell under the turned outline";
}

TEST_F(FixedPosition, TurningCentreShowsItsDotInsideTheTurnedOutline)
{
    const TPalette centre{{'k', Black},    {'w', White},    {'a', 0xC6C600}, {'b', 0xA6A600},
                          {'c', 0xB9B900}, {'f', 0xD8D800}, {'d', 0x000064}};
    const TPicture cell = CellPicture(6, 5, centre);
    // The rings on the middle row, left to right, and the dot in the middle.
    EXPECT_EQ(cell[10].substr(0, 5), "wabcf");
    EXPECT_EQ(cell[10].substr(17), "cbw");
    EXPECT_EQ(cell[10][10], 'd');
    EXPECT_EQ(cell[0], std::string(20, 'w'));
    EXPECT_EQ(cell[19], std::string(20, 'w'));
    EXPECT_EQ(cell[4], "wabc" + std::string(13, 'f') + "cbw");
}

TEST_F(FixedPosition, TurnedFigureOutlinesTheCellsItWouldTake)
{
    const TPalette palette{{'k', Black}, {'w', White}};
    // (6, 3) and (6, 4) lie outside the figure and every reach.
    EXPECT_EQ(CellPicture(6, 3, palette), Outlined(ShadeCell('k'), 'w'));
    EXPECT_EQ(CellPicture(6, 4, palette), Outlined(ShadeCell('k'), 'w'));
}

// The same position with a block at (6, 3), in the way of the turn: the centre
// is a plain figure cell, so the player sees that a click there drops, and the
// turn the figure cannot make is outlined red.
class BlockedTurn : public FixedPosition {
protected:
    void SetUp() override
    {
        Start();
        Place(1, 4, 3, [](TCore &core) { core.Board->Put(6, 3, 1); });
        Box->Render();
    }
};

TEST_F(BlockedTurn, CentreShowsAPlainFigureCellAndTheTurnIsOutlinedRed)
{
    ASSERT_FALSE(Core->CanRotate());
    const TPalette figure{{'k', Black}, {'1', 0x949400}, {'2', 0xC4C400}, {'3', 0xD7D700}, {'f', 0xE6E600},
                          {'r', Red}};
    const TPalette block{{'k', Black}, {'1', 0x947C00}, {'2', 0xB49800}, {'3', 0xD7AF00}, {'f', 0xD0B000},
                         {'r', Red}};
    const TPalette empty{{'k', Black}, {'r', Red}};
    EXPECT_EQ(CellPicture(6, 5, figure), Outlined(RaisedCell(), 'r')) << "centre";
    EXPECT_EQ(CellPicture(5, 5, figure), Outlined(RaisedCell(), 'r')) << "figure cell under the turned outline";
    EXPECT_EQ(CellPicture(6, 4, empty), Outlined(ShadeCell('k'), 'r')) << "empty cell under the turned outline";
    EXPECT_EQ(CellPicture(6, 3, block), Outlined(RaisedCell(), 'r')) << "the block in the way";
    EXPECT_EQ(CellPicture(4, 5, figure), RaisedCell()) << "figure cell outside the turned outline";
}

TEST_F(FixedPosition, ReachShadesAlternateFromStepToStep)
{
    const TPalette palette{{'k', Black}, {'g', 0x006E00}, {'G', 0x009600}, {'r', 0x6E0000}, {'R', 0x960000}};
    struct TCase {
        const char *Name;
        int Column;
        int Row;
        char Shade;
    };
    const std::vector<TCase> cases{
        {"right step 2", 7, 5, 'g'}, {"right step 3", 8, 5, 'G'}, {"right step 4", 9, 6, 'g'},
        {"left step 2", 3, 5, 'g'},  {"left step 3", 2, 5, 'G'},  {"left step 4", 1, 5, 'g'},
        {"fall step 5", 4, 9, 'R'},  {"fall step 6", 4, 10, 'r'}, {"fall step 15", 6, 20, 'R'},
        {"unreached", 9, 15, 'k'},   {"unreached beyond the reach", 10, 5, 'k'},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(CellPicture(c.Column, c.Row, palette), ShadeCell(c.Shade)) << c.Name;
}

TEST_F(FixedPosition, TwoWayCellShowsGreenUpperLeftAndRedLowerRight)
{
    const TPalette palette{{'k', Black}, {'G', 0x008200}, {'R', 0x820000}};
    const TPicture cell = CellPicture(5, 6, palette);
    EXPECT_EQ(cell[2].substr(1, 5), "GGGGG");
    EXPECT_EQ(cell[17].substr(14, 5), "RRRRR");
    EXPECT_EQ(cell[0], std::string(20, 'k'));
}

TEST_F(FixedPosition, PreviewStripNotesAndButtonsStandInTheirPlaces)
{
    const TMyNumber &digits = *Common().Digits;
    const TPalette frame{{'w', White}};
    // The preview frame of the next figure, (240, 30)-(306, 96).
    EXPECT_EQ(Capture(Buffer(), 240, 30, 66, 1, frame), TPicture{std::string(66, 'w')});
    EXPECT_EQ(Capture(Buffer(), 240, 95, 66, 1, frame), TPicture{std::string(66, 'w')});
    EXPECT_EQ(Capture(Buffer(), 240, 30, 1, 66, frame), TPicture(66, "w"));
    EXPECT_EQ(Capture(Buffer(), 305, 30, 1, 66, frame), TPicture(66, "w"));
    // The strip's numbers: figures 2, 3 and 4.
    EXPECT_EQ(ReadNumber(Buffer(), digits, 492, 44), 2);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 492, 98), 3);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 492, 152), 4);
    // The notes: 9 figures to come, 3 rows, speed 2, level 0, 1234 points.
    EXPECT_EQ(ReadNumber(Buffer(), digits, 360, 237), 9);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 330, 267), 3);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 350, 327), 2);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 335, 357), 0);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 340, 387), 1234);
    // The arrow buttons: a white rim around grey, a black triangle.
    const TPalette arrow{{'w', White}, {'g', 0x808080}, {'k', Black}};
    for (int top : {10, 190}) {
        const TPicture button = Capture(Buffer(), 430, top, 51, 19, arrow);
        EXPECT_EQ(button[0], std::string(51, 'w'));
        EXPECT_EQ(button[18], std::string(51, 'w'));
        EXPECT_EQ(button[9].substr(0, 12), "wggggggggggg");
        EXPECT_EQ(button[9][25], 'k');
        EXPECT_EQ(button[9][50], 'w');
    }
    EXPECT_TRUE(SamePixels(Buffer(), 455, 355, *TBitmap::FromFile("media/exit.bmp")));
}

// ---------------------------------------------------------------------------
// Which items show and take clicks

std::string ItemStates(const std::vector<std::pair<const char *, TDrawSimple *>> &items)
{
    std::string states;
    for (const auto &[name, item] : items) {
        states += name;
        states += item->IsShown() ? " shown" : " hidden";
        states += item->AcceptsClicks() ? ", clicks; " : "; ";
    }
    return states;
}

TEST_F(GameScreen, ItemsShowAndTakeClicksByScreenModeAndGameState)
{
    const auto states = [this] {
        return ItemStates({{"exit", Exit},
                           {"next", Next},
                           {"board", Cell},
                           {"frame", Border},
                           {"arrows", Buttons},
                           {"strip", Future},
                           {"notes", Notes},
                           {"banner", GameOver}});
    };
    EXPECT_EQ(states(), "exit hidden; next hidden; board hidden; frame hidden; arrows hidden; strip hidden; "
                        "notes hidden; banner hidden; ")
        << "menu before the first game";

    Start();
    EXPECT_EQ(states(), "exit shown, clicks; next shown; board shown, clicks; frame shown; arrows shown, clicks; "
                        "strip shown; notes shown; banner hidden; ")
        << "limited game running";

    Core->GameOver = true;
    EXPECT_EQ(states(), "exit shown, clicks; next shown; board shown; frame shown; arrows shown; strip shown; "
                        "notes shown; banner shown; ")
        << "limited game over";

    Common().LeaveGame();
    EXPECT_EQ(states(), "exit hidden; next hidden; board hidden; frame hidden; arrows hidden; strip hidden; "
                        "notes hidden; banner hidden; ")
        << "menu after a game";

    Options.SetLimited(false);
    Start();
    EXPECT_EQ(states(), "exit shown, clicks; next shown; board shown, clicks; frame shown; arrows hidden; "
                        "strip hidden; notes shown; banner hidden; ")
        << "unlimited game running";
}

TEST_F(GameScreen, NothingOfTheGameIsPaintedOnTheMenu)
{
    Start();
    Common().LeaveGame();
    Box->Render();
    EXPECT_EQ(Capture(Buffer(), 0, 0, TDrawCommon::ClientWidth, TDrawCommon::ClientHeight, {{'k', Black}}),
              TPicture(TDrawCommon::ClientHeight, std::string(TDrawCommon::ClientWidth, 'k')));
}

// ---------------------------------------------------------------------------
// Preview and strip

// What one place shows: the 4 by 4 cell pattern (rows joined by '/', 'X' a
// figure cell, '.' an empty cell), or "none" when the place is black.
std::string ReadPlace(const TBitmap &image, int left, int top, int cellSize, int frameSize)
{
    constexpr TColor FigureGreen = 0x008000;
    constexpr TColor EmptyGrey = 0x808080;
    std::string pattern;
    bool anyPainted = false;
    for (int l = 0; l < 4; ++l) {
        if (l > 0)
            pattern += '/';
        for (int k = 0; k < 4; ++k) {
            const TColor color = image.Pixel(left + 1 + k * cellSize + cellSize / 2, top + 1 + l * cellSize + cellSize / 2);
            pattern += color == FigureGreen ? 'X' : color == EmptyGrey ? '.' : color == Black ? '-' : '?';
            anyPainted = anyPainted || color != Black;
        }
    }
    bool framed = true;
    for (int i = 0; i < frameSize; ++i)
        framed = framed && image.Pixel(left + i, top) == White && image.Pixel(left + i, top + frameSize - 1) == White &&
                 image.Pixel(left, top + i) == White && image.Pixel(left + frameSize - 1, top + i) == White;
    if (!anyPainted && image.Pixel(left, top) == Black)
        return "none";
    return framed ? pattern : pattern + " unframed";
}

std::vector<std::string> ReadPreview(const TBitmap &image)
{
    std::vector<std::string> places;
    for (int index = 0; index < 4; ++index)
        places.push_back(ReadPlace(image, 240 + 80 * (index % 2), 30 + 80 * (index / 2), 16, 66));
    return places;
}

struct TStripBox {
    std::string Pattern;
    int Number;
    bool operator==(const TStripBox &) const = default;
};

std::ostream &operator<<(std::ostream &out, const TStripBox &box)
{
    return out << "{" << box.Pattern << " #" << box.Number << "}";
}

std::vector<TStripBox> ReadStrip(const TBitmap &image, const TMyNumber &digits)
{
    std::vector<TStripBox> boxes;
    for (int b = 0; b < 3; ++b) {
        const int top = 30 + 54 * b;
        std::string pattern = ReadPlace(image, 430, top, 12, 50);
        bool numberFramed = true;
        for (int x = 490; x < 557; ++x)
            numberFramed = numberFramed && image.Pixel(x, top + 12) == White && image.Pixel(x, top + 29) == White;
        for (int y = top + 12; y < top + 30; ++y)
            numberFramed = numberFramed && image.Pixel(490, y) == White && image.Pixel(556, y) == White;
        if (!numberFramed)
            pattern += " number unframed";
        boxes.push_back({pattern, ReadNumber(image, digits, 492, top + 14)});
    }
    return boxes;
}

std::string Kind(int kind) { return KindPatterns[static_cast<std::size_t>(kind)]; }

struct TLimitedCase {
    const char *Name;
    int FiguresUsed;
    int FutureOffset;
    std::vector<std::string> Preview;
    std::vector<TStripBox> Strip;
    int OffsetAfterPaint;
};

std::ostream &operator<<(std::ostream &out, const TLimitedCase &c) { return out << c.Name; }

class LimitedPreview : public GameScreen, public ::testing::WithParamInterface<TLimitedCase> {};

TEST_P(LimitedPreview, ShowsTheNextFigureAndThreeOfTheSequenceWithTheirNumbers)
{
    const TLimitedCase &c = GetParam();
    Start();
    Core->Options->SetFiguresUsed(c.FiguresUsed);
    Common().FutureOffset = c.FutureOffset;
    Box->Render();
    EXPECT_EQ(ReadPreview(Buffer()), c.Preview);
    EXPECT_EQ(ReadStrip(Buffer(), *Common().Digits), c.Strip);
    EXPECT_EQ(Common().FutureOffset, c.OffsetAfterPaint);
}

// The sequence is 0 1 2 3 4 5 6 0 1 2 (figures 1 to 10).
INSTANTIATE_TEST_SUITE_P(
    Previews, LimitedPreview,
    ::testing::Values(
        TLimitedCase{"FirstFigureFalling", 1, 0, {Kind(1), "none", "none", "none"},
                     {{Kind(1), 2}, {Kind(2), 3}, {Kind(3), 4}}, 1},
        TLimitedCase{"ScrolledAhead", 1, 5, {Kind(1), "none", "none", "none"},
                     {{Kind(5), 6}, {Kind(6), 7}, {Kind(0), 8}}, 5},
        TLimitedCase{"StripNeverStartsBeforeTheNextFigure", 4, 2, {Kind(4), "none", "none", "none"},
                     {{Kind(4), 5}, {Kind(5), 6}, {Kind(6), 7}}, 4},
        TLimitedCase{"NearTheEndEmptyBoxesKeepTheirNumbers", 8, 0, {Kind(1), "none", "none", "none"},
                     {{Kind(1), 9}, {Kind(2), 10}, {Kind(7), 11}}, 8},
        TLimitedCase{"LastFigureFalling", 10, 0, {Kind(7), "none", "none", "none"},
                     {{Kind(7), 11}, {Kind(7), 12}, {Kind(7), 13}}, 10}),
    [](const ::testing::TestParamInfo<TLimitedCase> &info) { return std::string(info.param.Name); });

// Regression: a saved game may count any number of figures used; from near 2^31
// the strip's numbering overflowed. Past the end of the sequence the strip
// stops at its end, as the arrows do.
TEST_F(GameScreen, StripOfAGameCountedBeyondItsSequenceStopsAtItsEnd)
{
    Start();
    Core->Options->SetFiguresUsed(2147483647);
    Box->Render();
    EXPECT_EQ(ReadStrip(Buffer(), *Common().Digits),
              (std::vector<TStripBox>{{Kind(7), 11}, {Kind(7), 12}, {Kind(7), 13}}));
    EXPECT_EQ(Common().FutureOffset, 10);
}

struct TUnlimitedCase {
    int NextCount;
    std::vector<std::string> Preview;
};

TEST_F(GameScreen, UnlimitedPreviewShowsEveryCandidateAndNoStrip)
{
    const std::vector<TUnlimitedCase> cases{
        {1, {Kind(3), "none", "none", "none"}},
        {2, {Kind(3), Kind(5), "none", "none"}},
        {3, {Kind(3), Kind(5), Kind(0), "none"}},
        {4, {Kind(3), Kind(5), Kind(0), Kind(6)}},
    };
    Options.SetLimited(false);
    for (const TUnlimitedCase &c : cases) {
        Options.SetNextCount(c.NextCount);
        Start();
        auto &supply = dynamic_cast<TFFWithoutLim &>(*Core->Factory);
        supply.Candidates = {7, 7, 7, 7};
        const std::array<int, 4> kinds{3, 5, 0, 6};
        std::copy_n(kinds.begin(), c.NextCount, supply.Candidates.begin());
        Box->Render();
        EXPECT_EQ(ReadPreview(Buffer()), c.Preview) << "next count " << c.NextCount;
        // No strip, no arrows: the right column stays black.
        EXPECT_EQ(Capture(Buffer(), 430, 10, 130, 200, {{'k', Black}}), TPicture(200, std::string(130, 'k')))
            << "next count " << c.NextCount;
    }
}

TEST_F(GameScreen, ArrowsScrollTheStripToTheEndOfTheSequenceAndBack)
{
    Options.SetFigureLimit(10);
    Start();
    Box->Render();
    std::vector<int> offsets;
    for (int press = 0; press < 11; ++press) {
        Box->ClickAt(455, 200);
        Box->Render();
        offsets.push_back(Common().FutureOffset);
    }
    EXPECT_EQ(offsets, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
    EXPECT_EQ(ReadStrip(Buffer(), *Common().Digits),
              (std::vector<TStripBox>{{Kind(7), 11}, {Kind(7), 12}, {Kind(7), 13}}));

    offsets.clear();
    for (int press = 0; press < 11; ++press) {
        Box->ClickAt(455, 20);
        Box->Render();
        offsets.push_back(Common().FutureOffset);
    }
    // The strip pulls the offset back to the next figure after every press.
    EXPECT_EQ(offsets, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1}));
    EXPECT_EQ(Core->Options->FiguresUsed(), 1) << "scrolling plays no turn";
}

TEST_F(GameScreen, ArrowButtonsHitOnlyInsideTheirEdges)
{
    struct TCase {
        int X;
        int Y;
        int Change;
    };
    const std::vector<TCase> cases{
        {430, 20, 0},  {431, 20, -1}, {480, 20, -1}, {481, 20, 0},  {455, 10, 0},  {455, 11, -1},
        {455, 28, -1}, {455, 29, 0},  {430, 200, 0}, {431, 200, 1}, {480, 200, 1}, {481, 200, 0},
        {455, 190, 0}, {455, 191, 1}, {455, 208, 1}, {455, 209, 0}, {455, 100, 0},
    };
    Start();
    for (const TCase &c : cases) {
        Common().FutureOffset = 5;
        Box->ClickAt(c.X, c.Y);
        EXPECT_EQ(Common().FutureOffset, 5 + c.Change) << "click at " << c.X << ", " << c.Y;
    }
}

// ---------------------------------------------------------------------------
// Notes

struct TNotesShown {
    int FiguresLeft;
    int Lines;
    int Speed;
    int Level;
    int Score;
    std::string Turning;
    bool operator==(const TNotesShown &) const = default;
};

std::ostream &operator<<(std::ostream &out, const TNotesShown &n)
{
    return out << "{figures " << n.FiguresLeft << ", lines " << n.Lines << ", speed " << n.Speed << ", level "
               << n.Level << ", score " << n.Score << ", " << n.Turning << "}";
}

TEST_F(GameScreen, NotesShowTheGamesCountersUnderTheirLabels)
{
    struct TCase {
        const char *Name;
        bool Limited;
        bool RotateLeft;
        TNotesShown Expected;
    };
    const std::vector<TCase> cases{
        {"limited", true, true, {18, 12, 3, 2, 123456, "left"}},
        {"unlimited", false, false, {-1, 12, 3, 2, 123456, "right"}},
    };
    const auto figures = TBitmap::FromFile("media/figures.bmp");
    const auto lines = TBitmap::FromFile("media/lines.bmp");
    const auto rotate = TBitmap::FromFile("media/rotate.bmp");
    const auto left = TBitmap::FromFile("media/rotateleft.bmp");
    const auto right = TBitmap::FromFile("media/rotateright.bmp");
    const auto speed = TBitmap::FromFile("media/speed.bmp");
    const auto level = TBitmap::FromFile("media/level.bmp");
    const auto score = TBitmap::FromFile("media/score.bmp");
    for (const TCase &c : cases) {
        Options.SetLimited(c.Limited);
        Options.SetWidth(12);
        Options.SetHeight(22);
        Start();
        TOption &game = *Core->Options;
        game.SetFigureLimit(25);
        game.SetFiguresUsed(7);
        game.SetLines(12);
        game.SetRotateLeft(c.RotateLeft);
        game.SetCurrentSpeed(3);
        game.SetLevel(2);
        game.SetScore(123456);
        Box->Render();

        const TMyNumber &digits = *Common().Digits;
        const bool leftSign = SamePixels(Buffer(), 344, 295, *left);
        const bool rightSign = SamePixels(Buffer(), 344, 295, *right);
        const TNotesShown shown{ReadNumber(Buffer(), digits, 360, 237),
                                ReadNumber(Buffer(), digits, 330, 267),
                                ReadNumber(Buffer(), digits, 350, 327),
                                ReadNumber(Buffer(), digits, 335, 357),
                                ReadNumber(Buffer(), digits, 340, 387),
                                leftSign ? "left" : rightSign ? "right" : "no sign"};
        EXPECT_EQ(shown, c.Expected) << c.Name;
        EXPECT_EQ(SamePixels(Buffer(), 240, 230, *figures), c.Limited) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 260, *lines)) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 290, *rotate)) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 320, *speed)) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 350, *level)) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 380, *score)) << c.Name;
        if (!c.Limited) {
            EXPECT_EQ(Capture(Buffer(), 240, 230, 160, 28, {{'k', Black}}), TPicture(28, std::string(160, 'k')))
                << "the first line stays black";
        }
    }
}

// ---------------------------------------------------------------------------
// Exit button and banner

TEST_F(GameScreen, ExitButtonLeavesOnlyForClicksInsideItsEdges)
{
    struct TCase {
        int X;
        int Y;
        bool Leaves;
    };
    const std::vector<TCase> cases{
        {455, 380, false}, {456, 380, true}, {554, 380, true}, {555, 380, false},
        {500, 355, false}, {500, 356, true}, {500, 404, true}, {500, 405, false},
    };
    Start();
    for (const TCase &c : cases) {
        Common().EnterGame();
        Box->ClickAt(c.X, c.Y);
        EXPECT_EQ(Common().InMenu, c.Leaves) << "click at " << c.X << ", " << c.Y;
    }
}

TEST_F(GameScreen, ExitButtonStillLeavesAfterTheGameEndsAndRecordsTheScore)
{
    Start();
    Core->Options->SetScore(700);
    Core->Options->SetLines(5);
    Core->GameOver = true;
    Box->ClickAt(500, 380);
    EXPECT_TRUE(Common().InMenu);
    EXPECT_EQ(Options.RecordScore(), 700);
    EXPECT_EQ(Options.RecordLines(), 5);
}

TEST_F(GameScreen, BannerCoversTheBoardOnlyAfterTheGameEnds)
{
    const auto banner = TBitmap::FromFile("media/gameover.bmp");
    Start();
    Place(1, 4, 3);
    Box->Render();
    EXPECT_FALSE(SamePixels(Buffer(), 134, 150, *banner)) << "game running";
    EXPECT_EQ(Buffer().Pixel(CellX(4), CellY(5)), 0xE6E600u);

    Core->GameOver = true;
    Box->Render();
    EXPECT_TRUE(SamePixels(Buffer(), 134, 150, *banner)) << "game over";
    // The final board stays below it; the figure and its turned outline go.
    EXPECT_EQ(Capture(Buffer(), CellX(6, 0), CellY(3, 0), 20, 20, {{'k', Black}}), ShadeCell('k'));
}

// Moves the working folder for one test and back, whatever the test's outcome.
class TWorkingFolder {
public:
    explicit TWorkingFolder(const QString &path) : previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~TWorkingFolder() { QDir::setCurrent(previous); }
    TWorkingFolder(const TWorkingFolder &) = delete;
    TWorkingFolder &operator=(const TWorkingFolder &) = delete;

private:
    QString previous;
};

TEST_F(GameScreen, MissingPictureFailsTheItemWithTheFileName)
{
    // The items load their pictures from the working folder; from elsewhere the
    // first one is missing and names itself.
    struct TCase {
        const char *File;
        std::function<void()> Build;
    };
    const std::vector<TCase> cases{
        {"media/exit.bmp", [] { TDExit item; }},
        {"media/gameover.bmp", [] { TDgameover item; }},
        {"media/lines.bmp", [] { TDNotes item; }},
    };
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const TWorkingFolder folder(elsewhere.path());
    for (const TCase &c : cases) {
        try {
            c.Build();
            ADD_FAILURE() << c.File << " was not missing";
        } catch (const EPictureError &error) {
            EXPECT_NE(std::string(error.what()).find(c.File), std::string::npos) << error.what();
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Hint

namespace {

int CountPixels(const TBitmap &image, TColor color)
{
    int count = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            count += image.Pixel(x, y) == color ? 1 : 0;
    return count;
}

} // namespace

// The hint's cyan and magenta must not be confused with anything else on the
// board: no tile, reach shade or turn outline uses them.
TEST_F(FixedPosition, HintColoursAppearNowhereWithoutAHint)
{
    EXPECT_EQ(CountPixels(Buffer(), TDCell::HintTargetColor), 0);
    EXPECT_EQ(CountPixels(Buffer(), TDCell::HintClickColor), 0);
}

// The last figure of a game: no figure follows, so the hint is the same place
// whenever it is asked again on the way there.
TEST_F(GameScreen, ClickingTheMarkOfEveryHintLandsTheFigureOnTheOutlinedPlace)
{
    Start();
    Place(2, 4, 3, [](TCore &core) {
        for (int c : {1, 2, 3, 7, 8, 9, 10})
            core.Board->Put(c, 20, 1);
        core.Board->Put(4, 19, 1);
        core.Options->SetFiguresUsed(core.Options->FigureLimit());
    });
    Common().ShowHint();
    ASSERT_NE(Common().Hint(), nullptr);
    const std::vector<TCell> target = Common().Hint()->Cells;
    for (int turn = 0; turn < 30 && !Core->IsGameOver(); ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        Common().ShowHint();
        ASSERT_NE(Common().Hint(), nullptr);
        ASSERT_EQ(Common().Hint()->Cells.size(), target.size());
        for (std::size_t k = 0; k < target.size(); ++k) {
            EXPECT_EQ(Common().Hint()->Cells[k].Col, target[k].Col);
            EXPECT_EQ(Common().Hint()->Cells[k].Row, target[k].Row);
        }
        Box->Render();
        // The outline: two cyan rings inside every target cell.
        for (const TCell &cell : target)
            for (int d : {1, 2}) {
                EXPECT_EQ(Buffer().Pixel(CellX(cell.Col, d), CellY(cell.Row, 10)), TDCell::HintTargetColor);
                EXPECT_EQ(Buffer().Pixel(CellX(cell.Col, 10), CellY(cell.Row, 19 - d)), TDCell::HintTargetColor);
            }
        const auto mark = Cell->HintMark();
        ASSERT_TRUE(mark.has_value());
        const int x = CellX(mark->Col, mark->Dx);
        const int y = CellY(mark->Row, mark->Dy);
        EXPECT_EQ(CountPixels(Buffer(), TDCell::HintClickColor), TDCell::MarkSize * TDCell::MarkSize);
        for (int dx = 0; dx < TDCell::MarkSize; ++dx)
            for (int dy = 0; dy < TDCell::MarkSize; ++dy)
                ASSERT_EQ(Buffer().Pixel(x + dx, y + dy), TDCell::HintClickColor);
        Box->ClickAt(x + TDCell::MarkSize / 2, y + TDCell::MarkSize / 2);
        // The turn has been played: the hint is gone from the state and the screen.
        EXPECT_EQ(Common().Hint(), nullptr);
        Box->Render();
        EXPECT_EQ(CountPixels(Buffer(), TDCell::HintTargetColor), 0);
        EXPECT_EQ(CountPixels(Buffer(), TDCell::HintClickColor), 0);
    }
    ASSERT_TRUE(Core->IsGameOver());
    for (const TCell &cell : target)
        EXPECT_EQ(Core->Board->Get(cell.Col, cell.Row), 1) << "cell (" << cell.Col << ", " << cell.Row << ")";
}

TEST_F(GameScreen, HintGoesAwayWhenTheGameIsLeftOrANewOneStarts)
{
    Start();
    Common().ShowHint();
    ASSERT_NE(Common().Hint(), nullptr);
    Common().LeaveGame();
    EXPECT_EQ(Common().Hint(), nullptr);
    Common().ShowHint();
    EXPECT_EQ(Common().Hint(), nullptr) << "no hint on the menu";
    Start();
    Common().ShowHint();
    ASSERT_NE(Common().Hint(), nullptr);
    Start();
    EXPECT_EQ(Common().Hint(), nullptr);
}

// Regressions: a fall (a red cell) kept the hint of the place before it, and a
// loaded game kept the old game's outline and mark on its own board. Every
// turn and a load leave the screen without a hint.
TEST_F(GameScreen, EveryTurnAndALoadTakeTheHintAway)
{
    std::string saved;
    const std::vector<std::pair<const char *, std::function<void()>>> actions{
        {"fall", [this] { Common().TurnDown(3); }},
        {"sideways right", [this] { Common().TurnRight(2); }},
        {"sideways left", [this] { Common().TurnLeft(2); }},
        {"turn", [this] { Common().TurnRotate(); }},
        {"drop", [this] { Common().TurnDrop(); }},
        {"load", [this, &saved] {
             std::istringstream in(saved, std::ios::binary);
             TIntReader reader(in);
             Common().LoadGame(reader);
         }},
    };
    for (const auto &[name, act] : actions) {
        SCOPED_TRACE(name);
        Start();
        Place(1, 4, 3);
        std::ostringstream out(std::ios::binary);
        TIntWriter writer(out);
        Core->SaveTo(writer);
        saved = out.str();
        Common().ShowHint();
        ASSERT_NE(Common().Hint(), nullptr);
        act();
        EXPECT_EQ(Common().Hint(), nullptr);
        Box->Render();
        EXPECT_EQ(CountPixels(Buffer(), TDCell::HintTargetColor), 0);
        EXPECT_EQ(CountPixels(Buffer(), TDCell::HintClickColor), 0);
    }
}

// The H key takes the path of every key (screen, board view, shared state) to
// the same hint as Game > Hint: the same state and the same picture.
TEST_F(FixedPosition, HKeyShowsWhatGameHintShows)
{
    Common().ShowHint();
    ASSERT_NE(Common().Hint(), nullptr);
    const std::vector<TCell> menuHint = Common().Hint()->Cells;
    Box->Render();
    const QImage menuPicture = Box->BufferImage().copy();
    Common().ClearHint();

    Box->KeyAt({TKey::H});
    ASSERT_NE(Common().Hint(), nullptr);
    ASSERT_EQ(Common().Hint()->Cells.size(), menuHint.size());
    for (std::size_t k = 0; k < menuHint.size(); ++k) {
        EXPECT_EQ(Common().Hint()->Cells[k].Col, menuHint[k].Col);
        EXPECT_EQ(Common().Hint()->Cells[k].Row, menuHint[k].Row);
    }
    Box->Render();
    EXPECT_GT(CountPixels(Buffer(), TDCell::HintClickColor), 0);
    EXPECT_TRUE(Box->BufferImage() == menuPicture);
}

// Game > Hint has nothing to show on the menu or on a finished game; neither
// has H, and the screen stays as it was.
TEST_F(GameScreen, HKeyDoesNothingOnTheMenuOrAfterTheGameEnds)
{
    const std::vector<std::pair<const char *, std::function<void()>>> cases{
        {"menu before any game", [] {}},
        {"menu", [this] { Common().LeaveGame(); }},
        {"finished game", [this] { Core->GameOver = true; }},
    };
    for (const auto &[name, arrange] : cases) {
        SCOPED_TRACE(name);
        if (std::string(name) != "menu before any game") {
            Start();
            Place(1, 4, 3);
        }
        arrange();
        Box->Render();
        const QImage before = Box->BufferImage().copy();
        Box->KeyAt({TKey::H});
        EXPECT_EQ(Common().Hint(), nullptr);
        Box->Render();
        EXPECT_TRUE(Box->BufferImage() == before);
    }
}
