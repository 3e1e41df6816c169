// TBoardFrame: the walls and floor framing the board view.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "UGameLayout.h"

#include <array>
#include <memory>

// The walls and floor around the board view, laid out for the board's size.
// There is no wall along the top.
class TBoardFrame : public TDrawSimple {
public:
    enum TPiece : int { WallPiece = 0, FloorPiece = 1, CornerPiece = 2 };

    void Paint(TCanvas &canvas) override;
    bool IsShown() override;
    bool NeedsRelayout() override;
    void Prepare() override;
    void Relayout() override;

    std::array<std::unique_ptr<TBitmap>, 3> Pieces;
    int Left = 0;
    int Top = 0;
    int CellSize = GameLayout::CellSize;
    int Thickness = GameLayout::FrameThickness;
    int Rows = 8;
    int Columns = 10;
};
