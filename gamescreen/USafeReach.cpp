/*
 * Prepares replacement bitmaps for six of the board view's eleven tiles and draws them over the
 * cells already painted. Prepare fills the slots, Tile looks one up by the board view's tile
 * number, and Paint does nothing where the slot is null. Falling and split tiles have their arrows
 * drawn in beforehand, while whole sideways tiles get theirs at painting time.
 */
#include "USafeReach.h"

#include "UBoardPainter.h"

#include <initializer_list>

// The tile number indexes the array directly, so a change in the count stops the build until the
// array is resized to match.
static_assert(TBoardPainter::TileCount == 11, "one safe tile slot per board view tile");

namespace {

constexpr TColor Black = 0x000000;

void DrawShade(TCanvas &canvas, TColor color)
{
    // Starting at 1 keeps the black top row and left column that form the gap between cells.
    canvas.SetBrushColor(color);
    canvas.FillRect(1, 1, 20, 20);
}

void DrawArrow(TCanvas &canvas, int x, int y, const TReachArrow &arrow)
{
    canvas.SetBrushColor(arrow.Move == TTurnKind::Fall ? FallArrowColor : SidewaysArrowColor);
    for (const TPixelRect &part : arrow.Parts)
        canvas.FillRect(x + part.Left, y + part.Top, x + part.Right, y + part.Bottom);
}

void DrawArrows(TCanvas &canvas, int x, int y, TReachCell cell, TTurnKind sideways)
{
    // Falling arrows pass whatever `sideways` is; it only picks between left and right. A
    // left-or-fall cell with Left therefore gets two arrows.
    for (const TReachArrow &arrow : ReachArrows)
        if (arrow.Cell == cell && (arrow.Move == TTurnKind::Fall || arrow.Move == sideways))
            DrawArrow(canvas, x, y, arrow);
}

// A split tile: its fall half and its side half, the triangles given, then
// the arrows of its cell.
void DrawSplit(TCanvas &canvas, std::initializer_list<TPoint> fallHalf, std::initializer_list<TPoint> sideHalf,
               TReachCell cell, TTurnKind sideways)
{
    canvas.SetBrushColor(SafeReachPalette.FallHalf);
    canvas.Polygon(fallHalf);
    canvas.SetBrushColor(SafeReachPalette.SideHalf);
    canvas.Polygon(sideHalf);
    DrawArrows(canvas, 0, 0, cell, sideways);
}

} // namespace

void TSafeReach::Prepare()
{
    const TReachPalette &p = SafeReachPalette;
    // Replaces the slot's bitmap and returns a canvas that the bitmap owns, so calling it again
    // for a tile discards what was drawn there.
    auto make = [this](int tile) -> TCanvas & {
        auto &bitmap = tiles[static_cast<std::size_t>(tile)];
        bitmap = std::make_unique<TBitmap>(CellSize, CellSize);
        TCanvas &canvas = bitmap->Canvas();
        canvas.SetBrushColor(Black);
        canvas.FillRect(0, 0, CellSize, CellSize);
        canvas.SetPenColor(Black);
        return canvas;
    };
    DrawShade(make(TBoardPainter::SideEvenTile), p.SideEven);
    DrawShade(make(TBoardPainter::SideOddTile), p.SideOdd);
    DrawShade(make(TBoardPainter::FallEvenTile), p.FallEven);
    DrawShade(make(TBoardPainter::FallOddTile), p.FallOdd);

    // The split tiles' triangles exactly as the board view draws them, since
    // its click rule follows their diagonals.
    DrawSplit(make(TBoardPainter::LeftOrFallTile), {{0, 20}, {20, 20}, {20, 0}}, {{0, 21}, {0, 0}, {21, 0}},
              TReachCell::LeftOrFall, TTurnKind::Left);
    DrawSplit(make(TBoardPainter::RightOrFallTile), {{20, 20}, {1, 20}, {1, 1}}, {{21, 20}, {20, 0}, {1, 0}},
              TReachCell::RightOrFall, TTurnKind::Right);

    // Uses the existing canvases, not make, which would wipe the shades just filled in.
    for (int tile : {TBoardPainter::FallEvenTile, TBoardPainter::FallOddTile})
        DrawArrows(tiles[static_cast<std::size_t>(tile)]->Canvas(), 0, 0, TReachCell::Fall, TTurnKind::Fall);
}

const TBitmap *TSafeReach::Tile(int tile) const
{
    // An out-of-range number and a slot Prepare left empty both give null, so callers need one
    // test.
    if (tile < 0 || tile >= static_cast<int>(tiles.size()))
        return nullptr;
    return tiles[static_cast<std::size_t>(tile)].get();
}

void TSafeReach::Paint(TCanvas &canvas, int x, int y, int tile, bool rightward) const
{
    const TBitmap *safe = Tile(tile);
    if (safe == nullptr)
        return;
    canvas.Draw(x, y, *safe);
    // A whole sideways tile serves both ways, so its arrow is chosen per cell.
    if (tile == TBoardPainter::SideEvenTile || tile == TBoardPainter::SideOddTile)
        DrawArrows(canvas, x, y, TReachCell::Sideways, rightward ? TTurnKind::Right : TTurnKind::Left);
}
