#include "UDMSpeed.h"

#include "UDrawCommon.h"
#include "UOption.h"

namespace {
constexpr int PictureLeft = 20;
constexpr int PictureTop = 150;
// Offsets from the picture's corner.
constexpr int MinusLeft = 131;
constexpr int PlusLeft = 199;
constexpr int ArrowTop = 16;
constexpr int ArrowSize = 17;
constexpr int NumberLeft = 160;
constexpr int NumberTop = 16;
} // namespace

TDMSpeed::TDMSpeed() : Picture(TBitmap::FromFile("media/menu_speed.bmp")) {}

void TDMSpeed::Click(int x, int y)
{
    TOption &options = Common->Options();
    if (TDrawCommon::InRect(Left + MinusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y))
        options.SetSpeed(options.Speed() - 1);
    if (TDrawCommon::InRect(Left + PlusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y))
        options.SetSpeed(options.Speed() + 1);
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
