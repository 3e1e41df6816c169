/*
 * Changes the board height from the advanced menu page. Clicks and focused keys become a signed
 * step, Step writes the new height to the shared options, and Paint shows it less the two frame
 * rows.
 */
#include "UDMHeight.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "UMenuKeys.h"
#include "UStepperArrows.h"

namespace {
constexpr int PictureLeft = 20;
constexpr int PictureTop = 150;
// Offsets from the picture's corner.
constexpr TStepperArrows Arrows{132, 200, 13, 15};
constexpr int NumberLeft = 161;
constexpr int NumberTop = 14;
// The player counts playable rows; the option also counts the two frame rows.
constexpr int FrameRows = 2;
} // namespace

TDMHeight::TDMHeight() : Picture(TBitmap::FromFile("media/menu_height.bmp")) {}

// A result of 0 makes Step return at once without touching the options.
void TDMHeight::Click(int x, int y) { Step(Arrows.StepAt(Left, Top, x, y)); }

// Focus is tested first, so without it the height cannot change.
bool TDMHeight::Key(const TKeyPress &key) { return Common->HasFocus(*this) && Step(MenuKeys::StepKey(key)); }

std::optional<TItemBox> TDMHeight::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

bool TDMHeight::Step(int step)
{
    if (step == 0)
        return false;
    TOption &options = Common->Options();
    // The height is set before Reclamp, which has to work from the new value.
    options.SetHeight(options.Height() + step);
    // The board's height bounds Level.
    options.Reclamp();
    return true;
}

void TDMHeight::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    // An option height of 22 is shown as 20.
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.Height() - FrameRows);
}

bool TDMHeight::AcceptsClicks() { return IsShown(); }

bool TDMHeight::IsShown() { return Common->InMenu && !Common->BasicPage; }

void TDMHeight::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
