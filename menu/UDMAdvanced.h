// TDMAdvanced: the tab that leads from the basic to the advanced menu page.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The tab at the lower right of the basic page that leads to the advanced page.
class TDMAdvanced : public TDrawSimple {
public:
    TDMAdvanced();

    void Click(int x, int y) override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;
    void Prepare() override;

    std::unique_ptr<TBitmap> Picture;
    int Left = 0;
    int Top = 0;
    int BoxWidth = 0;
    int BoxHeight = 0;
};
