// TBoardPainter: the board view's tiles and how it paints the board, the turned outline, the hint and the cursor.
#pragma once

#include "UBoardRule.h"
#include "UCanvas.h"
#include "USafeReach.h"

#include <array>
#include <memory>
#include <optional>

class TCore;
struct TPlan;

// Paints the board from the game and keeps no game state: the tile pictures
// are drawn once, in code.
class TBoardPainter {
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

    // The hint's colours, used by nothing else on the board: the target resting
    // place is outlined in cyan, the point to click for the first turn marked
    // with a magenta square.
    static constexpr TColor HintTargetColor = 0x00FFFF;
    static constexpr TColor HintClickColor = 0xFF00FF;

    TBoardPainter();

    // What one cell shows. `board` and `figure` are the board and figure-shape
    // values of the cell (the figure value 0 when no figure is painted); `left`,
    // `right` and `down` its reach steps; `turningCentre` says the cell is the
    // centre of the figure's box and the figure can turn there.
    static int TileFor(int board, int figure, int left, int right, int down, bool invisible, bool turningCentre);

    // The cells, and with the figure shown its cells and the outline of its
    // turned twin (white when it can turn, red when it cannot). `safeBoard`
    // paints the reach cells in the colour-blind-safe look, with arrows.
    void PaintBoard(TCanvas &canvas, const TCore &core, const TBoardPlace &place, bool figureShown,
                    bool safeBoard) const;
    void PaintHint(TCanvas &canvas, const TPlan &hint, const std::optional<BoardRule::TMark> &mark,
                   const TBoardPlace &place) const;
    void PaintCursor(TCanvas &canvas, int column, int row, const TBoardPlace &place) const;

    std::array<std::unique_ptr<TBitmap>, TileCount> Tiles;
    // The reach cells' look when the player asks for the colour-blind-safe board.
    TSafeReach SafeReach;

private:
    void DrawTiles();
};
