/*
 * Runs any numeric option from its layout entry: the layout gives the arrow positions, the step
 * sizes and the TOption getter and setter to call. Click and Key find a signed step and pass it to
 * Step, the one place that writes the option. Paint reads the same getter.
 */
#include "UMenuStepper.h"

#include "UDrawCommon.h"
#include "UMenuKeys.h"

void TMenuStepper::Click(int x, int y)
{
    // For Figures the lower right arrow starts at (280 + 198, 200 + 21) = (478, 221), so a click
    // at (480, 225) steps by +100.
    for (const TArrowRow &row : Layout.Rows) {
        if (row.Step == 0)
            continue;
        const int top = Layout.Top + row.Top;
        if (TDrawCommon::InRect(Layout.Left + Layout.MinusLeft, top, Layout.ArrowSize, Layout.ArrowSize, x, y))
            Step(-row.Step);
        if (TDrawCommon::InRect(Layout.Left + Layout.PlusLeft, top, Layout.ArrowSize, Layout.ArrowSize, x, y))
            Step(row.Step);
    }
}

bool TMenuStepper::Key(const TKeyPress &key)
{
    // Shift is ignored when the second row is empty; for Figures, Shift with Left gives -1 * 100 =
    // -100.
    const bool lowerRow = key.Shift && Layout.Rows[1].Step != 0;
    const TArrowRow &row = Layout.Rows[lowerRow ? 1 : 0];
    return Common->HasFocus(*this) && Step(MenuKeys::StepKey(key) * row.Step);
}

bool TMenuStepper::Step(int step)
{
    if (step == 0)
        return false;
    TOption &options = Common->Options();
    // Through a local: GCC's undefined-behaviour check takes a call through a
    // pointer to member read from the base's reference member for a null access.
    const TStepperLayout &layout = Layout;
    (options.*layout.Set)((options.*layout.Get)() + step);
    // Has to follow the setter, because the limits depend on the board size just stored.
    if (Layout.Reclamps)
        options.Reclamp();
    return true;
}

void TMenuStepper::Paint(TCanvas &canvas)
{
    const TOption &options = Common->Options();
    const TStepperLayout &layout = Layout;
    canvas.Draw(Layout.Left, Layout.Top, *Picture);
    Common->Digits->DrawNumber(canvas, Layout.Left + Layout.NumberLeft, Layout.Top + Layout.NumberTop,
                               (options.*layout.Get)() - Layout.FrameCells);
}

bool TMenuStepper::IsShown() { return MenuKeys::OnShownPage(*Common, Layout.Page, Layout.Games); }
