#include "UDMSkill.h"

#include "UDrawCommon.h"
#include "UOption.h"

namespace {
constexpr int PictureLeft = 150;
constexpr int PictureTop = 250;
// Offsets from the picture's corner.
constexpr int MinusLeft = 132;
constexpr int PlusLeft = 200;
constexpr int ArrowTop = 13;
constexpr int ArrowSize = 15;
constexpr int NumberLeft = 161;
constexpr int NumberTop = 14;
} // namespace

TDMSkill::TDMSkill() : Picture(TBitmap::FromFile("media/menu_skill.bmp")) {}

void TDMSkill::Click(int x, int y)
{
    TOption &options = Common->Options();
    if (TDrawCommon::InRect(Left + MinusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y))
        options.SetSkill(options.Skill() - 1);
    if (TDrawCommon::InRect(Left + PlusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y))
        options.SetSkill(options.Skill() + 1);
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
