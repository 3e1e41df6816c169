// The board view as a screen item: what a click or a key on a cell plays, the cursor, and the layout for every board size.
#include "game_screen.h"
#include "GameParts.h"

namespace {

// ---------------------------------------------------------------------------
// Clicks on the board

struct TClickCase : TNamedCase {
    int Column;
    int Row;
    int Dx;
    int Dy;
    TFigureState Expected;
    std::function<void(TCore &)> Arrange;
};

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
                   [](TCore &core) { TGameParts::Board(core).Put(6, 3, 1); }},
        TClickCase{"Tile7UpperLeftMovesLeft", 5, 6, 2, 2, {3, 4, 1, false}, {}},
        TClickCase{"Tile7LowerRightFalls", 5, 6, 17, 17, {4, 4, 1, false}, {}},
        TClickCase{"Tile7Step3UpperLeftMovesLeft", 4, 6, 1, 18, {2, 4, 1, false}, {}},
        TClickCase{"Tile7Step3LowerRightFalls", 4, 6, 18, 4, {4, 4, 1, false}, {}},
        // The black edge runs along dx + dy = 21 and counts for the fall.
        TClickCase{"Tile7EdgeFalls", 5, 6, 19, 2, {4, 4, 1, false}, {}},
        TClickCase{"Tile7JustBeforeTheEdgeMovesLeft", 5, 6, 18, 2, {3, 4, 1, false}, {}},
        TClickCase{"FixedBlockDoesNothing", 2, 15, 10, 10, Untouched, [](TCore &core) { TGameParts::Board(core).Put(2, 15, 1); }},
        TClickCase{"HiddenFixedBlockDoesNothing", 2, 15, 10, 10, Untouched,
                   [](TCore &core) {
                       TGameParts::Board(core).Put(2, 15, 1);
                       SetOption(TGameParts::Settings(core), TOptionId::Invisible, true);
                   }},
        TClickCase{"UnreachedEmptyCellDoesNothing", 9, 15, 10, 10, Untouched, {}},
        TClickCase{"RightWallDoesNothing", 11, 5, 5, 10, Untouched, {}},
        TClickCase{"FloorDoesNothing", 5, 21, 10, 5, Untouched, {}},
        TClickCase{"FarOffTheBoardDoesNothing", 30, 5, 10, 10, Untouched, {}}), CaseName);

TEST_F(GameScreen, ClickOnCellReachedBothSidewaysDoesNothing)
{
    Start();
    Place(1, 4, 3);
    TGameParts::LeftReach(*Core()).Put(9, 15, 2);
    TGameParts::RightReach(*Core()).Put(9, 15, 3);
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
        ASSERT_EQ(Core()->RightReach().Get(7, 6), 2);
        ASSERT_EQ(Core()->DownReach().Get(7, 6), 2);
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
    ASSERT_EQ(Cell->Place.Left, 48);
    ASSERT_EQ(Cell->Place.Top, 140);
    for (const TCase &c : cases) {
        Place(0, 2, -1);
        ASSERT_EQ(Core()->LeftReach().Get(1, 1), 2);
        EXPECT_EQ(StateAfterClick(c.X, c.Y), c.Expected) << "click at " << c.X << ", " << c.Y;
    }
}

TEST_F(GameScreen, BoardTakesNoClickAfterTheGameEnds)
{
    Start();
    Place(1, 4, 3);
    TGameParts::GameOver(*Core()) = true;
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
                const int left = Core()->LeftReach().Get(c, r);
                const int right = Core()->RightReach().Get(c, r);
                const int down = Core()->DownReach().Get(c, r);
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
        {"R cannot turn", {TKey::R}, Untouched, {7, 9}, [](TCore &core) { TGameParts::Board(core).Put(6, 3, 1); }},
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
            EXPECT_EQ(Common().Cursor.Column, std::clamp(Core()->Falling().Column + 2, 1, width - 2)) << size;
            EXPECT_EQ(Common().Cursor.Row, std::clamp(Core()->Falling().Row + 2, 1, height - 2)) << size;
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
            EXPECT_EQ(Core()->Counters().FiguresUsed, 1) << size << ": moving the cursor plays no turn";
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

            TLayout actual{Cell->Place.Left, Cell->Place.Top,   Cell->Place.Columns, Cell->Place.Rows, Border->Left, Border->Top,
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
            actual.Centre = Buffer().Pixel(Cell->Place.Left + (entryX + 1) * 20 + 10, Cell->Place.Top + 20 + 10);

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
    Core()->SaveTo(writer);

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
    Box->LoadGame(reader);
    Box->Render();
    EXPECT_EQ((std::array{Cell->Place.Left, Cell->Place.Top, Cell->Place.Columns, Cell->Place.Rows}), (std::array{48, 140, 6, 6}))
        << "board view";
    EXPECT_EQ((std::array{Border->Left, Border->Top, Border->Columns, Border->Rows}), (std::array{40, 140, 6, 6}))
        << "frame";
    // The 6 by 6 frame on screen: left wall and corner at x 41, floor at y 261;
    // nothing is left of the 10 by 20 frame at x 1.
    ExpectFrame(Buffer(), 41, 141, 6, 6);
    EXPECT_EQ(Capture(Buffer(), 1, 1, 8, 408, WoodPalette), TPicture(408, std::string(8, 'k'))) << "old left wall";
}

} // namespace
