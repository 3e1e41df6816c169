// TGameModeSwitch: the switch between an unlimited and a limited game.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The limited mode switch on both menu pages: the unlimited box on the left, the
// limited box on the right. It also decides which steppers the basic page shows.
class TGameModeSwitch : public TDrawSimple {
public:
    TGameModeSwitch();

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
