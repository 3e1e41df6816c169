// TDMLevelChange: the switch for the level change on a cleared board.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The level change switch of the advanced page: whether clearing the board raises
// the level and brings new debris.
class TDMLevelChange : public TDrawSimple {
public:
    TDMLevelChange();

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
