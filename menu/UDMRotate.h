// TDMRotate: the switch for the direction a figure turns.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The rotation direction switch of the basic page: left-hand box turns figures to
// the left, right-hand box to the right.
class TDMRotate : public TDrawSimple {
public:
    TDMRotate();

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
