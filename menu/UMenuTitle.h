// TDMTitle: the title picture above both menu pages.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The game's title picture above both menu pages.
class TDMTitle : public TDrawSimple {
public:
    TDMTitle();

    void Paint(TCanvas &canvas) override;
    bool IsShown() override;
    void Prepare() override;

    std::unique_ptr<TBitmap> Picture;
    int Left = 0;
    int Top = 0;
};
