/*
 * Draws the board view's cell pictures in code and composes the board from them. The tiles are
 * made once, at construction; after that PaintBoard reads the game afresh, lets TileFor choose one
 * tile per cell and lays the turned figure's outline over it. The hint and the cursor are separate
 * passes that paint over finished cells, so PaintBoard has to run before them. The choice of tile
 * and the diagonals of the two split tiles mirror the click rule in BoardRule, and a change to one
 * needs the same change in the other.
 */
#include "UBoardPainter.h"

#include "UCore.h"
#include "UDrawBox.h"
#include "UGameLayout.h"
#include "USolver.h"

namespace {

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0xFF0000;

// Fills from 1, not 0, so the tile's first row and column keep the black laid down by DrawTiles
// and neighbouring cells stay apart.
void DrawShade(TCanvas &canvas, TColor color)
{
    canvas.SetBrushColor(color);
    canvas.FillRect(1, 1, 20, 20);
}

void DrawRaised(TCanvas &canvas, const GameLayout::TRaisedTile &look)
{
    DrawShade(canvas, look.Fill);
    canvas.Outline(1, 1, 20, 20, look.Rings[0]);
    canvas.Outline(2, 2, 19, 19, look.Rings[1]);
    canvas.Outline(3, 3, 18, 18, look.Rings[2]);
}

// A cell two moves reach: red below the diagonal, green above it. The green
// half is painted last so that it owns the diagonal.
void DrawLeftOrFall(TCanvas &canvas)
{
    canvas.SetBrushColor(GameLayout::HalfRed);
    canvas.Polygon({{0, 20}, {20, 20}, {20, 0}});
    canvas.SetBrushColor(GameLayout::HalfGreen);
    // The black edge of this triangle lies where dx + dy = 21, the border InLeftGreenHalf tests:
    // (10, 10) sums to 20 and is green, (11, 10) sums to 21 and plays the fall. Moving a corner
    // here means changing that test.
    canvas.Polygon({{0, 21}, {0, 0}, {21, 0}});
}

void DrawRightOrFall(TCanvas &canvas)
{
    canvas.SetBrushColor(GameLayout::HalfRed);
    canvas.Polygon({{20, 20}, {1, 20}, {1, 1}});
    canvas.SetBrushColor(GameLayout::HalfGreen);
    // The edge from (1, 0) follows dx = dy + 1, matching InRightGreenHalf: (12, 10) is green, (11,
    // 10) lies on the edge and counts as red.
    canvas.Polygon({{21, 20}, {20, 0}, {1, 0}});
}

void DrawCentre(TCanvas &canvas)
{
    const GameLayout::TCentreTile &look = GameLayout::CentreLook;
    DrawShade(canvas, look.Fill);
    canvas.Outline(1, 1, 19, 19, look.Rings[0]);
    // Shares its lower-right corner with the ring before it, so that ring stays visible mainly
    // along the top and left.
    canvas.Outline(2, 2, 19, 19, look.Rings[1]);
    canvas.Outline(3, 3, 18, 18, look.Rings[2]);
    canvas.SetPenColor(look.Rings[2]);
    canvas.SetBrushColor(look.DotRim);
    canvas.Ellipse(5, 5, 17, 17);
    canvas.SetBrushColor(look.Dot);
    canvas.Ellipse(5, 5, 16, 16);
}

void DrawOverlap(TCanvas &canvas)
{
    DrawShade(canvas, GameLayout::OverlapFill);
    canvas.SetBrushColor(GameLayout::OverlapDot);
    canvas.Ellipse(5, 5, 15, 15);
    // Set only after the dot, which is thus still rimmed with the black pen from DrawTiles.
    canvas.SetPenColor(Red);
    canvas.Line(3, 3, 17, 17);
    canvas.Line(3, 17, 17, 3);
}

} // namespace

TBoardPainter::TBoardPainter()
{
    DrawTiles();
    SafeReach.Prepare();
}

int TBoardPainter::TileFor(int board, int figure, int left, int right, int down, bool invisible, bool turningCentre)
{
    if (board == 0 && figure == 0) {
        // Adding the parity relies on each odd tile following its even one in TTile: 3 steps right
        // give 1 + 1, SideOddTile, and 4 steps down give 3 + 0, FallEvenTile.
        if (right > 0 && left == 0 && down == 0)
            return SideEvenTile + right % 2;
        if (left > 0 && right == 0 && down == 0)
            return SideEvenTile + left % 2;
        if (down > 0 && left == 0 && right == 0)
            return FallEvenTile + down % 2;
        if (left > 0 && down > 0 && right == 0)
            return LeftOrFallTile;
        if (right > 0 && down > 0 && left == 0)
            return RightOrFallTile;
        // Reached when no move leads here, and also when both left and right do; CellTurns gives
        // such a cell no turn either.
        return EmptyTile;
    }
    // Invisible hides only settled blocks on their own; where the figure overlaps one, the overlap
    // tile below still shows.
    if (board == 1 && figure == 0)
        return invisible ? EmptyTile : BlockTile;
    if (board == 0 && figure == 1)
        return turningCentre ? CentreTile : FigureTile;
    if (board == 1 && figure == 1)
        return OverlapTile;
    return EmptyTile;
}

void TBoardPainter::PaintBoard(TCanvas &canvas, const TCore &core, const TBoardPlace &place, bool figureShown,
                               bool safeBoard) const
{
    const TGameSettings &settings = core.Settings();
    // One flag drives both the outline's colour and the centre tile, so the two cannot disagree.
    const bool canRotate = figureShown && core.CanRotate();
    const TColor turnedColor = canRotate ? White : Red;
    const TFallingFigure falling = core.Falling();
    const int figureX = falling.Column;
    const int figureY = falling.Row;
    const TFigure &shape = core.Figure();
    const TFigure &turned = core.RotatedFigure();
    for (int i = 0; i < place.Columns; ++i) {
        for (int j = 0; j < place.Rows; ++j) {
            const int c = i + place.FirstColumn;
            const int r = j + place.FirstRow;
            const int x = place.Left + i * place.CellWidth;
            const int y = place.Top + j * place.CellHeight;
            // Board coordinates become box coordinates here: with the figure at column 4, cell 6
            // is box column 2 and cell 1 is -3. The loop covers the whole board, so it relies on
            // Get answering outside the box.
            const int figure = figureShown ? shape.Shape.Get(c - figureX, r - figureY) : 0;
            const bool centre = c == figureX + BoxCentre && r == figureY + BoxCentre;
            const int right = core.RightReach().Get(c, r);
            const int tile = TileFor(core.Board().Get(c, r), figure, core.LeftReach().Get(c, r), right,
                                     core.DownReach().Get(c, r), settings.Invisible, centre && canRotate);
            canvas.Draw(x, y, *Tiles[static_cast<std::size_t>(tile)]);
            // The side tiles are the same for left and right, so the direction has to be passed
            // along with the tile.
            if (safeBoard)
                SafeReach.Paint(canvas, x, y, tile, right > 0);
            if (figureShown && turned.Shape.Get(c - figureX, r - figureY) == 1)
                canvas.Outline(x, y, x + place.CellWidth, y + place.CellHeight, turnedColor);
        }
    }
}

void TBoardPainter::PaintHint(TCanvas &canvas, const TPlan &hint, const std::optional<BoardRule::TMark> &mark,
                              const TBoardPlace &place) const
{
    // Two rings just inside the cell, so the white or red outline of the turned
    // figure on the cell's edge stays visible beside them.
    for (const TCell &cell : hint.Cells) {
        const int x = place.CellLeft(cell.Col);
        const int y = place.CellTop(cell.Row);
        canvas.Outline(x + 1, y + 1, x + place.CellWidth - 1, y + place.CellHeight - 1, HintTargetColor);
        canvas.Outline(x + 2, y + 2, x + place.CellWidth - 2, y + place.CellHeight - 2, HintTargetColor);
    }
    // Without a mark the target's rings are still painted.
    if (mark) {
        const int x = place.CellLeft(mark->Col) + mark->Dx;
        const int y = place.CellTop(mark->Row) + mark->Dy;
        canvas.SetBrushColor(HintClickColor);
        canvas.FillRect(x, y, x + BoardRule::MarkSize, y + BoardRule::MarkSize);
    }
}

void TBoardPainter::PaintCursor(TCanvas &canvas, int column, int row, const TBoardPlace &place) const
{
    const int x = place.CellLeft(column);
    const int y = place.CellTop(row);
    // Two rings about the middle of the cell: clear of the turned figure's
    // outline on its edge, of the hint's rings just within that and of the
    // hint's mark in the middle, so that all of them show on one cell, and
    // leaving the tile's look readable around them.
    canvas.Outline(x + 5, y + 5, x + place.CellWidth - 5, y + place.CellHeight - 5, TDrawBox::KeyColor);
    // The hint's mark starts at offset 7 in a 20-pixel cell, one past this ring, so a larger mark
    // or a third ring would collide.
    canvas.Outline(x + 6, y + 6, x + place.CellWidth - 6, y + place.CellHeight - 6, TDrawBox::KeyColor);
}

void TBoardPainter::DrawTiles()
{
    for (auto &tile : Tiles) {
        // The pictures have a fixed size and are drawn unscaled, so a different CellWidth or
        // CellHeight would space the cells without resizing them.
        tile = std::make_unique<TBitmap>(20, 20);
        TCanvas &canvas = tile->Canvas();
        canvas.SetBrushColor(Black);
        canvas.FillRect(0, 0, 20, 20);
        // EmptyTile gets nothing beyond this black ground; for the split tiles the pen gives the
        // triangles their black edges.
        canvas.SetPenColor(Black);
    }
    auto canvasOf = [this](int tile) -> TCanvas & { return Tiles[static_cast<std::size_t>(tile)]->Canvas(); };

    DrawShade(canvasOf(SideEvenTile), GameLayout::SideEven);
    DrawShade(canvasOf(SideOddTile), GameLayout::SideOdd);
    DrawShade(canvasOf(FallEvenTile), GameLayout::FallEven);
    DrawShade(canvasOf(FallOddTile), GameLayout::FallOdd);
    DrawRaised(canvasOf(BlockTile), GameLayout::BlockLook);
    DrawRaised(canvasOf(FigureTile), GameLayout::FigureLook);

    DrawLeftOrFall(canvasOf(LeftOrFallTile));
    DrawRightOrFall(canvasOf(RightOrFallTile));
    DrawCentre(canvasOf(CentreTile));
    DrawOverlap(canvasOf(OverlapTile));
}
