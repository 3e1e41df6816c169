#include "ColourVision.h"
#include "GameParts.h"
#include "UBoardPainter.h"
#include "UBoardRule.h"
#include "UCore.h"
#include "UBoardView.h"
#include "UDrawBox.h"
#include "UDrawCommon.h"
#include "USafeReach.h"

#include "PixelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The palettes under simulated colour-vision deficiencies

// The smallest distance between any sideways and any falling shade of the
// palette, as seen with the vision; every pair is printed, so that a failure
// shows the whole table.
double ClosestSidewaysToFalling(const TReachPalette &palette, const TVisionMatrix &vision, const char *name)
{
    double closest = 1e9;
    for (TColor side : palette.Sideways())
        for (TColor fall : palette.Falling()) {
            const double distance = DeltaE76(side, fall, vision);
            std::printf("%-8s %-12s #%06X #%06X %6.1f\n", name, vision.Name, side, fall, distance);
            closest = std::min(closest, distance);
        }
    return closest;
}

TEST(SafeReachPalette, EverySidewaysShadeStaysFarFromEveryFallingShadeWithEveryVision)
{
    for (const TVisionMatrix &vision : VisionMatrices)
        EXPECT_GE(ClosestSidewaysToFalling(SafeReachPalette, vision, "safe"), 30.0) << vision.Name;
}

// The simulation itself, against the figures measured for the default board:
// its darker green and lighter red nearly meet for a deuteranope.
TEST(SafeReachPalette, SimulationReproducesTheDefaultBoardsKnownDistances)
{
    const TReachPalette &classic = ClassicReachPalette;
    const TVisionMatrix &deutan = VisionMatrices[2];
    const TVisionMatrix &protan = VisionMatrices[1];
    EXPECT_NEAR(DeltaE76(classic.SideEven, classic.FallOdd, deutan), 4.6, 0.05);
    EXPECT_NEAR(DeltaE76(classic.SideOdd, classic.FallOdd, deutan), 18.7, 0.05);
    EXPECT_NEAR(ClosestSidewaysToFalling(classic, protan, "default"), 26.8, 0.05);
    EXPECT_LT(ClosestSidewaysToFalling(classic, deutan, "default"), 30.0);
}

// Neighbouring steps of one kind still differ, so the alternation that counts
// steps survives the new shades.
TEST(SafeReachPalette, EvenAndOddStepsStayTellableApart)
{
    const TVisionMatrix &normal = VisionMatrices[0];
    EXPECT_GE(DeltaE76(SafeReachPalette.SideEven, SafeReachPalette.SideOdd, normal), 10.0);
    EXPECT_GE(DeltaE76(SafeReachPalette.FallEven, SafeReachPalette.FallOdd, normal), 10.0);
}

// The shades match no other colour the board or the keys use.
TEST(SafeReachPalette, SharesNoColourWithTheMarksOrTheKeys)
{
    const std::set<TColor> others{TBoardPainter::HintTargetColor, TBoardPainter::HintClickColor, TDrawBox::KeyColor,
                                  SidewaysArrowColor,      FallArrowColor,         0x000000,
                                  0xFFFFFF,                0xFF0000};
    for (const auto &family : {SafeReachPalette.Sideways(), SafeReachPalette.Falling()})
        for (TColor shade : family)
            EXPECT_EQ(others.count(shade), 0u) << std::hex << shade;
}

// ---------------------------------------------------------------------------
// The safe board on the screen

class SafeBoard : public ::testing::Test {
protected:
    SafeBoard()
    {
        Box = std::make_unique<TDrawBox>(Options, [this](TItemList &list) {
            auto cell = std::make_unique<TBoardView>();
            Cell = cell.get();
            list.push_back(std::move(cell));
        });
        Options.SetSpeed(2);
        Box->Common->View.SafeBoard = true;
    }

    TDrawCommon &Common() { return *Box->Common; }

    // Starts a game and puts a figure of the kind with its box at (4, 3) on an
    // empty framed board.
    void Place(int kind)
    {
        Common().NewGame();
        Box->ClickAt(1000, 1000);
        TCore &core = *Core();
        TGameParts::Board(core).Clear();
        TGameParts::Board(core).AddFrame();
        core.Place({kind, 0, 4, 3});
    }

    int CellX(int c, int dx = 0) const { return Cell->Place.CellLeft(c) + dx; }
    int CellY(int r, int dy = 0) const { return Cell->Place.CellTop(r) + dy; }

    // The cell as text: 'k' black, 's' and 'S' the sideways shades (even, odd),
    // 'h' the sideways half, 'f', 'F', 'H' the falling ones, 'w' a sideways
    // arrow, 'b' a falling arrow.
    TPicture CellPicture(int c, int r)
    {
        const TReachPalette &p = SafeReachPalette;
        const std::vector<std::pair<char, TColor>> symbols{
            {'k', 0x000000},   {'s', p.SideEven}, {'S', p.SideOdd},          {'h', p.SideHalf},
            {'f', p.FallEven}, {'F', p.FallOdd},  {'H', p.FallHalf},         {'w', SidewaysArrowColor}, {'b', FallArrowColor},
            {'o', TDrawBox::KeyColor}};
        return TextOf(*Box->Buffer, CellX(c), CellY(r), 20, 20, [&symbols](TColor color) {
            for (const auto &[key, value] : symbols)
                if (color == value)
                    return key;
            return '?';
        });
    }

    // Tests set up positions on the game itself; it is no const object.
    TCore *Core() { return const_cast<TCore *>(Box->Common->Core()); }

    TMenuOptions Options;
    std::unique_ptr<TDrawBox> Box;
    TBoardView *Cell = nullptr;
};

// Kind 1, three cells in a row and one below the right end, box at (4, 3):
// right steps in columns 7 to 9, left steps down to column 1, falls below, and
// (5, 6) reached both leftwards and by falling.
TEST_F(SafeBoard, WholeCellsShowTheirShadeAndAnArrowPointingTheirWay)
{
    Place(1);
    Box->Render();
    const TPicture right{
        "kkkkkkkkkkkkkkkkkkkk", "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS",
        "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS",
        "kSSSSSSSSSSSSSSwSSSS", "kSSSSSSSSSSSSSSwwSSS", "kSSSSSSSSSSSSSSwwSSS", "kSSSSSSSSSSSSSSwwSSS",
        "kSSSSSSSSSSSSSSwSSSS", "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS",
        "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS", "kSSSSSSSSSSSSSSSSSSS",
    };
    EXPECT_EQ(CellPicture(8, 5), right) << "right step 3";
    // Mirrored about the middle of the rings, which leave the cell's last
    // column outside them.
    const TPicture left{
        "kkkkkkkkkkkkkkkkkkkk", "ksssssssssssssssssss", "ksssssssssssssssssss", "ksssssssssssssssssss",
        "ksssssssssssssssssss", "ksssssssssssssssssss", "ksssssssssssssssssss", "ksssssssssssssssssss",
        "kssswsssssssssssssss", "ksswwsssssssssssssss", "ksswwsssssssssssssss", "ksswwsssssssssssssss",
        "kssswsssssssssssssss", "ksssssssssssssssssss", "ksssssssssssssssssss", "ksssssssssssssssssss",
        "ksssssssssssssssssss", "ksssssssssssssssssss", "ksssssssssssssssssss", "ksssssssssssssssssss",
    };
    EXPECT_EQ(CellPicture(3, 5), left) << "left step 2";
    const TPicture fall{
        "kkkkkkkkkkkkkkkkkkkk", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF",
        "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF",
        "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF",
        "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFbbbbbFFFFFFF",
        "kFFFFFFFFbbbFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF", "kFFFFFFFFFFFFFFFFFFF",
    };
    EXPECT_EQ(CellPicture(4, 9), fall) << "fall step 5";
}

// The split tiles keep the default board's halves pixel for pixel, since the
// click rule follows them; each half carries its own arrow, inside it.
TEST_F(SafeBoard, SplitCellsKeepTheirHalvesAndMarkEachWithItsArrow)
{
    struct TCase {
        const char *Name;
        int Kind;
        int Column;
        int Row;
        TReachCell Cell;
        bool (*InSidewaysHalf)(int, int);
    };
    const std::vector<TCase> cases{
        {"left or fall", 1, 5, 6, TReachCell::LeftOrFall, BoardRule::InLeftGreenHalf},
        {"right or fall", 3, 7, 6, TReachCell::RightOrFall, BoardRule::InRightGreenHalf},
    };
    for (const TCase &c : cases) {
        Place(c.Kind);
        Box->Common->View.SafeBoard = false;
        Box->Render();
        std::vector<TColor> classic;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                classic.push_back(Box->Buffer->Pixel(CellX(c.Column, x), CellY(c.Row, y)));
        Box->Common->View.SafeBoard = true;
        Box->Render();
        const TPicture safe = CellPicture(c.Column, c.Row);
        std::set<std::pair<int, int>> arrowPixels;
        for (const TReachArrow &arrow : ReachArrows)
            if (arrow.Cell == c.Cell)
                for (const TPixelRect &part : arrow.Parts)
                    for (int y = part.Top; y < part.Bottom; ++y)
                        for (int x = part.Left; x < part.Right; ++x) {
                            arrowPixels.insert({x, y});
                            EXPECT_EQ(c.InSidewaysHalf(x, y), arrow.Move != TTurnKind::Fall)
                                << c.Name << ": arrow pixel (" << x << ", " << y << ") in the other half";
                        }
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const TColor old = classic[static_cast<std::size_t>(y * 20 + x)];
                const char now = safe[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                const bool arrow = arrowPixels.count({x, y}) > 0;
                const char expected = old == ClassicReachPalette.SideHalf ? (arrow ? 'w' : 'h')
                                      : old == ClassicReachPalette.FallHalf ? (arrow ? 'b' : 'H')
                                                                             : 'k';
                EXPECT_EQ(now, expected) << c.Name << " at (" << x << ", " << y << ")";
            }
    }
}

TEST_F(SafeBoard, TurningTheSettingOffPaintsTheDefaultBoardAgain)
{
    Place(1);
    Box->Common->View.SafeBoard = false;
    Box->Render();
    const QImage before = Box->BufferImage().copy();
    Box->Common->View.SafeBoard = true;
    Box->Render();
    EXPECT_NE(Box->BufferImage(), before);
    Box->Common->View.SafeBoard = false;
    Box->Render();
    EXPECT_EQ(Box->BufferImage(), before);
}

// A screen pixel of an arrow and the move the arrow points to.
struct TArrowPoint {
    int X;
    int Y;
    TTurnKind Move;
};

// The arrow pixels that the table puts on board cell (c, r), for the reach
// tile the cell shows; none for a cell without reach.
std::vector<TArrowPoint> ArrowPoints(const TBoardView &cell, int c, int r, const TCore &core)
{
    const int right = core.RightReach().Get(c, r);
    const int figure = core.Figure().Shape.Get(c - core.Falling().Column, r - core.Falling().Row);
    const int tile = TBoardPainter::TileFor(core.Board().Get(c, r), figure, core.LeftReach().Get(c, r), right,
                                     core.DownReach().Get(c, r), false, false);
    TReachCell kind{};
    switch (tile) {
    case TBoardPainter::SideEvenTile:
    case TBoardPainter::SideOddTile: kind = TReachCell::Sideways; break;
    case TBoardPainter::FallEvenTile:
    case TBoardPainter::FallOddTile: kind = TReachCell::Fall; break;
    case TBoardPainter::LeftOrFallTile: kind = TReachCell::LeftOrFall; break;
    case TBoardPainter::RightOrFallTile: kind = TReachCell::RightOrFall; break;
    default: return {};
    }
    std::vector<TArrowPoint> points;
    for (const TReachArrow &arrow : ReachArrows) {
        if (arrow.Cell != kind)
            continue;
        if (kind == TReachCell::Sideways && arrow.Move != (right > 0 ? TTurnKind::Right : TTurnKind::Left))
            continue;
        for (const TPixelRect &part : arrow.Parts)
            for (int y = part.Top; y < part.Bottom; ++y)
                for (int x = part.Left; x < part.Right; ++x)
                    points.push_back(
                        {cell.Place.CellLeft(c) + x, cell.Place.CellTop(r) + y, arrow.Move});
    }
    return points;
}

bool IsArrowColour(TColor pixel) { return pixel == SidewaysArrowColor || pixel == FallArrowColor; }

// Plays a whole game by the hint's first turns; at every position the hint's
// rings and mark and the cursor, on every reach cell in turn, must leave every
// arrow whole and stay whole themselves.
TEST_F(SafeBoard, ArrowsStayClearOfTheHintAndTheCursor)
{
    int turn = 0;
    for (int game = 0; game < 3; ++game) {
        Common().NewGame();
        Box->ClickAt(1000, 1000);
        for (; !Core()->IsGameOver(); ++turn) {
            Common().ShowHint();
            const std::optional<BoardRule::TMark> mark = Cell->HintMark();
            ASSERT_TRUE(mark);
            Common().MoveCursor(mark->Col, mark->Row);
            Box->Render();
            std::vector<std::pair<int, int>> cells;
            for (int c = 1; c <= Cell->Place.Columns; ++c)
                for (int r = 1; r <= Cell->Place.Rows; ++r)
                    if (!ArrowPoints(*Cell, c, r, *Core()).empty())
                        cells.push_back({c, r});
            for (const auto &[c, r] : cells)
                for (const TArrowPoint &point : ArrowPoints(*Cell, c, r, *Core()))
                    ASSERT_TRUE(IsArrowColour(Box->Buffer->Pixel(point.X, point.Y)))
                        << "turn " << turn << ": arrow of (" << c << ", " << r << ") covered at (" << point.X
                        << ", " << point.Y << ")";
            // The mark, whole.
            const int markX = CellX(mark->Col, mark->Dx);
            const int markY = CellY(mark->Row, mark->Dy);
            for (int y = markY; y < markY + BoardRule::MarkSize; ++y)
                for (int x = markX; x < markX + BoardRule::MarkSize; ++x)
                    ASSERT_EQ(Box->Buffer->Pixel(x, y), TBoardPainter::HintClickColor) << "turn " << turn;
            // The cursor's rings on every reach cell, never touching an arrow.
            for (const auto &[c, r] : cells) {
                Common().MoveCursor(c, r);
                Box->Render();
                if (Common().Cursor.Column != c || Common().Cursor.Row != r)
                    continue;
                for (const TArrowPoint &point : ArrowPoints(*Cell, c, r, *Core()))
                    ASSERT_TRUE(IsArrowColour(Box->Buffer->Pixel(point.X, point.Y)))
                        << "cursor on (" << c << ", " << r << ") covers its arrow at (" << point.X << ", "
                        << point.Y << ")";
                // The rings themselves stay whole.
                ASSERT_EQ(Box->Buffer->Pixel(CellX(c, 5), CellY(r, 5)), TDrawBox::KeyColor);
                ASSERT_EQ(Box->Buffer->Pixel(CellX(c, 13), CellY(r, 14)), TDrawBox::KeyColor);
            }
            Box->ClickAt(CellX(mark->Col, mark->Dx), CellY(mark->Row, mark->Dy));
        }
    }
}

// Games rarely put the hint's mark on a split cell (a whole cell that plays the
// same turn takes it first), so the split cells' mark places are checked
// directly: the four corner squares the hint tries there, each where all of
// it plays one move.
TEST(SafeReachArrows, SplitCellArrowsStayOffEveryCornerMarkOfTheirTile)
{
    constexpr std::array<std::array<int, 2>, 4> corners{{{3, 3}, {11, 3}, {11, 11}, {3, 11}}};
    const std::vector<std::pair<TReachCell, bool (*)(int, int)>> tiles{
        {TReachCell::LeftOrFall, BoardRule::InLeftGreenHalf}, {TReachCell::RightOrFall, BoardRule::InRightGreenHalf}};
    for (const auto &[cell, inSideways] : tiles)
        for (const auto &corner : corners) {
            int sideways = 0;
            for (int dx = corner[0]; dx < corner[0] + BoardRule::MarkSize; ++dx)
                for (int dy = corner[1]; dy < corner[1] + BoardRule::MarkSize; ++dy)
                    sideways += inSideways(dx, dy);
            if (sideways != 0 && sideways != BoardRule::MarkSize * BoardRule::MarkSize)
                continue;
            for (const TReachArrow &arrow : ReachArrows) {
                if (arrow.Cell != cell)
                    continue;
                for (const TPixelRect &part : arrow.Parts)
                    EXPECT_TRUE(part.Right <= corner[0] || part.Left >= corner[0] + BoardRule::MarkSize ||
                                part.Bottom <= corner[1] || part.Top >= corner[1] + BoardRule::MarkSize)
                        << "arrow under the mark at (" << corner[0] << ", " << corner[1] << ")";
            }
        }
}

// A click on any pixel of any arrow plays the move the arrow points to.
TEST_F(SafeBoard, ClickOnAnArrowPlaysItsMove)
{
    for (int kind : {1, 3}) {
        Place(kind);
        std::vector<TArrowPoint> points;
        for (int c = 1; c <= Cell->Place.Columns; ++c)
            for (int r = 1; r <= Cell->Place.Rows; ++r)
                for (const TArrowPoint &point : ArrowPoints(*Cell, c, r, *Core()))
                    points.push_back(point);
        ASSERT_FALSE(points.empty());
        for (const TArrowPoint &point : points) {
            Place(kind);
            const int beforeX = Core()->Falling().Column;
            const int beforeY = Core()->Falling().Row;
            Box->ClickAt(point.X, point.Y);
            const int afterX = Core()->Falling().Column;
            const int afterY = Core()->Falling().Row;
            const std::string where = "(" + std::to_string(point.X) + ", " + std::to_string(point.Y) + ")";
            switch (point.Move) {
            case TTurnKind::Right: EXPECT_GT(afterX, beforeX) << where; break;
            case TTurnKind::Left: EXPECT_LT(afterX, beforeX) << where; break;
            default:
                EXPECT_EQ(afterX, beforeX) << where;
                EXPECT_GT(afterY, beforeY) << where;
            }
        }
    }
}

} // namespace
