#include "UGameModeSwitch.h"

#include "UDrawCommon.h"
#include "UMenuKeys.h"
#include "UOption.h"

namespace {
constexpr int PictureLeft = 240;
constexpr int PictureTop = 100;
// Offsets from the picture's corner. The two boxes differ in width, and each
// frame starts at the left edge of the box it marks.
constexpr int LimitedLeft = 264;
constexpr int LimitedWidth = 37;
constexpr int UnlimitedLeft = 210;
constexpr int UnlimitedWidth = 48;
constexpr int BoxTop = 0;
constexpr int BoxHeight = 27;
constexpr int LimitedFrameRight = 298;
constexpr int UnlimitedFrameRight = 257;
constexpr int FrameTop = 1;
constexpr int FrameBottom = 27;
constexpr TColor FrameColor = 0x008000;
} // namespace

TGameModeSwitch::TGameModeSwitch() : Picture(TBitmap::FromFile("media/menu_limit.bmp")) {}

void TGameModeSwitch::Click(int x, int y)
{
    TOption &options = Common->Options();
    if (TDrawCommon::InRect(Left + LimitedLeft, Top + BoxTop, LimitedWidth, BoxHeight, x, y))
        options.SetLimited(true);
    if (TDrawCommon::InRect(Left + UnlimitedLeft, Top + BoxTop, UnlimitedWidth, BoxHeight, x, y))
        options.SetLimited(false);
}

// Space switches the game mode; Left and Right choose the box on that side,
// the endless game on the left.
bool TGameModeSwitch::Key(const TKeyPress &key)
{
    if (!Common->HasFocus(*this))
        return false;
    const auto limited = MenuKeys::SwitchKey(key, Common->Options().Limited(), false);
    if (limited)
        Common->Options().SetLimited(*limited);
    return limited.has_value();
}

std::optional<TItemBox> TGameModeSwitch::FocusBox() { return MenuKeys::PictureBox(IsShown(), Left, Top, *Picture); }

void TGameModeSwitch::Paint(TCanvas &canvas)
{
    canvas.Draw(Left, Top, *Picture);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetPenColor(FrameColor);
    const bool limited = Common->Options().Limited();
    const int left = Left + (limited ? LimitedLeft : UnlimitedLeft);
    const int right = Left + (limited ? LimitedFrameRight : UnlimitedFrameRight);
    const int top = Top + FrameTop;
    const int bottom = Top + FrameBottom;
    // Two nested outlines make a frame two pixels wide.
    canvas.Rectangle(left, top, right, bottom);
    canvas.Rectangle(left - 1, top - 1, right + 1, bottom + 1);
}

bool TGameModeSwitch::AcceptsClicks() { return IsShown(); }

bool TGameModeSwitch::IsShown() { return Common->InMenu; }

void TGameModeSwitch::Prepare()
{
    Left = PictureLeft;
    Top = PictureTop;
}
