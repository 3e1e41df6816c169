// TDCell: the board view, and the click rule that turns a click on a cell into a turn.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "USafeReach.h"

#include "UPlaceSearch.h"

#include <array>
#include <memory>
#include <optional>

// The board view: paints the playable cells, the falling figure, the outline of
// the figure as it would stand after a turn and the cells the figure can reach,
// and turns a click on a cell, or a key, into the move of the turn; it keeps no
// game state of its own.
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

    // The hint's colours, used by nothing else on the board: the target resting
    // place is outlined in cyan, the point to click for the first turn marked
    // with a magenta square.
    static constexpr TColor HintTargetColor = 0x00FFFF;
    static constexpr TColor HintClickColor = 0xFF00FF;

    // The turn that a click on board cell (c, r), at offset (dx, dy) from the
    // cell's top-left corner, plays; nothing for a cell that takes no click.
    std::optional<TTurn> TurnAt(int c, int r, int dx, int dy) const;
    // Where the magenta mark of the hint's first turn lies: the offset of its
    // top-left corner from the board cell's, on the cell that plays that turn.
    struct TMark {
        int Col;
        int Row;
        int Dx;
        int Dy;
    };
    std::optional<TMark> HintMark() const;
    static constexpr int MarkSize = 6;

    // The points of a cell, as offsets from its corner, that Enter and
    // Shift+Enter play: in the green and in the red half of a two-way cell,
    // whichever way it is split; every point of any other cell plays the same.
    static constexpr int SidewaysDx = 15;
    static constexpr int SidewaysDy = 2;
    static constexpr int FallDx = 5;
    static constexpr int FallDy = 17;

    void Click(int x, int y) override;
    // The arrows, Home and End move the board cursor; Enter plays the cursor's
    // cell as a click on it does, a two-way cell's sideways move (its fall with
    // Shift); Space drops; R turns when it can; H shows the hint, as Game > Hint
    // does.
    bool Key(const TKeyPress &key) override;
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
    // The reach cells' look when the player asks for the colour-blind-safe board.
    TSafeReach SafeReach;

private:
    void DrawTiles();
    void PaintHint(TCanvas &canvas);
    // Plays a turn that TurnAt chose.
    void PlayTurn(const TTurn &turn);
    void PaintCursor(TCanvas &canvas);
};
