// TDMSkill: the stepper for the figures a limited game adds per removed row.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The skill stepper of the basic page, for limited games: the figures added to
// the sequence for every removed row.
class TDMSkill : public TDrawSimple {
public:
    TDMSkill();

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

private:
    // Steps the option as its arrows do; false for a step of 0.
    bool Step(int step);
};
