// TStartButton: the start button that begins a game with the menu's options.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The start button: a new game from the menu's current options.
class TStartButton : public TDrawSimple {
public:
    TStartButton();

    void Click(int x, int y) override;
    // Enter starts the game, whichever option has the focus.
    bool Key(const TKeyPress &key) override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;
    void Prepare() override;

    std::unique_ptr<TBitmap> Picture;
    int Left = 0;
    int Top = 0;
    int BoxWidth = 0;
    int BoxHeight = 0;
};
