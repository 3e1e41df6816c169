/*
 * Turns clicks and keys into a step of -1, 0 or +1 for the skill value, which lives in the shared
 * options and not in this item. Both inputs meet in Step, and Paint reads the value back from the
 * options. Prepare has to set the corner first, since drawing and click tests add their offsets to
 * it.
 */
#include "UDMSkill.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "UMenuKeys.h"
#include "UStepperArrows.h"

namespace {
constexpr int PictureLeft = 150;
constexpr int PictureTop = 250;
// Offsets from the picture's corner.
constexpr TStepperArrows Arrows{132, 200, 13, 15};
constexpr int NumberLeft = 161;
constexpr int NumberTop = 14;
} // namespace

TDMSkill::TDMSkill() : Picture(TBitmap::FromFile("media/menu_skill.bmp")) {}

// With the corner at (150, 250) the left arrow's box starts at (282, 263), so a click at (285,
// 270) steps by -1.
void TDMSkill::Click(int x, int y) { Step(Arrows.StepAt(Left, Top, x, y)); }

bool TDMSkill::Key(const TKeyPress &key) { return Common->HasFocus(*this) && Step(MenuKeys::StepKey(key)); }

std::optional<TItemBox> TDMSkill::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

bool TDMSkill::Step(int step)
{
    if (step == 0)
        return false;
    TOption &options = Common->Options();
    options.SetSkill(options.Skill() + step);
    return true;
}

void TDMSkill::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.Skill());
}

bool TDMSkill::AcceptsClicks() { return IsShown(); }

bool TDMSkill::IsShown() { return Common->InMenu && Common->BasicPage && Common->Options().Limited(); }

void TDMSkill::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
