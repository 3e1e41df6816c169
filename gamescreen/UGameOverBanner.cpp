/*
 * Draws a bitmap loaded at construction; IsShown tests the core for null before asking whether its
 * game ended.
 */
#include "UGameOverBanner.h"

#include "UCore.h"
#include "UDrawCommon.h"

TGameOverBanner::TGameOverBanner() : Picture(TBitmap::FromFile("media/gameover.bmp")) {}

void TGameOverBanner::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

bool TGameOverBanner::IsShown()
{
    const TCore *core = Common->Core();
    return Common->Page == TPage::Game && core && core->IsGameOver();
}
