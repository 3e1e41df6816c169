// TGameOverBanner: the banner painted over the board when the game has ended.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "UGameLayout.h"

#include <memory>

// The banner that announces the end of a game, painted over the final board.
class TGameOverBanner : public TDrawSimple {
public:
    // Loads "media/gameover.bmp"; a missing picture raises EPictureError.
    TGameOverBanner();

    void Paint(TCanvas &canvas) override;
    bool IsShown() override;

    std::unique_ptr<TBitmap> Picture;
    int Left = GameLayout::BannerLeft;
    int Top = GameLayout::BannerTop;
};
