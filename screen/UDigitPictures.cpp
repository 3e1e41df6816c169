/*
 * Builds ten small pictures, one per decimal digit, and copies them side by side to show a number.
 * The constructor does all the segment drawing: each cell gets a black ground and its unlit
 * outlines, then the lit segments from a table are painted over them. DrawNumber afterwards only
 * splits the value into decimal digits and copies the matching pictures, so it changes nothing in
 * the object.
 */
#include "UDigitPictures.h"

#include <cstddef>

namespace {

constexpr TColor FrameGrey = 0x606060;
constexpr TColor DimOutline = 0x303030;
constexpr TColor SegmentCore = 0x00C400;
constexpr TColor SegmentRim = 0x008000;
constexpr TColor Background = 0x000000;

enum class TSegment { Top, Middle, Bottom, UpperLeft, LowerLeft, UpperRight, LowerRight };

// Only the first Count entries of Order count. The rest are zero-initialised, which reads as Top,
// so a loop over the whole array would light the top bar of a 1.
struct TLitSegments {
    std::size_t Count;
    std::array<TSegment, 7> Order;
};

using enum TSegment;

// The lit segments of each digit in drawing order: where segments touch, the
// later one is painted over the earlier one.
constexpr std::array<TLitSegments, 10> LitSegments{{
    {6, {UpperLeft, LowerLeft, UpperRight, LowerRight, Top, Bottom}},
    {2, {UpperRight, LowerRight}},
    {5, {LowerLeft, UpperRight, Top, Bottom, Middle}},
    {5, {LowerRight, UpperRight, Top, Bottom, Middle}},
    {4, {LowerRight, UpperRight, UpperLeft, Middle}},
    {5, {LowerRight, UpperLeft, Top, Bottom, Middle}},
    {6, {LowerRight, UpperLeft, LowerLeft, Top, Bottom, Middle}},
    {3, {LowerRight, UpperRight, Top}},
    {7, {LowerRight, UpperLeft, LowerLeft, UpperRight, Top, Bottom, Middle}},
    {6, {LowerRight, UpperLeft, UpperRight, Top, Bottom, Middle}},
}};

// The upper and lower vertical strokes start at rows 1 and 7 and each spans seven rows, so they
// share their end pixel in row 7.
void DrawSegment(TCanvas &canvas, TSegment segment)
{
    switch (segment) {
    case Top: TDigitPictures::DrawHSegment(canvas, 1); break;
    case Middle: TDigitPictures::DrawHSegment(canvas, 7); break;
    case Bottom: TDigitPictures::DrawHSegment(canvas, 13); break;
    case UpperLeft: TDigitPictures::DrawVSegment(canvas, 1, 1); break;
    case LowerLeft: TDigitPictures::DrawVSegment(canvas, 1, 7); break;
    case UpperRight: TDigitPictures::DrawVSegment(canvas, 10, 1); break;
    case LowerRight: TDigitPictures::DrawVSegment(canvas, 10, 7); break;
    }
}

} // namespace

TDigitPictures::TDigitPictures()
{
    MakeImages();
}

void TDigitPictures::MakeImages()
{
    for (auto &image : Images) {
        image = std::make_unique<TBitmap>(DigitWidth, DigitHeight);
        TCanvas &canvas = image->Canvas();
        canvas.SetBrushColor(Background);
        // A new bitmap is white, hence the fill. The black brush stays set for the rectangles in
        // DrawUnlit, which fill their insides with it.
        canvas.FillRect(0, 0, DigitWidth + 1, DigitHeight + 1);
        DrawUnlit(canvas);
    }
    for (std::size_t d = 0; d < Images.size(); ++d) {
        const TLitSegments &lit = LitSegments[d];
        for (std::size_t i = 0; i < lit.Count; ++i) {
            DrawSegment(Images[d]->Canvas(), lit.Order[i]);
        }
    }
}

void TDigitPictures::DrawUnlit(TCanvas &canvas)
{
    canvas.SetPenColor(FrameGrey);
    canvas.Rectangle(1, 1, 11, 14);
    // Must follow the frame, whose black filling would cover this bar.
    canvas.Line(1, 7, 10, 7);

    canvas.SetPenColor(DimOutline);
    canvas.Rectangle(2, 2, 10, 7);
    canvas.Rectangle(2, 8, 10, 13);

    // The outer rims of the six outer segments.
    canvas.Line(0, 2, 0, 7);
    canvas.Line(0, 8, 0, 13);
    canvas.Line(11, 2, 11, 7);
    canvas.Line(11, 8, 11, 13);
    canvas.Line(2, 0, 10, 0);
    canvas.Line(2, 13, 10, 13);

    // The grey frame's corners and the ends of its middle bar turn dim, so the
    // segments read as separate strokes.
    canvas.Line(1, 1, 2, 1);
    canvas.Line(10, 1, 11, 1);
    canvas.Line(1, 13, 2, 13);
    canvas.Line(10, 13, 11, 13);
    canvas.Line(1, 7, 2, 7);
    canvas.Line(10, 7, 11, 7);
}

void TDigitPictures::DrawHSegment(TCanvas &canvas, int Row)
{
    canvas.SetPenColor(SegmentCore);
    // Line leaves out its end point, so the core covers columns 2 to 9 and the rim pixels below
    // cap it at columns 1 and 10.
    canvas.Line(2, Row, 10, Row);

    canvas.SetPenColor(SegmentRim);
    canvas.Line(1, Row, 2, Row);
    canvas.Line(10, Row, 11, Row);
    canvas.Line(2, Row - 1, 10, Row - 1);
    canvas.Line(2, Row + 1, 10, Row + 1);
}

void TDigitPictures::DrawVSegment(TCanvas &canvas, int Column, int TopRow)
{
    canvas.SetPenColor(SegmentCore);
    canvas.Line(Column, TopRow, Column, TopRow + 6);

    canvas.SetPenColor(SegmentRim);
    // Repaints the core's first pixel as rim. With TopRow 7 the core keeps rows 8 to 12, between
    // caps at rows 7 and 13.
    canvas.Line(Column, TopRow, Column + 1, TopRow);
    canvas.Line(Column, TopRow + 6, Column, TopRow + 7);
    canvas.Line(Column - 1, TopRow + 1, Column - 1, TopRow + 6);
    canvas.Line(Column + 1, TopRow + 1, Column + 1, TopRow + 6);
}

void TDigitPictures::DrawNumber(TCanvas &canvas, int X, int Y, int Value) const
{
    if (Value < 0) {
        return;
    }
    int count = 1;
    int power = 1;
    // Shrinks a copy of the value instead of growing power past it, so power cannot overflow. Zero
    // skips the loop and still gets one digit.
    for (int t = Value; t >= 10; t /= 10) {
        ++count;
        power *= 10;
    }
    // Integer division truncates toward zero exactly as a truncated real
    // quotient would for every 32-bit value, so no floating point is needed.
    for (int i = 0; i < count; ++i) {
        // For 305, power starts at 100: the digits come out as 3, 0 and 5, with 5 left over after
        // the first step.
        const int d = Value / power;
        canvas.Draw(X + i * Spacing, Y, *Images[static_cast<std::size_t>(d)]);
        Value -= d * power;
        power /= 10;
    }
}

const TBitmap &TDigitPictures::Image(int d) const
{
    // The checked at() throws std::out_of_range for d above 9, and for a negative d too, since the
    // cast makes it huge.
    return *Images.at(static_cast<std::size_t>(d));
}
