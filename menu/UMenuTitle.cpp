/*
 * Draws the title picture while the menu is up, at the corner that Prepare stores.
 */
#include "UMenuTitle.h"

#include "UDrawCommon.h"

namespace {
constexpr int TitleLeft = 100;
constexpr int TitleTop = 20;
} // namespace

TMenuTitle::TMenuTitle() : Picture(TBitmap::FromFile("media/title.bmp")) {}

void TMenuTitle::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

bool TMenuTitle::IsShown() { return Common->Page == TPage::Menu; }

// Must run before Paint, which would otherwise draw at (0, 0).
void TMenuTitle::Prepare()
{
    Left = TitleLeft;
    Top = TitleTop;
}
