/*
 * Tests where a figure's box can stand on a board, marks how far it can move, and stamps, copies
 * and turns shapes. A 1 means a filled cell, in a shape as on a board. The tests and the reach
 * walk use TFigureCells, which gathers a shape's filled cells once, while stamping, copying and
 * turning go over the whole box.
 */
#include "UTransformer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstddef>

namespace {

// The cells of a figure's box that hold 1, as offsets from the box's corner. A
// figure has four of them in a box of 25; listing them once per test, and once
// per reach walk rather than at every step of it, keeps the walks cheap.
class TFigureCells {
public:
    explicit TFigureCells(const TFigure &figure)
    {
        // Cells beyond the shape's own grid read as 0, so the box is cut to it.
        const TField &shape = figure.Shape;
        const int cols = std::min(BoxSize, shape.ColCount());
        const int rows = std::min(BoxSize, shape.RowCount());
        // The cells lie column by column, so the pointer moves on by the shape's full RowCount
        // even where `rows` was cut to the box. In a shape of 7 rows, column 2, row 3 is element 2
        // * 7 + 3 = 17.
        const std::int32_t *column = shape.Cells().data();
        for (int i = 0; i < cols; ++i, column += shape.RowCount())
            for (int j = 0; j < rows; ++j)
                if (column[j] == 1)
                    cells[count++] = {i, j};
    }

    const TCell *begin() const { return cells.data(); }
    const TCell *end() const { return begin() + count; }

    // Only a board cell of exactly 1 blocks. There is no bounds test here, so at the edges the
    // answer rests on what Get gives outside the grid.
    bool FitAt(int x, int y, const TField &board) const
    {
        for (const TCell &cell : *this)
            if (board.Get(x + cell.Col, y + cell.Row) == 1)
                return false;
        return true;
    }

    // Writes only where the grid still holds 0. Successive placements of a figure overlap, and in
    // a walk with rising steps each cell so keeps the lowest step that covers it.
    void MarkAt(int x, int y, TField &grid, int step) const
    {
        for (const TCell &cell : *this)
            if (grid.Get(x + cell.Col, y + cell.Row) == 0)
                grid.Put(x + cell.Col, y + cell.Row, step);
    }

private:
    std::array<TCell, static_cast<std::size_t>(BoxSize * BoxSize)> cells{};
    std::size_t count = 0;
};

} // namespace

bool TTransformer::FitsAt(int x, int y, const TField &board, const TFigure &figure) const
{
    return TFigureCells(figure).FitAt(x, y, board);
}

bool TTransformer::FitsHere(const TField &board, const TFigure &figure, const TFallingFigure &at) const
{
    return FitsAt(at.Column, at.Row, board, figure);
}

// The empty cells of the box leave the board as it is. With a value of 0 the same call clears the
// cells under the figure.
void TTransformer::StampAt(int value, TField &board, int x, int y, const TFigure &figure) const
{
    constexpr int w = BoxSize;
    constexpr int h = BoxSize;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if (figure.Shape.Get(i, j) == 1)
                board.Put(x + i, y + j, value);
}

void TTransformer::CopyShape(TFigure &target, const TFigure &source) const
{
    constexpr int w = BoxSize;
    constexpr int h = BoxSize;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            target.Shape.Put(i, j, source.Shape.Get(i, j));
}

// The last column of the source becomes row 0 of the target: in a box of 5, (0, 0) is taken from
// (4, 0) and (1, 0) from (4, 1), column first.
void TTransformer::TurnCounterClockwise(TFigure &target, const TFigure &source) const
{
    constexpr int w = BoxSize;
    constexpr int h = BoxSize;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            target.Shape.Put(i, j, source.Shape.Get(h - 1 - j, i));
}

// The inverse of TurnCounterClockwise: in a box of 5, (4, 0) is taken from (0, 0) and (0, 0) from
// (0, 4).
void TTransformer::TurnClockwise(TFigure &target, const TFigure &source) const
{
    constexpr int w = BoxSize;
    constexpr int h = BoxSize;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            target.Shape.Put(i, j, source.Shape.Get(j, w - 1 - i));
}

void TTransformer::Turn(TFigure &target, const TFigure &source, bool rotateLeft) const
{
    if (rotateLeft)
        TurnCounterClockwise(target, source);
    else
        TurnClockwise(target, source);
}

// Step 1 is the place where the figure stands, so step n lies n - 1 moves away. The limit itself
// is not marked: a limit of 5 marks steps 1 to 4 at most.
void TTransformer::MarkReach(int limit, int dx, int dy, const TFallingFigure &from, const TFigure &figure,
                             const TField &board, bool unlimited, TField &grid) const
{
    const TFigureCells cells(figure);
    int x = from.Column;
    int y = from.Row;
    for (int step = 1;; ++step) {
        if (!cells.FitAt(x, y, board))
            return;
        // With `unlimited` on, only a blocked placement ends the walk, so the direction must lead
        // to cells that Get reports as 1.
        if (!unlimited && step >= limit)
            return;
        cells.MarkAt(x, y, grid, step);
        x += dx;
        y += dy;
    }
}
