#include "UDExit.h"

#include "UDrawCommon.h"

TDExit::TDExit() : Picture(TBitmap::FromFile("media/exit.bmp")) {}

void TDExit::Click(int x, int y)
{
    if (TDrawCommon::InRect(Left, Top, BoxWidth, BoxHeight, x, y))
        Common->LeaveGame();
}

bool TDExit::Key(const TKeyPress &key)
{
    if (key.Key != TKey::Escape)
        return false;
    Common->LeaveGame();
    return true;
}

void TDExit::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

bool TDExit::AcceptsClicks() { return Common->InGame; }

bool TDExit::IsShown() { return Common->InGame; }
