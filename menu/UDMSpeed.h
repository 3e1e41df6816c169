// TDMSpeed: the stepper for the speed, the sideways reach of a turn.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The speed stepper of the basic page: the columns a figure may shift sideways in
// one turn, on top of the one it always may.
class TDMSpeed : public TDrawSimple {
public:
    TDMSpeed();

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
