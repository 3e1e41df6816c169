#include "UDMInvisible.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "USwitchBoxes.h"

namespace {
constexpr int PictureLeft = 150;
constexpr int PictureTop = 200;
} // namespace

TDMInvisible::TDMInvisible() : Picture(TBitmap::FromFile("media/menu_invisible.bmp")) {}

void TDMInvisible::Click(int x, int y)
{
    if (const auto value = SwitchBoxes::Choice(Left, Top, x, y))
        Common->Options().SetInvisible(*value);
}

void TDMInvisible::Paint(TCanvas &canvas)
{
    canvas.Draw(Left, Top, *Picture);
    SwitchBoxes::PaintFrame(canvas, Left, Top, Common->Options().Invisible());
}

bool TDMInvisible::AcceptsClicks() { return IsShown(); }

bool TDMInvisible::IsShown() { return Common->InMenu && !Common->BasicPage; }

void TDMInvisible::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
