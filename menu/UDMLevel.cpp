/*
 * Changes the level in the shared options from the basic menu page. Clicks and focused keys both
 * go through Step, and Paint reads the level back from the options, so the number follows each
 * change.
 */
#include "UDMLevel.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "UMenuKeys.h"
#include "UStepperArrows.h"

namespace {
constexpr int PictureLeft = 280;
constexpr int PictureTop = 150;
// Offsets from the picture's corner.
constexpr TStepperArrows Arrows{131, 199, 16, 15};
constexpr int NumberLeft = 160;
constexpr int NumberTop = 16;
} // namespace

TDMLevel::TDMLevel() : Picture(TBitmap::FromFile("media/menu_level.bmp")) {}

void TDMLevel::Click(int x, int y) { Step(Arrows.StepAt(Left, Top, x, y)); }

bool TDMLevel::Key(const TKeyPress &key) { return Common->HasFocus(*this) && Step(MenuKeys::StepKey(key)); }

std::optional<TItemBox> TDMLevel::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

bool TDMLevel::Step(int step)
{
    if (step == 0)
        return false;
    TOption &options = Common->Options();
    // The sum is handed over without a range check here: at level 3, a step of -1 asks for 2.
    options.SetLevel(options.Level() + step);
    return true;
}

void TDMLevel::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.Level());
}

bool TDMLevel::AcceptsClicks() { return IsShown(); }

// Limited and unlimited games both show it, unlike TDMFigures and TDMNext on the same page.
bool TDMLevel::IsShown() { return Common->InMenu && Common->BasicPage; }

void TDMLevel::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
