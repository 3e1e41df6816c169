// TMenuSwitch: a yes/no option of the menu, drawn and set as its layout says.
#pragma once

#include "UMenuLayout.h"
#include "UMenuOption.h"

// A yes/no option's switch; every such switch of the menu, the game mode
// included, is one of these, built from its entry in MenuLayout.
class TMenuSwitch : public TMenuOption<TSwitchLayout> {
public:
    using TMenuOption::TMenuOption;

    void Click(int x, int y) override;
    // Space flips the value; Left and Right choose the box on that side.
    bool Key(const TKeyPress &key) override;
    void Paint(TCanvas &canvas) override;
    bool IsShown() override;
};
