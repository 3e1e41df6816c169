// TMenuStepper: a numeric option of the menu, drawn and stepped as its layout says.
#pragma once

#include "UMenuLayout.h"
#include "UMenuOption.h"

// A numeric option's stepper; every stepper of the menu is one of these, built
// from its entry in MenuLayout.
class TMenuStepper : public TMenuOption<TStepperLayout> {
public:
    using TMenuOption::TMenuOption;

    void Click(int x, int y) override;
    // Left and Minus press the left arrow, Right and Plus the right one; Shift
    // presses the lower row's, where there is one.
    bool Key(const TKeyPress &key) override;
    void Paint(TCanvas &canvas) override;
    bool IsShown() override;

private:
    // Steps the option; false for a step of 0.
    bool Step(int step);
};
