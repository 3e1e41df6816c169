#include "UDMTitle.h"

#include "UDrawCommon.h"

namespace {
constexpr int TitleLeft = 100;
constexpr int TitleTop = 20;
} // namespace

TDMTitle::TDMTitle() : Picture(TBitmap::FromFile("media/title.bmp")) {}

void TDMTitle::Paint(TCanvas &canvas) { canvas.Draw(Left, Top, *Picture); }

bool TDMTitle::IsShown() { return Common->InMenu; }

void TDMTitle::Prepare()
{
    Left = TitleLeft;
    Top = TitleTop;
}
