// TDCell: the board view, and the click rule that turns a click on a cell into a turn.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <array>
#include <memory>

// The board view: paints the playable cells, the falling figure, the outline of
// the figure as it would stand after a turn and the cells the figure can reach,
// and turns a click on a cell into the move of the turn. It is the only way to
// play; it keeps no game state of its own.
class TDCell : public TDrawSimple {
public:
    static constexpr int TileCount = 11;

    // The tile pictures by index, named for what they show.
    enum TTile : int {
        EmptyTile = 0,
        SideEvenTile = 1,
        SideOddTile = 2,
        FallEvenTile = 3,
        FallOddTile = 4,
        BlockTile = 5,
        FigureTile = 6,
        LeftOrFallTile = 7,
        RightOrFallTile = 8,
        CentreTile = 9,
        OverlapTile = 10,
    };

    // What one cell shows. `board` and `figure` are the board and figure-shape
    // values of the cell (the figure value 0 when no figure is painted); `left`,
    // `right` and `down` its reach steps; `turningCentre` says the cell is the
    // centre of the figure's box and the figure can turn there.
    static int TileFor(int board, int figure, int left, int right, int down, bool invisible, bool turningCentre);

    // Which half of a tile 7 or 8 cell a point lies in, from its offset to the
    // cell's top-left corner. The halves are split along the painted diagonal.
    static bool InLeftGreenHalf(int dx, int dy);
    static bool InRightGreenHalf(int dx, int dy);

    void Click(int x, int y) override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;
    bool NeedsRelayout() override;
    void Prepare() override;
    void Relayout() override;

    std::array<std::unique_ptr<TBitmap>, TileCount> Tiles;
    int Left = 0;
    int Top = 0;
    int FirstColumn = 1;
    int FirstRow = 1;
    int Columns = 0;
    int Rows = 0;
    int CellWidth = 20;
    int CellHeight = 20;

private:
    void DrawTiles();
};
