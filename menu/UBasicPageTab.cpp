/*
 * Switches the menu from the advanced back to the basic page by setting the shared
 * Common->BasicPage, which also takes this tab off the screen.
 */
#include "UBasicPageTab.h"

#include "UDrawCommon.h"

namespace {
constexpr int TabLeft = 0;
constexpr int TabTop = 300;
constexpr int TabWidth = 195;
constexpr int TabHeight = 45;
} // namespace

TBasicPageTab::TBasicPageTab() : Picture(TBitmap::FromFile("media/basic.bmp")) {}

void TBasicPageTab::Click(int x, int y)
{
    if (TDrawCommon::InRect(Left, Top, BoxWidth, BoxHeight, x, y))
        Common->BasicPage = true;
}

bool TBasicPageTab::Key(const TKeyPress &key)
{
    if (key.Key != TKey::PageUp && key.Key != TKey::PageDown)
        return false;
    Common->BasicPage = true;
    return true;
}

void TBasicPageTab::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

// Only the tab that leads to the other page is up.
bool TBasicPageTab::AcceptsClicks() { return IsShown(); }

// The page test is the opposite of TAdvancedPageTab's, so exactly one of the two tabs is up while
// InMenu holds.
bool TBasicPageTab::IsShown() { return Common->InMenu && !Common->BasicPage; }

// Left and Top place both the picture and the click box; the width and height serve clicks alone.
void TBasicPageTab::Prepare()
{
    Left = TabLeft;
    Top = TabTop;
    BoxWidth = TabWidth;
    BoxHeight = TabHeight;
}
