/*
 * Builds two cell bitmaps in Prepare and stamps them in a 4 by 4 grid for each figure that Paint
 * shows. Prepare has to run before Paint, because the cell pictures are null until then. The two
 * drawing helpers are static and take their pictures, sizes and rims as arguments, so they depend
 * on no state of the preview.
 */
#include "UNextFigure.h"

#include "UCore.h"
#include "UDrawCommon.h"

namespace {

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;

constexpr int PlacePitch = GameLayout::PreviewPitch;
constexpr int FrameSize = GameLayout::PreviewFrameSize;
constexpr int ShownCells = 4;

} // namespace

void TNextFigure::DrawFigureCells(TCanvas &canvas, const TFigure &figure, const TCellPictures &pictures, int left, int top,
                             int cellWidth, int cellHeight)
{
    // k runs across and l down; a shape value other than 1 gets the empty picture. With 16 pixel
    // cells the last one starts 49 pixels in and ends at 65, inside the 66 pixel frame.
    for (int k = 0; k < ShownCells; ++k)
        for (int l = 0; l < ShownCells; ++l)
            canvas.Draw(left + 1 + k * cellWidth, top + 1 + l * cellHeight,
                        *pictures[figure.Shape.Get(k, l) == 1 ? FigureCellPicture : EmptyCellPicture]);
}

TNextFigure::TCellPictures TNextFigure::DrawCellPictures(int width, int height, std::initializer_list<TColor> rims)
{
    // A cell of the colour with the black line along its top and left edges.
    const auto cellOf = [width, height](TColor color) {
        auto picture = std::make_unique<TBitmap>(width, height);
        picture->Canvas().SetBrushColor(Black);
        picture->Canvas().FillRect(0, 0, width, height);
        picture->Canvas().SetBrushColor(color);
        picture->Canvas().FillRect(1, 1, width, height);
        return picture;
    };
    TCellPictures pictures{cellOf(0x008000), cellOf(0x808080)};
    int inset = 1;
    for (const TColor rim : rims) {
        // For a 16 pixel cell the corners passed are (1, 1)-(16, 16), (2, 2)-(15, 15) and (3,
        // 3)-(14, 14), so each rim lies one pixel inside the one before.
        pictures[FigureCellPicture]->Canvas().Outline(inset, inset, width + 1 - inset, height + 1 - inset, rim);
        ++inset;
    }
    return pictures;
}

void TNextFigure::Paint(TCanvas &canvas)
{
    const TCore &core = *Common->Core();
    const TGameSettings &settings = core.Settings();
    const TCounters &counters = core.Counters();
    const int count = settings.Limited ? 1 : settings.NextCount;
    for (int g = 0; g < 2; ++g) {
        for (int h = 0; h < 2; ++h) {
            // Places fill row by row: index 1 is right of index 0, and index 3 lands at (320,
            // 110).
            const int index = 2 * g + h;
            if (index >= count)
                continue;
            const TFigure &figure = core.Supply().Prototype(core.Supply().CandidateKind(settings, counters, index));
            const int left = Left + PlacePitch * h;
            const int top = Top + PlacePitch * g;
            DrawFigureCells(canvas, figure, CellPictures, left, top, CellWidth, CellHeight);
            canvas.Outline(left, top, left + FrameSize, top + FrameSize, White);
        }
    }
}

bool TNextFigure::IsShown() { return Common->Page == TPage::Game; }

// Two light rims and a darker one inside them.
void TNextFigure::Prepare() { CellPictures = DrawCellPictures(CellWidth, CellHeight, {0x00A000, 0x00A000, 0x009000}); }
