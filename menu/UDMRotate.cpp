/*
 * Sets the turning direction in the shared options from the basic menu page. Click and Key each
 * obtain an optional value and store it if there is one; Paint then frames the choice that is in
 * force.
 */
#include "UDMRotate.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "UMenuKeys.h"
#include "USwitchBoxes.h"

namespace {
constexpr int PictureLeft = 20;
constexpr int PictureTop = 200;
} // namespace

TDMRotate::TDMRotate() : Picture(TBitmap::FromFile("media/menu_rotate.bmp")) {}

void TDMRotate::Click(int x, int y)
{
    if (const auto value = SwitchBoxes::Choice(Left, Top, x, y))
        Common->Options().SetRotateLeft(*value);
}

bool TDMRotate::Key(const TKeyPress &key)
{
    // Without the focus the key is turned down before the option is read or changed.
    if (!Common->HasFocus(*this))
        return false;
    const auto value = MenuKeys::SwitchKey(key, Common->Options().RotateLeft(), true);
    // The value is dereferenced because it is the choice itself: true turns left, false right.
    if (value)
        Common->Options().SetRotateLeft(*value);
    return value.has_value();
}

std::optional<TItemBox> TDMRotate::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

void TDMRotate::Paint(TCanvas &canvas)
{
    canvas.Draw(Left, Top, *Picture);
    SwitchBoxes::PaintFrame(canvas, Left, Top, Common->Options().RotateLeft());
}

bool TDMRotate::AcceptsClicks() { return IsShown(); }

bool TDMRotate::IsShown() { return Common->InMenu && Common->BasicPage; }

void TDMRotate::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
