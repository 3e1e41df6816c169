#include "UBoardRule.h"

#include "UCore.h"

namespace BoardRule {

TCellTurns CellTurns(const TCore &core, int column, int row)
{
    const int board = core.Board().Get(column, row);
    const TFallingFigure falling = core.Falling();
    const int figure = core.Figure().Shape.Get(column - falling.Column, row - falling.Row);
    if (board != 0)
        return {};
    auto whole = [](TTurn turn) { return TCellTurns{TSplit::Whole, turn, turn}; };
    if (figure == 1) {
        if (column == falling.Column + BoxCentre && row == falling.Row + BoxCentre && core.CanRotate())
            return whole({TTurnKind::Turn, 0});
        return whole({TTurnKind::Drop, 0});
    }
    if (figure != 0)
        return {};

    const int left = core.LeftReach().Get(column, row);
    const int right = core.RightReach().Get(column, row);
    const int down = core.DownReach().Get(column, row);
    // The same cases as the tiles: what a cell shows is what a click on it plays.
    if (right > 0 && left == 0 && down == 0)
        return whole({TTurnKind::Right, right});
    if (left > 0 && right == 0 && down == 0)
        return whole({TTurnKind::Left, left});
    if (down > 0 && left == 0 && right == 0)
        return whole({TTurnKind::Fall, down});
    if (left > 0 && down > 0 && right == 0)
        return {TSplit::LeftOrFall, TTurn{TTurnKind::Left, left}, TTurn{TTurnKind::Fall, down}};
    if (right > 0 && down > 0 && left == 0)
        return {TSplit::RightOrFall, TTurn{TTurnKind::Right, right}, TTurn{TTurnKind::Fall, down}};
    return {};
}

// Tile 7 is painted as a red lower-right triangle under a green upper-left one
// whose black edge runs from (0, 21) to (21, 0), so the pixels on the anti-
// diagonal dx + dy = 21 are the edge and every pixel before it is green. A click
// on the edge itself counts for the red half. Clicks left of or above the board
// reach the first column or row with negative offsets and stay green.
bool InLeftGreenHalf(int dx, int dy) { return dx + dy < 21; }

// Tile 8 mirrors that: a red lower-left triangle edged along dx = dy from (1, 1)
// to (20, 20), under a green upper-right one edged from (1, 0) to (21, 20), that
// is along dx = dy + 1. Pixels right of that edge (dx > dy + 1) are green; the
// green edge and everything on or below the red diagonal count for the red half.
bool InRightGreenHalf(int dx, int dy) { return dx > dy + 1; }

std::optional<TTurn> TurnAtPoint(const TCellTurns &cell, int dx, int dy)
{
    switch (cell.Split) {
    case TSplit::LeftOrFall: return InLeftGreenHalf(dx, dy) ? cell.Main : cell.Fall;
    case TSplit::RightOrFall: return InRightGreenHalf(dx, dy) ? cell.Main : cell.Fall;
    case TSplit::Whole: break;
    }
    return cell.Main;
}

// Only whole cells are searched: every turn the figure can take has one. A
// sideways move of n columns covers, in the column it newly enters, cells that
// neither the fall (the figure's own columns) nor the other side reaches; a fall
// of n rows likewise in the row it newly enters; a turn or a drop is a cell of the
// figure. A split cell's half would hold the mark only if no whole cell did.
std::optional<TMark> FindMark(const TCore &core, const TBoardPlace &place, const TTurn &first)
{
    // The middle of the cell, within the cursor's rings.
    constexpr int Middle = (20 - MarkSize) / 2;
    for (int i = 0; i < place.Columns; ++i)
        for (int j = 0; j < place.Rows; ++j) {
            const int c = i + place.FirstColumn;
            const int r = j + place.FirstRow;
            const TCellTurns cell = CellTurns(core, c, r);
            if (cell.Split == TSplit::Whole && cell.Main == first)
                return TMark{c, r, Middle, Middle};
        }
    return std::nullopt;
}

} // namespace BoardRule
