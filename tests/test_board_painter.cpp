// The board view's painting: the tile a cell shows, and the board, the turned outline and the cursor in pixels.
#include "game_screen.h"
#include "GameParts.h"

namespace {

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
    EXPECT_EQ(TBoardPainter::TileFor(c.Board, c.Figure, c.Left, c.Right, c.Down, c.Invisible, c.TurningCentre), c.Tile);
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
                      TTileCase{"OtherFigureValue", 0, 2, 0, 0, 3, false, false, 0}), CaseName);

// ---------------------------------------------------------------------------
// One whole game screen from a fixed position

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
        Place(1, 4, 3, [](TCore &core) { TGameParts::Board(core).Put(6, 3, 1); });
        Box->Render();
    }
};

TEST_F(BlockedTurn, CentreShowsAPlainFigureCellAndTheTurnIsOutlinedRed)
{
    ASSERT_FALSE(Core()->CanRotate());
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
    TGameParts::GameOver(*Core()) = true;
    Box->Render();
    EXPECT_EQ(keyPixels(), 0) << "the cursor outlives the game";
}

} // namespace
