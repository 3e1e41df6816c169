// TDMWidth: the stepper for the board width.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The board width stepper of the advanced page.
class TDMWidth : public TDrawSimple {
public:
    TDMWidth();

    void Click(int x, int y) override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;
    void Prepare() override;

    std::unique_ptr<TBitmap> Picture;
    int Left = 0;
    int Top = 0;
};
