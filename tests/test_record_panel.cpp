// The record panel (URecordPanel): the record score and rows beside their labels.

#include "menu_screen.h"

namespace {

struct TRecordCase {
    const char *Name;
    int Score;
    int Lines;
};

using RecordPaint = TMenuScreenTest<TRecordCase>;

TEST_P(RecordPaint, DrawsScoreAndLinesBesideTheirLabels)
{
    const TRecordCase &c = GetParam();
    screen.Options.SetRecordScore(c.Score);
    screen.Options.SetRecordLines(c.Lines);

    // The expected picture is put together by hand on a blank buffer: each number starts 96 pixels
    // right of its label and 7 below the label's top.
    auto expected = BlankBuffer();
    TCanvas &canvas = expected->Canvas();
    canvas.Draw(10, 80, *TBitmap::FromFile("media/score.bmp"));
    screen.Common().Digits->DrawNumber(canvas, 106, 87, c.Score);
    canvas.Draw(10, 110, *TBitmap::FromFile("media/lines.bmp"));
    screen.Common().Digits->DrawNumber(canvas, 106, 117, c.Lines);

    // An empty text means the two buffers do not differ.
    EXPECT_EQ(Difference(*PaintAlone(screen.Item("TRecordPanel")), *expected), "");
}

// A record of zero must go through the same digit drawing as any other number.
INSTANTIATE_TEST_SUITE_P(Records, RecordPaint,
                         ::testing::Values(TRecordCase{"ManyDigits", 123450, 678}, TRecordCase{"Zero", 0, 0}), CaseName);

} // namespace
