#include "UDMStart.h"

#include "UDrawCommon.h"

namespace {
constexpr int ButtonLeft = 200;
constexpr int ButtonTop = 325;
constexpr int ButtonWidth = 150;
constexpr int ButtonHeight = 80;
} // namespace

TDMStart::TDMStart() : Picture(TBitmap::FromFile("media/start.bmp")) {}

void TDMStart::Click(int x, int y)
{
    if (TDrawCommon::InRect(Left, Top, BoxWidth, BoxHeight, x, y))
        Common->NewGame();
}

bool TDMStart::Key(const TKeyPress &key)
{
    if (key.Key != TKey::Enter)
        return false;
    Common->NewGame();
    return true;
}

void TDMStart::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

bool TDMStart::AcceptsClicks() { return Common->InMenu; }

bool TDMStart::IsShown() { return Common->InMenu; }

void TDMStart::Prepare()
{
    Left = ButtonLeft;
    Top = ButtonTop;
    BoxWidth = ButtonWidth;
    BoxHeight = ButtonHeight;
}
