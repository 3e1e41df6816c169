#include "UDMWidth.h"

#include "UDrawCommon.h"
#include "UOption.h"

namespace {
constexpr int PictureLeft = 280;
constexpr int PictureTop = 150;
// Offsets from the picture's corner.
constexpr int MinusLeft = 132;
constexpr int PlusLeft = 200;
constexpr int ArrowTop = 13;
constexpr int ArrowSize = 15;
constexpr int NumberLeft = 161;
constexpr int NumberTop = 14;
// The player counts playable columns; the option also counts the two frame columns.
constexpr int FrameColumns = 2;
} // namespace

TDMWidth::TDMWidth() : Picture(TBitmap::FromFile("media/menu_width.bmp")) {}

void TDMWidth::Click(int x, int y)
{
    TOption &options = Common->Options();
    if (TDrawCommon::InRect(Left + MinusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y)) {
        options.SetWidth(options.Width() - 1);
        // A narrower board narrows the range of Speed.
        options.Reclamp();
    }
    if (TDrawCommon::InRect(Left + PlusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y)) {
        options.SetWidth(options.Width() + 1);
        options.Reclamp();
    }
}

void TDMWidth::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.Width() - FrameColumns);
}

bool TDMWidth::AcceptsClicks() { return IsShown(); }

bool TDMWidth::IsShown() { return Common->InMenu && !Common->BasicPage; }

void TDMWidth::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
