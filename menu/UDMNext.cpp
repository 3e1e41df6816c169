#include "UDMNext.h"

#include "UDrawCommon.h"
#include "UOption.h"

namespace {
constexpr int PictureLeft = 150;
constexpr int PictureTop = 250;
// Offsets from the picture's corner.
constexpr int MinusLeft = 176;
constexpr int PlusLeft = 216;
constexpr int ArrowTop = 13;
constexpr int ArrowSize = 15;
constexpr int NumberLeft = 198;
constexpr int NumberTop = 13;
} // namespace

TDMNext::TDMNext() : Picture(TBitmap::FromFile("media/menu_next.bmp")) {}

void TDMNext::Click(int x, int y)
{
    TOption &options = Common->Options();
    if (TDrawCommon::InRect(Left + MinusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y))
        options.SetNextCount(options.NextCount() - 1);
    if (TDrawCommon::InRect(Left + PlusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y))
        options.SetNextCount(options.NextCount() + 1);
}

void TDMNext::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.NextCount());
}

bool TDMNext::AcceptsClicks() { return IsShown(); }

bool TDMNext::IsShown() { return Common->InMenu && Common->BasicPage && !Common->Options().Limited(); }

void TDMNext::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
