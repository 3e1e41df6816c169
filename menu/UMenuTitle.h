// TMenuTitle: the title picture above both menu pages.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The game's title picture above both menu pages.
class TMenuTitle : public TDrawSimple {
public:
    TMenuTitle();

    void Paint(TCanvas &canvas) override;
    bool IsShown() override;
    void Prepare() override;

    std::unique_ptr<TBitmap> Picture;
    int Left = 0;
    int Top = 0;
};
