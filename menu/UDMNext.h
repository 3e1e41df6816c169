// TDMNext: the stepper for the number of candidates an unlimited game shows.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The next count stepper of the basic page, for unlimited games: how many
// candidates for the next figure are shown.
class TDMNext : public TDrawSimple {
public:
    TDMNext();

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
