// TStripArrows: the arrow buttons that page the future strip of a limited game.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "UGameLayout.h"

#include <array>
#include <memory>

// The two arrow buttons above and below the future strip of a limited game.
// They move only the strip's scroll position and never play a turn.
class TStripArrows : public TDrawSimple {
public:
    enum TArrow : int { UpArrow = 0, DownArrow = 1 };

    void Click(int x, int y) override;
    // Page Up and Page Down press the up and down arrows.
    bool Key(const TKeyPress &key) override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;
    void Prepare() override;

    std::array<std::unique_ptr<TBitmap>, 2> Arrows;
    int Left = GameLayout::StripUpArrow.Left;
    int Top = GameLayout::StripUpArrow.Top;
    int ButtonSpacing = GameLayout::StripArrowSpacing;
    int ButtonHeight = GameLayout::StripUpArrow.Height;
    int ButtonWidth = GameLayout::StripUpArrow.Width;

private:
    void ScrollBack();
    void ScrollOn();
};
