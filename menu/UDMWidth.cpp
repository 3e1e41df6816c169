/*
 * Steps the board width in the shared options and draws it as the player counts it, without the
 * frame columns. Arrow clicks and focused keys both go through Step, which also brings dependent
 * options back into range. Prepare places the picture, and all offsets are taken from that corner.
 */
#include "UDMWidth.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "UMenuKeys.h"
#include "UStepperArrows.h"

namespace {
constexpr int PictureLeft = 280;
constexpr int PictureTop = 150;
// Offsets from the picture's corner.
constexpr TStepperArrows Arrows{132, 200, 13, 15};
constexpr int NumberLeft = 161;
constexpr int NumberTop = 14;
// The player counts playable columns; the option also counts the two frame columns.
constexpr int FrameColumns = 2;
} // namespace

TDMWidth::TDMWidth() : Picture(TBitmap::FromFile("media/menu_width.bmp")) {}

void TDMWidth::Click(int x, int y) { Step(Arrows.StepAt(Left, Top, x, y)); }

bool TDMWidth::Key(const TKeyPress &key) { return Common->HasFocus(*this) && Step(MenuKeys::StepKey(key)); }

std::optional<TItemBox> TDMWidth::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

bool TDMWidth::Step(int step)
{
    if (step == 0)
        return false;
    TOption &options = Common->Options();
    // The new width must be stored before Reclamp runs, or the dependent options would be checked
    // against the old one.
    options.SetWidth(options.Width() + step);
    // The board's width bounds Speed.
    options.Reclamp();
    return true;
}

void TDMWidth::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    // Only the display subtracts the frame: a stored width of 12 is drawn as 10, while Step works
    // on the stored 12.
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.Width() - FrameColumns);
}

bool TDMWidth::AcceptsClicks() { return IsShown(); }

bool TDMWidth::IsShown() { return Common->InMenu && !Common->BasicPage; }

void TDMWidth::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
