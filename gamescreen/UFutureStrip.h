// TFutureStrip: the numbered strip of the figures a limited game has still to come.
#pragma once

#include "UNextFigure.h"
#include "UGameLayout.h"

// The strip of a limited game's sequence: three consecutive figures with their
// positions, from the scroll position FutureOffset on, never before the next
// figure.
class TFutureStrip : public TDrawSimple {
public:
    void Paint(TCanvas &canvas) override;
    bool IsShown() override;
    void Prepare() override;

    TNextFigure::TCellPictures CellPictures;
    int Left = GameLayout::StripLeft;
    int Top = GameLayout::StripTop;
    int CellHeight = GameLayout::StripCellSize;
    int CellWidth = GameLayout::StripCellSize;
    int Pitch = GameLayout::StripPitch;
    int Count = GameLayout::StripCount;
};
