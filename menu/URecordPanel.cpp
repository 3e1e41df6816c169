#include "URecordPanel.h"

#include "UDrawCommon.h"
#include "UOption.h"

namespace {
constexpr int BlockLeft = 10;
constexpr int BlockTop = 80;
// The lines row sits one row of 30 pixels below the score row; both numbers
// stand to the right of their labels.
constexpr int LinesRowTop = 30;
constexpr int NumberLeft = 96;
constexpr int NumberTop = 7;
} // namespace

TRecordPanel::TRecordPanel()
    : LinesPicture(TBitmap::FromFile("media/lines.bmp")), ScorePicture(TBitmap::FromFile("media/score.bmp"))
{
}

TRecordPanel::~TRecordPanel() = default;

void TRecordPanel::Paint(TCanvas &canvas)
{
    const TMenuOptions &options = Common->Options();
    canvas.Draw(Left, Top, *ScorePicture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + NumberTop, options.RecordScore());
    canvas.Draw(Left, Top + LinesRowTop, *LinesPicture);
    Common->Digits->DrawNumber(canvas, Left + NumberLeft, Top + LinesRowTop + NumberTop, options.RecordLines());
}

bool TRecordPanel::IsShown() { return Common->Page == TPage::Menu; }

void TRecordPanel::Prepare()
{
    Left = BlockLeft;
    Top = BlockTop;
}
