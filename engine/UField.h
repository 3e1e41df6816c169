// TField, the integer grid behind the board, the reach grids and shapes; TFigure, a figure.
#pragma once

#include "UChance.h"
#include "UFallingFigure.h"

#include <cstdint>
#include <vector>

class TIntReader;
class TIntWriter;

// A grid of integers indexed (column, row), row 0 at the top. It serves as the
// board (a frame of 1s around the playable cells), as a reach grid and as a
// figure's shape. Reads outside the grid give 0 and writes there are dropped,
// which is what lets the geometry code run without bounds checks.
class TField {
public:
    TField(int colCount, int rowCount);
    // Reads a grid written by SaveTo. Its stored size must be the expected one,
    // otherwise the file is damaged (EInvalidSave); nothing is allocated from an
    // unchecked count.
    TField(TIntReader &file, int expectedCols, int expectedRows);

    int ColCount() const { return colCount; }
    int RowCount() const { return rowCount; }
    // Column by column, for loops that walk a whole grid without bounds checks.
    const std::vector<std::int32_t> &Cells() const { return cells; }

    int Get(int col, int row) const
    {
        if (col < 0 || col >= colCount || row < 0 || row >= rowCount)
            return 0;
        return cells[static_cast<std::size_t>(col * rowCount + row)];
    }
    void Put(int col, int row, int value)
    {
        if (col < 0 || col >= colCount || row < 0 || row >= rowCount)
            return;
        cells[static_cast<std::size_t>(col * rowCount + row)] = value;
    }

    void Clear();
    void AddFrame();
    // Random debris in the lowest `rows` playable rows, drawn from `draws`; no
    // debris row is ever full.
    void AddDebris(int rows, TDrawStream draws);
    // Removes every full playable row in one pass; returns how many.
    int RemoveFullRows();
    // True when playable rows 1 to RowCount - 3 hold nothing.
    bool IsCleared() const;
    // True when the outer ring of cells is all 1.
    bool HasFrame() const;
    void SaveTo(TIntWriter &file) const;

    bool operator==(const TField &) const = default;

private:
    std::int32_t colCount;
    std::int32_t rowCount;
    std::vector<std::int32_t> cells; // column by column, like the saved layout
};

// A figure: the shape grid of its box, BoxSize by BoxSize, empty until drawn.
// Where it stands on the board is the engine's business (TCore::Falling).
class TFigure {
public:
    TFigure() = default;
    // The shape is read from the file; it must have the box's size.
    explicit TFigure(TIntReader &file);

    // Rows at the top of the shape before the first one holding a 1.
    int LeadingEmptyRows() const;
    void SaveTo(TIntWriter &file) const;

    TField Shape{BoxSize, BoxSize};
};
