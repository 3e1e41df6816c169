// TMenuStepper: a numeric option of the menu, drawn and stepped as its layout says.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "UMenuLayout.h"

#include <memory>

// A numeric option's stepper; every stepper of the menu is one of these, built
// from its entry in MenuLayout.
class TMenuStepper : public TDrawSimple {
public:
    explicit TMenuStepper(const TStepperLayout &layout);

    void Click(int x, int y) override;
    // Left and Minus press the left arrow, Right and Plus the right one; Shift
    // presses the lower row's, where there is one.
    bool Key(const TKeyPress &key) override;
    std::optional<TItemBox> FocusBox() override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;

    const TStepperLayout &Layout;
    std::unique_ptr<TBitmap> Picture;

private:
    // Steps the option; false for a step of 0.
    bool Step(int step);
};
