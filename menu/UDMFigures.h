// TDMFigures: the stepper for the figure limit of a limited game.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The figure limit stepper of the basic page, for limited games: the length of
// the known sequence, in steps of 10 (upper arrows) and 100 (lower arrows).
class TDMFigures : public TDrawSimple {
public:
    TDMFigures();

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
    // Steps the limit by one of its arrows' steps; false for a step of 0.
    bool Step(int step);
};
