#include "UDMHeight.h"

#include "UDrawCommon.h"
#include "UOption.h"

namespace {
constexpr int PictureLeft = 20;
constexpr int PictureTop = 150;
// Offsets from the picture's corner.
constexpr int MinusLeft = 132;
constexpr int PlusLeft = 200;
constexpr int ArrowTop = 13;
constexpr int ArrowSize = 15;
constexpr int NumberLeft = 161;
constexpr int NumberTop = 14;
// The player counts playable rows; the option also counts the two frame rows.
constexpr int FrameRows = 2;
} // namespace

TDMHeight::TDMHeight() : Picture(TBitmap::FromFile("media/menu_height.bmp")) {}

void TDMHeight::Click(int x, int y)
{
    TOption &options = Common->Options();
    if (TDrawCommon::InRect(Left + MinusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y)) {
        options.SetHeight(options.Height() - 1);
        // A lower board narrows the range of Level.
        options.Reclamp();
    }
    if (TDrawCommon::InRect(Left + PlusLeft, Top + ArrowTop, ArrowSize, ArrowSize, x, y)) {
        options.SetHeight(options.Height() + 1);
        options.Reclamp();
    }
}

void TDMHeight::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    canvas.Draw(Left, Top, *Picture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.Height() - FrameRows);
}

bool TDMHeight::AcceptsClicks() { return IsShown(); }

bool TDMHeight::IsShown() { return Common->InMenu && !Common->BasicPage; }

void TDMHeight::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
