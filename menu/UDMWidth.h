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
