#include "UDGameOver.h"

#include "UCore.h"
#include "UDrawCommon.h"

TDgameover::TDgameover() : Picture(TBitmap::FromFile("media/gameover.bmp")) {}

void TDgameover::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

bool TDgameover::IsShown()
{
    const TCore *core = Common->Core();
    return Common->InGame && core && core->IsGameOver();
}
