// The board view's geometry and its click rule at the level of a cell, shared by its painting and its input.
#pragma once

#include "UGameLayout.h"
#include "UTurn.h"

#include <optional>

class TCore;

// Where the board's playable cells stand in the back buffer.
struct TBoardPlace {
    int Left = 0;
    int Top = 0;
    int FirstColumn = 1;
    int FirstRow = 1;
    int Columns = 0;
    int Rows = 0;
    int CellWidth = GameLayout::CellSize;
    int CellHeight = GameLayout::CellSize;

    int CellLeft(int column) const { return Left + (column - FirstColumn) * CellWidth; }
    int CellTop(int row) const { return Top + (row - FirstRow) * CellHeight; }
};

namespace BoardRule {

// How a cell that two moves reach is split between them.
enum class TSplit {
    Whole,       // one turn at every point, or none
    LeftOrFall,  // tile 7: green (left) upper-left, red (fall) lower-right
    RightOrFall, // tile 8: green (right) upper-right, red (fall) lower-left
};

// What a click on a cell plays: Main at every point of a whole cell, and in the
// green half of a split one; Fall in the red half. A whole cell's Fall is its
// Main, so that Shift+Enter plays what Enter does there.
struct TCellTurns {
    TSplit Split = TSplit::Whole;
    std::optional<TTurn> Main;
    std::optional<TTurn> Fall;
};

// What a cell plays, from what it shows: the same cases as its tile.
TCellTurns CellTurns(const TCore &core, int column, int row);

// Which half of a split cell a point lies in, from its offset to the cell's
// top-left corner. The halves are split along the painted diagonal.
bool InLeftGreenHalf(int dx, int dy);
bool InRightGreenHalf(int dx, int dy);

// The turn a click at offset (dx, dy) from the cell's corner plays.
std::optional<TTurn> TurnAtPoint(const TCellTurns &cell, int dx, int dy);

// Enter plays a split cell's sideways move, Shift+Enter its fall; any other
// cell plays the same for both.
inline std::optional<TTurn> TurnForEnter(const TCellTurns &cell, bool shift) { return shift ? cell.Fall : cell.Main; }

// Where the magenta mark of the hint's first turn lies: the cell that plays
// that turn and the offset of the mark's top-left corner from the cell's.
struct TMark {
    int Col;
    int Row;
    int Dx;
    int Dy;
};
constexpr int MarkSize = 6;

// The mark for a first turn: the middle of the first whole cell, by columns from
// the left and each from the top, that plays it; none when no cell does.
std::optional<TMark> FindMark(const TCore &core, const TBoardPlace &place, const TTurn &first);

} // namespace BoardRule
