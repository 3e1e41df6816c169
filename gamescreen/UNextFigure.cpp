#include "UNextFigure.h"

#include "UCore.h"
#include "UDrawCommon.h"

namespace {

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor FigureGreen = 0x008000;
constexpr TColor LightRim = 0x00A000;
constexpr TColor DarkRim = 0x009000;
constexpr TColor EmptyGrey = 0x808080;

constexpr int PlacePitch = GameLayout::PreviewPitch;
constexpr int FrameSize = GameLayout::PreviewFrameSize;
constexpr int ShownCells = 4;

} // namespace

void TNextFigure::DrawFigureCells(TCanvas &canvas, const TFigure &figure, const TCellPictures &pictures, int left, int top,
                             int cellWidth, int cellHeight)
{
    for (int k = 0; k < ShownCells; ++k)
        for (int l = 0; l < ShownCells; ++l)
            canvas.Draw(left + 1 + k * cellWidth, top + 1 + l * cellHeight,
                        *pictures[figure.Shape.Get(k, l) == 1 ? FigureCellPicture : EmptyCellPicture]);
}

TNextFigure::TCellPictures TNextFigure::DrawCellPictures(int width, int height, std::initializer_list<TColor> rims)
{
    auto figureCell = std::make_unique<TBitmap>(width, height);
    TCanvas &cell = figureCell->Canvas();
    cell.SetBrushColor(Black);
    cell.FillRect(0, 0, width, height);
    cell.SetBrushColor(FigureGreen);
    cell.FillRect(1, 1, width, height);
    int inset = 1;
    for (const TColor rim : rims) {
        cell.Outline(inset, inset, width + 1 - inset, height + 1 - inset, rim);
        ++inset;
    }

    auto emptyCell = std::make_unique<TBitmap>(width, height);
    TCanvas &empty = emptyCell->Canvas();
    empty.SetBrushColor(Black);
    empty.FillRect(0, 0, width, height);
    empty.SetBrushColor(EmptyGrey);
    empty.FillRect(1, 1, width, height);

    return {std::move(figureCell), std::move(emptyCell)};
}

void TNextFigure::Paint(TCanvas &canvas)
{
    const TCore &core = *Common->Core();
    const TOption &options = *core.Options;
    const int count = options.Limited() ? 1 : options.NextCount();
    for (int g = 0; g < 2; ++g) {
        for (int h = 0; h < 2; ++h) {
            const int index = 2 * g + h;
            if (index >= count)
                continue;
            const std::unique_ptr<TFigure> figure = core.Factory->CandidateFigure(options, index);
            const int left = Left + PlacePitch * h;
            const int top = Top + PlacePitch * g;
            DrawFigureCells(canvas, *figure, CellPictures, left, top, CellWidth, CellHeight);
            canvas.Outline(left, top, left + FrameSize, top + FrameSize, White);
        }
    }
}

bool TNextFigure::IsShown() { return Common->InGame; }

void TNextFigure::Prepare() { CellPictures = DrawCellPictures(CellWidth, CellHeight, {LightRim, LightRim, DarkRim}); }
