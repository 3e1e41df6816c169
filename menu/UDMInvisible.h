// TDMInvisible: the switch that hides fixed blocks.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The invisible switch of the advanced page: whether fixed blocks are hidden.
class TDMInvisible : public TDrawSimple {
public:
    TDMInvisible();

    void Click(int x, int y) override;
    bool Key(const TKeyPress &key) override;
    std::optional<TItemBox> FocusBox() override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;
    void Prepare() override;

    std::unique_ptr<TBitmap> Picture;
    int Left = 0;
    int Top = 0;
};
