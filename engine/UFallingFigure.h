// The seven figures' drawings and the falling figure as a value.
#pragma once

#include <array>

struct TCell {
    int Col;
    int Row;
};

// The kinds of figure a game draws from, and the kind that is none of them.
inline constexpr int FigureKindCount = 7;
inline constexpr int EmptyKind = FigureKindCount;
// A figure's box is 5 by 5 cells in every game: a saved game holding another
// size is refused. The column and row of its centre cell: every figure covers
// it and turns about it.
inline constexpr int BoxSize = 5;
inline constexpr int BoxCentre = BoxSize / 2;

// The seven figures as cells of the 5 by 5 box; kind 7 is the empty figure.
inline constexpr std::array<std::array<TCell, 4>, FigureKindCount> FigureCells{{
    {{{0, 2}, {1, 2}, {2, 2}, {3, 2}}}, // four in a row
    {{{0, 2}, {1, 2}, {2, 2}, {2, 3}}}, // three, one below the right end
    {{{0, 2}, {1, 2}, {2, 2}, {2, 1}}}, // three, one above the right end
    {{{2, 1}, {2, 2}, {2, 3}, {3, 2}}}, // three upright, one right of the middle
    {{{1, 1}, {2, 1}, {1, 2}, {2, 2}}}, // square
    {{{1, 2}, {2, 2}, {2, 1}, {3, 1}}}, // rising step
    {{{1, 1}, {2, 1}, {2, 2}, {3, 2}}}, // falling step
}};

// The falling figure as a value: which of the seven figures (a row of
// FigureCells, EmptyKind for none), how many quarter turns in the game's
// direction it stands from that row's drawing, and the board column and row of
// its 5 by 5 box's top-left cell. A figure that looks the same turned is named
// by its first quarter that looks so. The engine holds the falling figure as
// this value and nowhere else; a saved game writes its box position in the
// options block (FigureX, FigureY) and its cells in the figure grids.
struct TFallingFigure {
    int Kind = EmptyKind;
    int Quarter = 0;
    int Column = 0;
    int Row = 0;
    bool operator==(const TFallingFigure &) const = default;
};
