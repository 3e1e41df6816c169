#include "UMenuSwitch.h"

#include "UDrawCommon.h"
#include "UMenuKeys.h"
#include "USwitchBoxes.h"

TMenuSwitch::TMenuSwitch(const TSwitchLayout &layout) : Layout(layout), Picture(TBitmap::FromFile(layout.Picture))
{
}

void TMenuSwitch::Click(int x, int y)
{
    if (const auto value = SwitchBoxes::Choice(Layout.Left, Layout.Top, x, y))
        (Common->Options().*Layout.Set)(*value);
}

bool TMenuSwitch::Key(const TKeyPress &key)
{
    if (!Common->HasFocus(*this))
        return false;
    TOption &options = Common->Options();
    const auto value = MenuKeys::SwitchKey(key, (options.*Layout.Get)(), true);
    if (value)
        (options.*Layout.Set)(*value);
    return value.has_value();
}

std::optional<TItemBox> TMenuSwitch::FocusBox()
{
    return MenuKeys::PictureBox(IsShown(), Layout.Left, Layout.Top, *Picture);
}

void TMenuSwitch::Paint(TCanvas &canvas)
{
    canvas.Draw(Layout.Left, Layout.Top, *Picture);
    SwitchBoxes::PaintFrame(canvas, Layout.Left, Layout.Top, (Common->Options().*Layout.Get)());
}

bool TMenuSwitch::AcceptsClicks() { return IsShown(); }

bool TMenuSwitch::IsShown() { return MenuKeys::OnShownPage(*Common, Layout.Page, TMenuGames::Any); }
