#include "UFutureStrip.h"

#include "UCore.h"
#include "UDrawCommon.h"

#include <algorithm>

namespace {

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;

constexpr int FigureBoxSize = 50;

} // namespace

void TFutureStrip::Paint(TCanvas &canvas)
{
    const TCore &core = *Common->Core();
    const TOption &options = *core.Options;
    // The falling figure is already counted, so the strip starts at the next one,
    // but never beyond the end of the sequence, where the arrows stop too: a
    // saved game may hold any count, and numbering from near 2^31 would overflow.
    Common->RaiseFutureOffset(std::min(options.FiguresUsed(), options.FigureLimit()));
    for (int b = 0; b < Count; ++b) {
        const int position = Common->FutureOffset + b;
        const std::unique_ptr<TFigure> figure = core.Factory->FigureAt(options, position);
        const int top = Top + b * Pitch;
        TNextFigure::DrawFigureCells(canvas, *figure, CellPictures, Left, top, CellWidth, CellHeight);
        canvas.Outline(Left, top, Left + FigureBoxSize, top + FigureBoxSize, White);
        canvas.Outline(Left + 60, top + 12, Left + 127, top + 30, White);
        Common->Digits->DrawNumber(canvas, Left + 62, top + 14, position + 1);
    }
}

bool TFutureStrip::IsShown()
{
    const TCore *core = Common->Core();
    return Common->InGame && core && core->Options->Limited();
}

void TFutureStrip::Prepare()
{
    auto figureCell = std::make_unique<TBitmap>(CellWidth, CellHeight);
    TCanvas &cell = figureCell->Canvas();
    cell.SetBrushColor(Black);
    cell.FillRect(0, 0, CellWidth, CellHeight);
    cell.SetBrushColor(0x008000);
    cell.FillRect(1, 1, 12, 12);
    cell.Outline(1, 1, 12, 12, 0x00A000);
    cell.Outline(2, 2, 11, 11, 0x009000);

    auto emptyCell = std::make_unique<TBitmap>(CellWidth, CellHeight);
    TCanvas &empty = emptyCell->Canvas();
    empty.SetBrushColor(Black);
    empty.FillRect(0, 0, CellWidth, CellHeight);
    empty.SetBrushColor(0x808080);
    empty.FillRect(1, 1, 12, 12);

    CellPictures[TNextFigure::FigureCellPicture] = std::move(figureCell);
    CellPictures[TNextFigure::EmptyCellPicture] = std::move(emptyCell);
}
