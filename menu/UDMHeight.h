// TDMHeight: the stepper for the board height.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The board height stepper of the advanced page.
class TDMHeight : public TDrawSimple {
public:
    TDMHeight();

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

private:
    // Steps the option as its arrows do; false for a step of 0.
    bool Step(int step);
};
