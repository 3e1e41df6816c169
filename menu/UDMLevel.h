// TDMLevel: the stepper for the debris rows a game starts with.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The level stepper of the basic page: the debris rows a game starts with.
class TDMLevel : public TDrawSimple {
public:
    TDMLevel();

    void Click(int x, int y) override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;
    void Prepare() override;

    std::unique_ptr<TBitmap> Picture;
    int Left = 0;
    int Top = 0;
};
