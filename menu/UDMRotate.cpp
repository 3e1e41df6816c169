#include "UDMRotate.h"

#include "UDrawCommon.h"
#include "UOption.h"

namespace {
constexpr int PictureLeft = 20;
constexpr int PictureTop = 200;
// Offsets from the picture's corner. The frame sits 2 pixels left of and 1
// pixel below the box that takes the click; both are where the pictures put them.
constexpr int TrueBoxLeft = 146;
constexpr int FalseBoxLeft = 183;
constexpr int BoxTop = 9;
constexpr int BoxSize = 25;
constexpr int TrueFrameLeft = 144;
constexpr int FalseFrameLeft = 181;
constexpr int FrameTop = 10;
constexpr int FrameSize = 25;
constexpr TColor FrameColor = 0xFFFFFF;
} // namespace

TDMRotate::TDMRotate() : Picture(TBitmap::FromFile("media/menu_rotate.bmp")) {}

void TDMRotate::Click(int x, int y)
{
    TOption &options = Common->Options();
    if (TDrawCommon::InRect(Left + TrueBoxLeft, Top + BoxTop, BoxSize, BoxSize, x, y))
        options.SetRotateLeft(true);
    if (TDrawCommon::InRect(Left + FalseBoxLeft, Top + BoxTop, BoxSize, BoxSize, x, y))
        options.SetRotateLeft(false);
}

void TDMRotate::Paint(TCanvas &canvas)
{
    canvas.Draw(Left, Top, *Picture);
    canvas.SetPenColor(FrameColor);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    const int left = Left + (Common->Options().RotateLeft() ? TrueFrameLeft : FalseFrameLeft);
    const int top = Top + FrameTop;
    // Two nested outlines make a frame two pixels wide.
    canvas.Rectangle(left, top, left + FrameSize, top + FrameSize);
    canvas.Rectangle(left - 1, top - 1, left + FrameSize + 1, top + FrameSize + 1);
}

bool TDMRotate::AcceptsClicks() { return IsShown(); }

bool TDMRotate::IsShown() { return Common->InMenu && Common->BasicPage; }

void TDMRotate::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
