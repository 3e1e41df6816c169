// The hint on the board view: the target's outline and the mark of the first turn, and when they go.
#include "game_screen.h"
#include "GameParts.h"

namespace {

int CountPixels(const TBitmap &image, TColor color)
{
    int count = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            count += image.Pixel(x, y) == color ? 1 : 0;
    return count;
}

// The hint's cyan and magenta must not be confused with anything else on the
// board: no tile, reach shade or turn outline uses them.
TEST_F(FixedPosition, HintColoursAppearNowhereWithoutAHint)
{
    EXPECT_EQ(CountPixels(Buffer(), TBoardPainter::HintTargetColor), 0);
    EXPECT_EQ(CountPixels(Buffer(), TBoardPainter::HintClickColor), 0);
}

// The same cells in the same order.
void ExpectCells(const std::vector<TCell> &cells, const std::vector<TCell> &expected)
{
    ASSERT_EQ(cells.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(cells[k].Col, expected[k].Col) << "cell " << k;
        EXPECT_EQ(cells[k].Row, expected[k].Row) << "cell " << k;
    }
}

// The last figure of a game: no figure follows, so the hint is the same place
// whenever it is asked again on the way there.
TEST_F(GameScreen, ClickingTheMarkOfEveryHintLandsTheFigureOnTheOutlinedPlace)
{
    Start();
    Place(2, 4, 3, [](TCore &core) {
        for (int c : {1, 2, 3, 7, 8, 9, 10})
            TGameParts::Board(core).Put(c, 20, 1);
        TGameParts::Board(core).Put(4, 19, 1);
        TGameParts::Counters(core).FiguresUsed = core.Settings().FigureLimit;
    });
    Common().ShowHint();
    ASSERT_NE(Common().Hint(), nullptr);
    const std::vector<TCell> target = Common().Hint()->Cells;
    for (int turn = 0; turn < 30 && !Core()->IsGameOver(); ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        Common().ShowHint();
        ASSERT_NE(Common().Hint(), nullptr);
        ASSERT_NO_FATAL_FAILURE(ExpectCells(Common().Hint()->Cells, target));
        Box->Render();
        // The outline: two cyan rings inside every target cell.
        for (const TCell &cell : target)
            for (int d : {1, 2}) {
                EXPECT_EQ(Buffer().Pixel(CellX(cell.Col, d), CellY(cell.Row, 10)), TBoardPainter::HintTargetColor);
                EXPECT_EQ(Buffer().Pixel(CellX(cell.Col, 10), CellY(cell.Row, 19 - d)), TBoardPainter::HintTargetColor);
            }
        const auto mark = Cell->HintMark();
        ASSERT_TRUE(mark.has_value());
        const int x = CellX(mark->Col, mark->Dx);
        const int y = CellY(mark->Row, mark->Dy);
        EXPECT_EQ(CountPixels(Buffer(), TBoardPainter::HintClickColor), BoardRule::MarkSize * BoardRule::MarkSize);
        for (int dx = 0; dx < BoardRule::MarkSize; ++dx)
            for (int dy = 0; dy < BoardRule::MarkSize; ++dy)
                ASSERT_EQ(Buffer().Pixel(x + dx, y + dy), TBoardPainter::HintClickColor);
        Box->ClickAt(x + BoardRule::MarkSize / 2, y + BoardRule::MarkSize / 2);
        // The turn has been played: the hint is gone from the state and the screen.
        EXPECT_EQ(Common().Hint(), nullptr);
        Box->Render();
        EXPECT_EQ(CountPixels(Buffer(), TBoardPainter::HintTargetColor), 0);
        EXPECT_EQ(CountPixels(Buffer(), TBoardPainter::HintClickColor), 0);
    }
    ASSERT_TRUE(Core()->IsGameOver());
    for (const TCell &cell : target)
        EXPECT_EQ(Core()->Board().Get(cell.Col, cell.Row), 1) << "cell (" << cell.Col << ", " << cell.Row << ")";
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
        {"fall", [this] { Common().PlayTurn({TTurnKind::Fall, 3}); }},
        {"sideways right", [this] { Common().PlayTurn({TTurnKind::Right, 2}); }},
        {"sideways left", [this] { Common().PlayTurn({TTurnKind::Left, 2}); }},
        {"turn", [this] { Common().PlayTurn({TTurnKind::Turn, 0}); }},
        {"drop", [this] { Common().PlayTurn({TTurnKind::Drop, 0}); }},
        {"load", [this, &saved] {
             std::istringstream in(saved, std::ios::binary);
             TIntReader reader(in);
             Box->LoadGame(reader);
         }},
    };
    for (const auto &[name, act] : actions) {
        SCOPED_TRACE(name);
        Start();
        Place(1, 4, 3);
        std::ostringstream out(std::ios::binary);
        TIntWriter writer(out);
        Core()->SaveTo(writer);
        saved = out.str();
        Common().ShowHint();
        ASSERT_NE(Common().Hint(), nullptr);
        act();
        EXPECT_EQ(Common().Hint(), nullptr);
        Box->Render();
        EXPECT_EQ(CountPixels(Buffer(), TBoardPainter::HintTargetColor), 0);
        EXPECT_EQ(CountPixels(Buffer(), TBoardPainter::HintClickColor), 0);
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
    ASSERT_NO_FATAL_FAILURE(ExpectCells(Common().Hint()->Cells, menuHint));
    Box->Render();
    EXPECT_GT(CountPixels(Buffer(), TBoardPainter::HintClickColor), 0);
    EXPECT_TRUE(Box->BufferImage() == menuPicture);
}

// Game > Hint has nothing to show on the menu or on a finished game; neither
// has H, and the screen stays as it was.
TEST_F(GameScreen, HKeyDoesNothingOnTheMenuOrAfterTheGameEnds)
{
    const std::vector<std::pair<const char *, std::function<void()>>> cases{
        {"menu before any game", [] {}},
        {"menu", [this] { Common().LeaveGame(); }},
        {"finished game", [this] { TGameParts::GameOver(*Core()) = true; }},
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

} // namespace
