// TSafeReach: the colour-blind-safe look of the board's reach cells, shades and arrows.
#pragma once

#include "UCanvas.h"
#include "UGameLayout.h"
#include "UTurn.h"

#include <array>
#include <memory>

// The shades of the cells the figure can reach: sideways and falling cells
// alternate between an even and an odd step's shade, and a cell reached both
// ways is split into a sideways half and a falling half.
struct TReachPalette {
    TColor SideEven;
    TColor SideOdd;
    TColor SideHalf;
    TColor FallEven;
    TColor FallOdd;
    TColor FallHalf;

    constexpr std::array<TColor, 3> Sideways() const { return {SideEven, SideOdd, SideHalf}; }
    constexpr std::array<TColor, 3> Falling() const { return {FallEven, FallOdd, FallHalf}; }
};

// The board's own green and red, which the board view paints by default: the
// game layout's tile colours, so that the measures of the default board follow them.
inline constexpr TReachPalette ClassicReachPalette{GameLayout::SideEven, GameLayout::SideOdd,
                                                   GameLayout::HalfGreen, GameLayout::FallEven,
                                                   GameLayout::FallOdd,   GameLayout::HalfRed};

// Dark blues against light peaches: the two families differ most in lightness,
// which no colour-vision deficiency takes away, so every sideways shade stays
// far from every falling one with red-green or blue-yellow vision missing.
inline constexpr TReachPalette SafeReachPalette{0x0A3C8C, 0x1E5AB4, 0x1450A0, 0xE6A08C, 0xFAC3AF, 0xF0B29E};

// Light on the dark sideways shades, dark on the light falling ones; not
// quite black, so that an arrow is never taken for the gap between cells.
inline constexpr TColor SidewaysArrowColor = 0xFFFFFF;
inline constexpr TColor FallArrowColor = 0x281400;

// Which reach tile an arrow belongs to: a whole sideways or falling cell, or
// one of the two split tiles.
enum class TReachCell { Sideways, Fall, LeftOrFall, RightOrFall };

// A filled rectangle (Left, Top)-(Right, Bottom), right and bottom excluded, as
// offsets from a cell's top-left corner.
struct TPixelRect {
    int Left;
    int Top;
    int Right;
    int Bottom;
};

// An arrow: a wedge two pixels deep, its broad row inside and its tip row
// pointing the way of the move.
struct TReachArrow {
    TReachCell Cell;
    TTurnKind Move;
    std::array<TPixelRect, 2> Parts;
};

// The arrows lie in the band between the hint's target rings (pixels 1 and 2
// from the cell's edge) and the cursor's rings (5 and 6), clear of the middle,
// where the hint's click mark of a whole cell goes, and of the corner squares
// where a split cell's mark goes; an arrow of a split cell lies wholly in the
// half that plays its move, off the black edge between the halves.
inline constexpr std::array<TReachArrow, 7> ReachArrows{{
    {TReachCell::Sideways, TTurnKind::Left, {{{4, 8, 5, 13}, {3, 9, 4, 12}}}},
    {TReachCell::Sideways, TTurnKind::Right, {{{15, 8, 16, 13}, {16, 9, 17, 12}}}},
    {TReachCell::Fall, TTurnKind::Fall, {{{8, 15, 13, 16}, {9, 16, 12, 17}}}},
    {TReachCell::LeftOrFall, TTurnKind::Left, {{{4, 10, 5, 15}, {3, 11, 4, 14}}}},
    {TReachCell::LeftOrFall, TTurnKind::Fall, {{{7, 15, 11, 16}, {8, 16, 10, 17}}}},
    {TReachCell::RightOrFall, TTurnKind::Right, {{{15, 9, 16, 14}, {16, 10, 17, 13}}}},
    {TReachCell::RightOrFall, TTurnKind::Fall, {{{9, 15, 14, 16}, {10, 16, 13, 17}}}},
}};

// Paints reach cells in the safe palette with their arrows, over the board
// view's own tile; every other tile it leaves as it is.
class TSafeReach {
public:
    static constexpr int CellSize = 20;

    // Draws the safe tiles; call once before painting.
    void Prepare();
    // Paints the cell at (x, y) that the board view showed as `tile`; a whole
    // sideways cell's arrow points right when `rightward`, else left.
    void Paint(TCanvas &canvas, int x, int y, int tile, bool rightward) const;

    // The safe tile for a board view tile, or null for a tile it leaves alone.
    const TBitmap *Tile(int tile) const;

private:
    std::array<std::unique_ptr<TBitmap>, 11> tiles;
};
