/*
 * Turns a click inside the button's box, or Escape, into the same LeaveGame call; it is shown and
 * takes clicks while InGame holds, even once the game has ended.
 */
#include "UExitButton.h"

#include "UDrawCommon.h"

TExitButton::TExitButton() : Picture(TBitmap::FromFile("media/exit.bmp")) {}

void TExitButton::Click(int x, int y)
{
    if (TDrawCommon::InRect(Left, Top, BoxWidth, BoxHeight, x, y))
        Common->LeaveGame();
}

bool TExitButton::Key(const TKeyPress &key)
{
    if (key.Key != TKey::Escape)
        return false;
    Common->LeaveGame();
    return true;
}

void TExitButton::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

bool TExitButton::AcceptsClicks() { return Common->InGame; }

bool TExitButton::IsShown() { return Common->InGame; }
