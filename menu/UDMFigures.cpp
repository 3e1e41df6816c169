/*
 * Changes the figure limit of a limited game from the menu. Arrow clicks and step keys both go
 * through Step, which adds a signed amount to the limit in Common->Options(), and Paint reads it
 * back from there.
 */
#include "UDMFigures.h"

#include "UDrawCommon.h"
#include "UMenuKeys.h"
#include "UOption.h"

#include <array>

namespace {
constexpr int PictureLeft = 280;
constexpr int PictureTop = 200;
// Offsets from the picture's corner.
constexpr int MinusLeft = 99;
constexpr int PlusLeft = 198;
constexpr int SmallStepTop = 4;
constexpr int LargeStepTop = 21;
constexpr int ArrowSize = 15;
constexpr int NumberLeft = 144;
constexpr int NumberTop = 13;

// One arrow's corner, as offsets from the picture's, and the signed amount it adds to the limit.
struct TArrow {
    int Left;
    int Top;
    int Step;
};

// In the order in which a click is tested.
constexpr std::array<TArrow, 4> Arrows = {{
    {MinusLeft, SmallStepTop, -10},
    {PlusLeft, SmallStepTop, 10},
    {MinusLeft, LargeStepTop, -100},
    {PlusLeft, LargeStepTop, 100},
}};
} // namespace

TDMFigures::TDMFigures() : Picture(TBitmap::FromFile("media/menu_figures.bmp")) {}

void TDMFigures::Click(int x, int y)
{
    // The boxes do not overlap (tops 4 and 21, lefts 99 and 198, each 15 pixels square), so
    // testing all four without stopping applies one step at most.
    for (const TArrow &arrow : Arrows)
        if (TDrawCommon::InRect(Left + arrow.Left, Top + arrow.Top, ArrowSize, ArrowSize, x, y))
            Step(arrow.Step);
}

// The upper arrows by default, the lower (large) ones with Shift.
bool TDMFigures::Key(const TKeyPress &key)
{
    // Indexes 1 and 3 are the two plus arrows, so this line too depends on the order of Arrows.
    // The sign comes from the key: a StepKey of -1 with Shift gives -1 * 100 = -100.
    const TArrow &plus = Arrows[key.Shift ? 3 : 1];
    return Common->HasFocus(*this) && Step(MenuKeys::StepKey(key) * plus.Step);
}

std::optional<TItemBox> TDMFigures::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

bool TDMFigures::Step(int step)
{
    // Returning false lets Key report the key as not handled.
    if (step == 0)
        return false;
    TOption &options = Common->Options();
    options.SetFigureLimit(options.FigureLimit() + step);
    return true;
}

void TDMFigures::Paint(TCanvas &canvas)
{
    canvas.Draw(Left, Top, *Picture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, Common->Options().FigureLimit());
}

bool TDMFigures::AcceptsClicks() { return IsShown(); }

bool TDMFigures::IsShown() { return Common->InMenu && Common->BasicPage && Common->Options().Limited(); }

void TDMFigures::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
