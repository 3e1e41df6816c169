// TAdvancedPageTab: the tab that leads from the basic to the advanced menu page.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The tab at the lower right of the basic page that leads to the advanced page.
class TAdvancedPageTab : public TDrawSimple {
public:
    TAdvancedPageTab();

    void Click(int x, int y) override;
    // Page Up and Page Down press the tab, the one way to the other page.
    bool Key(const TKeyPress &key) override;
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
