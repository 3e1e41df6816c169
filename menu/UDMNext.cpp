/*
 * Changes NextCount in the shared options from the basic menu page. Clicks and focused keys both
 * become a signed step for Step, and Paint shows the count as the options hold it.
 */
#include "UDMNext.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "UMenuKeys.h"
#include "UStepperArrows.h"

namespace {
constexpr int PictureLeft = 150;
constexpr int PictureTop = 250;
// Offsets from the picture's corner.
constexpr TStepperArrows Arrows{176, 216, 13, 15};
constexpr int NumberLeft = 198;
constexpr int NumberTop = 13;
} // namespace

TDMNext::TDMNext() : Picture(TBitmap::FromFile("media/menu_next.bmp")) {}

void TDMNext::Click(int x, int y) { Step(Arrows.StepAt(Left, Top, x, y)); }

bool TDMNext::Key(const TKeyPress &key) { return Common->HasFocus(*this) && Step(MenuKeys::StepKey(key)); }

std::optional<TItemBox> TDMNext::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

bool TDMNext::Step(int step)
{
    // Zero stands for no step: the count stays as it is and Key reports the key as not handled.
    if (step == 0)
        return false;
    TOption &options = Common->Options();
    options.SetNextCount(options.NextCount() + step);
    return true;
}

void TDMNext::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.NextCount());
}

bool TDMNext::AcceptsClicks() { return IsShown(); }

// TDMFigures has the same test with Limited() the other way round, so the basic page shows one of
// the two and changing that option swaps them.
bool TDMNext::IsShown() { return Common->InMenu && Common->BasicPage && !Common->Options().Limited(); }

void TDMNext::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
