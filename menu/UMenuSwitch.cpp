/*
 * Runs any yes/no option from its layout entry, reading and writing it through the entry's TOption
 * member pointers. LeftValue ties the boxes to values, and Click, Key and Paint all use it, so the
 * framed box is the one that sets the current value.
 */
#include "UMenuSwitch.h"

#include "UDrawCommon.h"
#include "UMenuKeys.h"

void TMenuSwitch::Click(int x, int y)
{
    for (const bool left : {true, false}) {
        const TItemBox &box = (left ? Layout.Boxes.Left : Layout.Boxes.Right).Click;
        // For GameMode, LeftValue is false: the left box gives true == false, so false, and the
        // right box gives false == false, so true.
        if (TDrawCommon::InRect(Layout.Left + box.Left, Layout.Top + box.Top, box.Width, box.Height, x, y))
            (Common->Options().*Layout.Set)(left == Layout.LeftValue);
    }
}

bool TMenuSwitch::Key(const TKeyPress &key)
{
    if (!Common->HasFocus(*this))
        return false;
    TOption &options = Common->Options();
    const auto value = MenuKeys::SwitchKey(key, (options.*Layout.Get)(), Layout.LeftValue);
    if (value)
        (options.*Layout.Set)(*value);
    // True even if the chosen value was already set, such as Left pressed with the left box in
    // force.
    return value.has_value();
}

void TMenuSwitch::Paint(TCanvas &canvas)
{
    canvas.Draw(Layout.Left, Layout.Top, *Picture);
    const bool value = (Common->Options().*Layout.Get)();
    const TSwitchBox &box = value == Layout.LeftValue ? Layout.Boxes.Left : Layout.Boxes.Right;
    canvas.SetPenColor(Layout.Boxes.FrameColor);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    const int left = Layout.Left + box.FrameLeft;
    const int top = Layout.Top + box.FrameTop;
    const int right = Layout.Left + box.FrameRight;
    const int bottom = Layout.Top + box.FrameBottom;
    // Two nested outlines make a frame two pixels wide.
    canvas.Rectangle(left, top, right, bottom);
    canvas.Rectangle(left - 1, top - 1, right + 1, bottom + 1);
}

// A switch layout names no kind of game, so only the page decides.
bool TMenuSwitch::IsShown() { return MenuKeys::OnShownPage(*Common, Layout.Page, TMenuGames::Any); }
