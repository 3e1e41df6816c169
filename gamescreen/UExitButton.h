// TExitButton: the exit button that leaves the game for the menu.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "UGameLayout.h"

#include <memory>

// The exit button: leaves the game for the menu, running or over, and so
// records its result.
class TExitButton : public TDrawSimple {
public:
    // Loads "media/exit.bmp"; a missing picture raises EPictureError.
    TExitButton();

    void Click(int x, int y) override;
    // Escape, also after the game has ended.
    bool Key(const TKeyPress &key) override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;

    std::unique_ptr<TBitmap> Picture;
    int Left = GameLayout::ExitButton.Left;
    int Top = GameLayout::ExitButton.Top;
    int BoxWidth = GameLayout::ExitButton.Width;
    int BoxHeight = GameLayout::ExitButton.Height;
};
