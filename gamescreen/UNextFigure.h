// TNextFigure: the preview of the next figure or the candidates.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "UGameLayout.h"

#include <array>
#include <initializer_list>
#include <memory>

class TFigure;

// The preview of what comes next: the candidate figures of an unlimited game
// (NextCount of them, in a 2 by 2 grid) or the one next figure of a limited game.
class TNextFigure : public TDrawSimple {
public:
    enum TCellPicture : int { FigureCellPicture = 0, EmptyCellPicture = 1 };
    using TCellPictures = std::array<std::unique_ptr<TBitmap>, 2>;

    // Paints the top-left 4 by 4 cells of a figure's box, which hold every figure
    // in the position in which it enters, with the box's top-left cell at
    // (left + 1, top + 1). The previews and the future strip share it.
    static void DrawFigureCells(TCanvas &canvas, const TFigure &figure, const TCellPictures &pictures, int left,
                                int top, int cellWidth, int cellHeight);
    // The two cell pictures of a preview, each with a black line along its top
    // and left edges: a figure's cell green inside rims of the given colours,
    // outermost first, and an empty cell grey. The previews and the future strip
    // share it, each with its own size and rims.
    static TCellPictures DrawCellPictures(int width, int height, std::initializer_list<TColor> rims);

    void Paint(TCanvas &canvas) override;
    bool IsShown() override;
    void Prepare() override;

    TCellPictures CellPictures;
    int Left = GameLayout::PreviewLeft;
    int Top = GameLayout::PreviewTop;
    int CellHeight = GameLayout::PreviewCellSize;
    int CellWidth = GameLayout::PreviewCellSize;
};
