#include "UFutureStrip.h"

#include "UCore.h"
#include "UDrawCommon.h"

#include <algorithm>

namespace {

constexpr TColor White = 0xFFFFFF;

constexpr int FigureBoxSize = 50;

} // namespace

void TFutureStrip::Paint(TCanvas &canvas)
{
    const TCore &core = *Common->Core();
    const TGameSettings &settings = core.Settings();
    const TCounters &counters = core.Counters();
    // The falling figure is already counted, so the strip starts at the next one,
    // but never beyond the end of the sequence, where the arrows stop too: a
    // saved game may hold any count, and numbering from near 2^31 would overflow.
    Common->RaiseFutureOffset(std::min(counters.FiguresUsed, settings.FigureLimit));
    for (int b = 0; b < Count; ++b) {
        const int position = Common->FutureOffset + b;
        const TFigure &figure = core.Supply().Prototype(core.Supply().KindAt(settings, position));
        const int top = Top + b * Pitch;
        TNextFigure::DrawFigureCells(canvas, figure, CellPictures, Left, top, CellWidth, CellHeight);
        canvas.Outline(Left, top, Left + FigureBoxSize, top + FigureBoxSize, White);
        canvas.Outline(Left + 60, top + 12, Left + 127, top + 30, White);
        Common->Digits->DrawNumber(canvas, Left + 62, top + 14, position + 1);
    }
}

bool TFutureStrip::IsShown()
{
    const TCore *core = Common->Core();
    return Common->Page == TPage::Game && core && core->Settings().Limited;
}

// The strip's smaller cells have one light rim less than the preview's.
void TFutureStrip::Prepare()
{
    CellPictures = TNextFigure::DrawCellPictures(CellWidth, CellHeight, {0x00A000, 0x009000});
}
