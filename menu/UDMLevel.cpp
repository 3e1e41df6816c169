#include "UDMLevel.h"

#include "UDrawCommon.h"
#include "UOption.h"

namespace {
constexpr int PictureLeft = 280;
constexpr int PictureTop = 150;
// Offsets from the picture's corner.
constexpr int MinusLeft = 131;
constexpr int PlusLeft = 199;
constexpr int ArrowTop = 16;
constexpr int ArrowSize = 15;
constexpr int NumberLeft = 160;
constexpr int NumberTop = 16;
} // namespace

TDMLevel::TDMLevel() : Picture(TBitmap::FromFile("media/menu_level.bmp")) {}

void TDMLevel::Click(int x, int y)
{
    TOption &options = Common->Options();
    if (TDrawCommon::InRect(Left + MinusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y))
        options.SetLevel(options.Level() - 1);
    if (TDrawCommon::InRect(Left + PlusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y))
        options.SetLevel(options.Level() + 1);
}

void TDMLevel::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.Level());
}

bool TDMLevel::AcceptsClicks() { return IsShown(); }

bool TDMLevel::IsShown() { return Common->InMenu && Common->BasicPage; }

void TDMLevel::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
