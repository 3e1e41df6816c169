// tdfuture: the numbered strip of the figures a limited game has still to come.
#pragma once

#include "UDNext.h"

// The strip of a limited game's sequence: three consecutive figures with their
// positions, from the scroll position FutureOffset on, never before the next
// figure.
class tdfuture : public TDrawSimple {
public:
    void Paint(TCanvas &canvas) override;
    bool IsShown() override;
    void Prepare() override;

    TDnext::TCellPictures CellPictures;
    int Left = 430;
    int Top = 30;
    int CellHeight = 12;
    int CellWidth = 12;
    int Pitch = 54;
    int Count = 3;
};
