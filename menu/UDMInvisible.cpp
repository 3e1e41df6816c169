/*
 * Sets Invisible in the shared options from the advanced menu page. A click or key yields an
 * optional value: an empty one leaves the option alone, any other is stored, and Paint frames the
 * current choice.
 */
#include "UDMInvisible.h"

#include "UDrawCommon.h"
#include "UOption.h"
#include "UMenuKeys.h"
#include "USwitchBoxes.h"

namespace {
constexpr int PictureLeft = 150;
constexpr int PictureTop = 200;
} // namespace

TDMInvisible::TDMInvisible() : Picture(TBitmap::FromFile("media/menu_invisible.bmp")) {}

void TDMInvisible::Click(int x, int y)
{
    // The test asks whether a value is present, not whether it is true, so a choice of false is
    // stored too.
    if (const auto value = SwitchBoxes::Choice(Left, Top, x, y))
        Common->Options().SetInvisible(*value);
}

bool TDMInvisible::Key(const TKeyPress &key)
{
    if (!Common->HasFocus(*this))
        return false;
    const auto value = MenuKeys::SwitchKey(key, Common->Options().Invisible(), true);
    if (value)
        Common->Options().SetInvisible(*value);
    return value.has_value();
}

std::optional<TItemBox> TDMInvisible::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

void TDMInvisible::Paint(TCanvas &canvas)
{
    canvas.Draw(Left, Top, *Picture);
    // Drawn after the picture, which would otherwise cover the frame.
    SwitchBoxes::PaintFrame(canvas, Left, Top, Common->Options().Invisible());
}

bool TDMInvisible::AcceptsClicks() { return IsShown(); }

bool TDMInvisible::IsShown() { return Common->InMenu && !Common->BasicPage; }

void TDMInvisible::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
