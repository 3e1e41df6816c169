/*
 * Turns clicks on two boxes and two keys into single steps of Common->FutureOffset, the scroll
 * position shared with the strip. Both inputs go through ScrollBack and ScrollOn, which keep the
 * offset between 0 and the figure limit. Prepare must run before Paint, which dereferences both
 * pictures.
 */
#include "UStripArrows.h"

#include "UCore.h"
#include "UDrawCommon.h"

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Grey = 0x808080;
constexpr TColor Black = 0x000000;

// A grey button with a white one-pixel rim and a black triangle.
std::unique_ptr<TBitmap> DrawArrow(int width, int height, std::initializer_list<TPoint> triangle)
{
    auto arrow = std::make_unique<TBitmap>(width, height);
    TCanvas &canvas = arrow->Canvas();
    canvas.SetPenColor(White);
    canvas.SetBrushColor(White);
    canvas.Rectangle(0, 0, width - 1, height - 1);
    canvas.SetBrushColor(Grey);
    canvas.FillRect(1, 1, width - 1, height - 1);
    canvas.SetPenColor(Grey);
    canvas.SetBrushColor(Black);
    canvas.Polygon(triangle);
    return arrow;
}

} // namespace

void TStripArrows::Click(int x, int y)
{
    // The boxes are 19 pixels high with tops at 10 and 190, so one click never hits both.
    if (TDrawCommon::InRect(Left, Top, ButtonWidth, ButtonHeight, x, y))
        ScrollBack();
    if (TDrawCommon::InRect(Left, Top + ButtonSpacing, ButtonWidth, ButtonHeight, x, y))
        ScrollOn();
}

bool TStripArrows::Key(const TKeyPress &key)
{
    if (key.Key == TKey::PageUp)
        ScrollBack();
    else if (key.Key == TKey::PageDown)
        ScrollOn();
    else
        return false;
    // The key counts as handled even when the offset is already at its end and stays put.
    return true;
}

void TStripArrows::ScrollBack()
{
    if (Common->FutureOffset > 0)
        --Common->FutureOffset;
}

void TStripArrows::ScrollOn()
{
    // The limit itself can be reached: with 100 figures the offset goes from 99 to 100 and stops.
    if (Common->FutureOffset < Common->Core()->Settings().FigureLimit)
        ++Common->FutureOffset;
}

void TStripArrows::Paint(TCanvas &canvas)
{
    canvas.Draw(Left, Top, *Arrows[UpArrow]);
    canvas.Draw(Left, Top + ButtonSpacing, *Arrows[DownArrow]);
}

bool TStripArrows::AcceptsClicks()
{
    const TCore *core = Common->Core();
    // Unlike IsShown, this also requires a running game, so the buttons stay visible after the end
    // but take no clicks.
    return Common->Page == TPage::Game && core && !core->IsGameOver() && core->Settings().Limited;
}

bool TStripArrows::IsShown()
{
    const TCore *core = Common->Core();
    return Common->Page == TPage::Game && core && core->Settings().Limited;
}

void TStripArrows::Prepare()
{
    Arrows[UpArrow] = DrawArrow(ButtonWidth, ButtonHeight, {{35, 14}, {15, 14}, {25, 4}});
    Arrows[DownArrow] = DrawArrow(ButtonWidth, ButtonHeight, {{35, 4}, {15, 4}, {25, 14}});
}
