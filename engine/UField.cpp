/*
 * Builds, checks, changes and stores the integer grids a game works on. Columns and rows are
 * numbered with the frame included, so playable cells run from 1 to the count less 2. The row
 * operations lean on that frame: removal pulls rows down from row 0 and then repairs row 1. A grid
 * is saved as its two sizes and then its cells, and loading takes them in the same order.
 */
#include "UField.h"

#include "UIntFile.h"

#include <algorithm>
#include <array>

// The cells are sized from the clamped members, not the parameters of the same name, so a negative
// count gives an empty grid.
TField::TField(int colCount, int rowCount)
    : colCount(std::max(colCount, 0)), rowCount(std::max(rowCount, 0)),
      cells(static_cast<std::size_t>(this->colCount) * static_cast<std::size_t>(this->rowCount), 0)
{
}

namespace {
// Runs in the member initialisers, columns before rows as in the file, so a wrong size throws
// before the cells are allocated.
int ReadSize(TIntReader &file, int expected)
{
    const int stored = file.Read();
    if (stored != expected)
        throw EInvalidSave("grid size does not match the game");
    return stored;
}
} // namespace

TField::TField(TIntReader &file, int expectedCols, int expectedRows)
    : colCount(ReadSize(file, expectedCols)), rowCount(ReadSize(file, expectedRows)),
      cells(static_cast<std::size_t>(std::max(colCount, 0)) * static_cast<std::size_t>(std::max(rowCount, 0)), 0)
{
    for (int c = 0; c < colCount; ++c)
        for (int r = 0; r < rowCount; ++r)
            Put(c, r, file.Read());
}

void TField::Clear() { std::fill(cells.begin(), cells.end(), 0); }

void TField::AddFrame()
{
    Clear();
    for (int c = 0; c < colCount; ++c) {
        Put(c, rowCount - 1, 1);
        Put(c, 0, 1);
    }
    for (int r = 0; r < rowCount; ++r) {
        Put(colCount - 1, r, 1);
        Put(0, r, 1);
    }
}

bool TField::HasFrame() const
{
    for (int c = 0; c < colCount; ++c)
        if (Get(c, 0) != 1 || Get(c, rowCount - 1) != 1)
            return false;
    for (int r = 0; r < rowCount; ++r)
        if (Get(0, r) != 1 || Get(colCount - 1, r) != 1)
            return false;
    // A 0 by 0 grid passes both loops without a single test, so the sizes decide here.
    return colCount > 0 && rowCount > 0;
}

void TField::AddDebris(int rows, TDrawStream draws)
{
    if (rows <= 0)
        return;
    const int playable = colCount - 2;
    std::vector<int> values(static_cast<std::size_t>(std::max(playable, 0)));
    // With 22 rows and 3 of debris, this fills rows 20, 19 and 18.
    for (int r = rowCount - 2; r >= rowCount - 1 - rows; --r) {
        // A full debris row would vanish at the first landing; draw again.
        do {
            // A redraw goes on along the same stream, so equal streams give equal debris. Without
            // playable columns all_of is true of nothing, and the loop would never end.
            for (int &v : values)
                v = draws.Draw(2);
        } while (playable > 0 && std::all_of(values.begin(), values.end(), [](int v) { return v == 1; }));
        for (int c = 1; c <= playable; ++c)
            Put(c, r, values[static_cast<std::size_t>(c - 1)]);
    }
}

int TField::RemoveFullRows()
{
    int count = 0;
    if (rowCount < 3)
        return 0;
    // Going down the board is safe: a removal moves only rows already tested, and row r + 1 stays
    // put to be tested next.
    for (int r = 1; r <= rowCount - 2; ++r) {
        // The right frame column takes part in the test; it always holds 1, so
        // in effect every playable cell must be exactly 1.
        bool full = true;
        for (int c = 1; c <= colCount - 1 && full; ++c)
            full = Get(c, r) == 1;
        if (!full)
            continue;
        ++count;
        // Works upwards so that each row is copied before it is overwritten.
        for (int k = r; k >= 1; --k)
            for (int c = 1; c <= colCount - 1; ++c)
                Put(c, k, Get(c, k - 1));
        // Row 1 has just received the top frame's 1s; only its playable cells are emptied, leaving
        // the right frame cell at 1.
        for (int c = 1; c <= colCount - 2; ++c)
            Put(c, 1, 0);
    }
    return count;
}

bool TField::IsCleared() const
{
    for (int c = 1; c <= colCount - 2; ++c)
        for (int r = 1; r <= rowCount - 3; ++r)
            if (Get(c, r) != 0)
                return false;
    return true;
}

void TField::SaveTo(TIntWriter &file) const
{
    file.Write(colCount);
    file.Write(rowCount);
    for (int v : cells)
        file.Write(v);
}

TFigure::TFigure(TIntReader &file) : Shape(file, BoxSize, BoxSize) {}

// The four-in-a-row drawing has its cells in box row 2, so it gives 2; an empty shape gives the
// full box height, 5.
int TFigure::LeadingEmptyRows() const
{
    int count = 0;
    for (int r = 0; r < Shape.RowCount(); ++r) {
        for (int c = 0; c < Shape.ColCount(); ++c)
            if (Shape.Get(c, r) == 1)
                return count;
        ++count;
    }
    return count;
}

void TFigure::SaveTo(TIntWriter &file) const { Shape.SaveTo(file); }
