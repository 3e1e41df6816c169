#include "UDMLevelChange.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "USwitchBoxes.h"

namespace {
constexpr int PictureLeft = 150;
constexpr int PictureTop = 250;
} // namespace

TDMLevelChange::TDMLevelChange() : Picture(TBitmap::FromFile("media/menu_level_change.bmp")) {}

void TDMLevelChange::Click(int x, int y)
{
    if (const auto value = SwitchBoxes::Choice(Left, Top, x, y))
        Common->Options().SetLevelChange(*value);
}

void TDMLevelChange::Paint(TCanvas &canvas)
{
    canvas.Draw(Left, Top, *Picture);
    SwitchBoxes::PaintFrame(canvas, Left, Top, Common->Options().LevelChange());
}

bool TDMLevelChange::AcceptsClicks() { return IsShown(); }

bool TDMLevelChange::IsShown() { return Common->InMenu && !Common->BasicPage; }

void TDMLevelChange::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
