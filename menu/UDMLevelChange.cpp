/*
 * Sets LevelChange in the shared options from the advanced menu page, by a click on one of the
 * switch boxes or by a key while this item has the focus.
 */
#include "UDMLevelChange.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "UMenuKeys.h"
#include "USwitchBoxes.h"

namespace {
// TDMNext uses this same corner; the two cannot meet, as this one needs the advanced page and that
// one the basic page.
constexpr int PictureLeft = 150;
constexpr int PictureTop = 250;
} // namespace

TDMLevelChange::TDMLevelChange() : Picture(TBitmap::FromFile("media/menu_level_change.bmp")) {}

void TDMLevelChange::Click(int x, int y)
{
    if (const auto value = SwitchBoxes::Choice(Left, Top, x, y))
        Common->Options().SetLevelChange(*value);
}

bool TDMLevelChange::Key(const TKeyPress &key)
{
    if (!Common->HasFocus(*this))
        return false;
    const auto value = MenuKeys::SwitchKey(key, Common->Options().LevelChange(), true);
    if (value)
        Common->Options().SetLevelChange(*value);
    // True means that the key chose a value, not that the switch is now on.
    return value.has_value();
}

std::optional<TItemBox> TDMLevelChange::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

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
