/*
 * Changes and draws the speed held in the shared options, so a change shows at the next Paint
 * without any copy kept here. Click and Key each work out a step and hand it to Step. Until
 * Prepare has run the corner is (0, 0), and both picture and arrows would sit there.
 */
#include "UDMSpeed.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "UMenuKeys.h"
#include "UStepperArrows.h"

namespace {
constexpr int PictureLeft = 20;
constexpr int PictureTop = 150;
// Offsets from the picture's corner.
constexpr TStepperArrows Arrows{131, 199, 16, 17};
constexpr int NumberLeft = 160;
constexpr int NumberTop = 16;
} // namespace

TDMSpeed::TDMSpeed() : Picture(TBitmap::FromFile("media/menu_speed.bmp")) {}

void TDMSpeed::Click(int x, int y) { Step(Arrows.StepAt(Left, Top, x, y)); }

// The focus test comes first, so a key pressed while another item has the focus never reaches
// Step.
bool TDMSpeed::Key(const TKeyPress &key) { return Common->HasFocus(*this) && Step(MenuKeys::StepKey(key)); }

std::optional<TItemBox> TDMSpeed::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

bool TDMSpeed::Step(int step)
{
    if (step == 0)
        return false;
    TOption &options = Common->Options();
    // A nonzero step counts as handled whatever value the setter ends up storing.
    options.SetSpeed(options.Speed() + step);
    return true;
}

void TDMSpeed::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.Speed());
}

bool TDMSpeed::AcceptsClicks() { return IsShown(); }

bool TDMSpeed::IsShown() { return Common->InMenu && Common->BasicPage; }

void TDMSpeed::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
