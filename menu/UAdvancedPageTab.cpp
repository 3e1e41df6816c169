#include "UDMAdvanced.h"

#include "UDrawCommon.h"

namespace {
constexpr int TabLeft = 356;
constexpr int TabTop = 300;
constexpr int TabWidth = 215;
constexpr int TabHeight = 45;
} // namespace

TDMAdvanced::TDMAdvanced() : Picture(TBitmap::FromFile("media/advanced.bmp")) {}

void TDMAdvanced::Click(int x, int y)
{
    if (TDrawCommon::InRect(Left, Top, BoxWidth, BoxHeight, x, y))
        Common->BasicPage = false;
}

bool TDMAdvanced::Key(const TKeyPress &key)
{
    if (key.Key != TKey::PageUp && key.Key != TKey::PageDown)
        return false;
    Common->BasicPage = false;
    return true;
}

void TDMAdvanced::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

// Only the tab that leads to the other page is up.
bool TDMAdvanced::AcceptsClicks() { return IsShown(); }

bool TDMAdvanced::IsShown() { return Common->InMenu && Common->BasicPage; }

void TDMAdvanced::Prepare()
{
    Left = TabLeft;
    Top = TabTop;
    BoxWidth = TabWidth;
    BoxHeight = TabHeight;
}
