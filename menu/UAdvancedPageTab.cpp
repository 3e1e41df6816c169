/*
 * Switches the menu from the basic to the advanced page by clearing the shared Common->BasicPage,
 * on a click in its box or on either page key. Clearing the flag also hides this tab, since
 * IsShown requires it.
 */
#include "UAdvancedPageTab.h"

#include "UDrawCommon.h"

namespace {
constexpr int TabLeft = 356;
constexpr int TabTop = 300;
constexpr int TabWidth = 215;
constexpr int TabHeight = 45;
} // namespace

TAdvancedPageTab::TAdvancedPageTab() : Picture(TBitmap::FromFile("media/advanced.bmp")) {}

void TAdvancedPageTab::Click(int x, int y)
{
    if (TDrawCommon::InRect(Left, Top, BoxWidth, BoxHeight, x, y))
        Common->BasicPage = false;
}

bool TAdvancedPageTab::Key(const TKeyPress &key)
{
    // With two pages, both keys can mean the same move; other keys are returned unhandled.
    if (key.Key != TKey::PageUp && key.Key != TKey::PageDown)
        return false;
    Common->BasicPage = false;
    return true;
}

void TAdvancedPageTab::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

// Only the tab that leads to the other page is up.
bool TAdvancedPageTab::AcceptsClicks() { return IsShown(); }

bool TAdvancedPageTab::IsShown() { return Common->InMenu && Common->BasicPage; }

// Until this runs the box has no size, so no click can be placed properly.
void TAdvancedPageTab::Prepare()
{
    Left = TabLeft;
    Top = TabTop;
    BoxWidth = TabWidth;
    BoxHeight = TabHeight;
}
