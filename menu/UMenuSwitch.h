// TMenuSwitch: a yes/no option of the menu, drawn and set as its layout says.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "UMenuLayout.h"

#include <memory>

// A yes/no option's switch; every such switch of the menu, the game mode
// included, is one of these, built from its entry in MenuLayout.
class TMenuSwitch : public TDrawSimple {
public:
    explicit TMenuSwitch(const TSwitchLayout &layout);

    void Click(int x, int y) override;
    bool Key(const TKeyPress &key) override;
    std::optional<TItemBox> FocusBox() override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;

    const TSwitchLayout &Layout;
    std::unique_ptr<TBitmap> Picture;
};
