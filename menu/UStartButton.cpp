/*
 * Starts a new game on a click inside the button's box or on Enter. Prepare fills in the corner
 * and the box size, which are zero until then, so it has to run before Click or Paint.
 */
#include "UStartButton.h"

#include "UDrawCommon.h"

namespace {
constexpr int ButtonLeft = 200;
constexpr int ButtonTop = 325;
constexpr int ButtonWidth = 150;
constexpr int ButtonHeight = 80;
} // namespace

TStartButton::TStartButton() : Picture(TBitmap::FromFile("media/start.bmp")) {}

void TStartButton::Click(int x, int y)
{
    if (TDrawCommon::InRect(Left, Top, BoxWidth, BoxHeight, x, y))
        Common->NewGame();
}

bool TStartButton::Key(const TKeyPress &key)
{
    // Other keys return false and start nothing.
    if (key.Key != TKey::Enter)
        return false;
    Common->NewGame();
    return true;
}

void TStartButton::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

bool TStartButton::AcceptsClicks() { return Common->InMenu; }

bool TStartButton::IsShown() { return Common->InMenu; }

void TStartButton::Prepare()
{
    Left = ButtonLeft;
    Top = ButtonTop;
    BoxWidth = ButtonWidth;
    BoxHeight = ButtonHeight;
}
