#include "UBoardFrame.h"

#include "UCore.h"
#include "UDrawCommon.h"

namespace {

constexpr TColor Black = 0x000000;
constexpr TColor Wood = 0xC89664;
constexpr TColor Grain = 0x9B6437;

// A piece of width w and height h keeps a black last column and row, so that
// neighbouring pieces stay apart; inside it two grain lines run around the wood.
std::unique_ptr<TBitmap> DrawPiece(int w, int h)
{
    auto piece = std::make_unique<TBitmap>(w, h);
    TCanvas &canvas = piece->Canvas();
    canvas.SetBrushColor(Black);
    canvas.FillRect(0, 0, w, h);
    canvas.SetBrushColor(Wood);
    canvas.FillRect(0, 0, w - 1, h - 1);
    canvas.Outline(0, 0, w - 2, h - 2, Grain);
    canvas.Outline(1, 1, w - 3, h - 3, Grain);
    return piece;
}

} // namespace

void TBoardFrame::Paint(TCanvas &canvas)
{
    const int rightWall = Left + Thickness + 1 + Columns * CellSize;
    const int floor = Top + 1 + Rows * CellSize;
    for (int a = 0; a < Rows; ++a) {
        canvas.Draw(Left + 1, Top + 1 + a * CellSize, *Pieces[WallPiece]);
        canvas.Draw(rightWall, Top + 1 + a * CellSize, *Pieces[WallPiece]);
    }
    for (int b = 0; b < Columns; ++b)
        canvas.Draw(Left + Thickness + 1 + b * CellSize, floor, *Pieces[FloorPiece]);
    canvas.Draw(Left + 1, floor, *Pieces[CornerPiece]);
    canvas.Draw(rightWall, floor, *Pieces[CornerPiece]);
}

bool TBoardFrame::IsShown() { return Common->Page == TPage::Game; }

bool TBoardFrame::NeedsRelayout() { return Common->Page == TPage::Game; }

void TBoardFrame::Prepare()
{
    Pieces[WallPiece] = DrawPiece(Thickness, CellSize);
    Pieces[FloorPiece] = DrawPiece(CellSize, Thickness);
    Pieces[CornerPiece] = DrawPiece(Thickness, Thickness);
}

void TBoardFrame::Relayout()
{
    const TGameSettings &settings = Common->Core()->Settings();
    Columns = settings.Width - 2;
    Rows = settings.Height - 2;
    // The same centring as the board view, whose cells begin at Left + 8, Top.
    Left = (GameLayout::AreaColumns - Columns) * CellSize / 2;
    Top = (GameLayout::AreaRows - Rows) * CellSize / 2;
}
