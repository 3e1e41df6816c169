/*
 * Checks the digit pictures by turning bitmaps into rows of characters, one per colour, and
 * comparing them with drawn tables. Only the unlit frame and the eight are drawn whole; the
 * expected picture of each digit is built by laying segment shapes over the unlit frame, and one
 * test ties those shapes back to the drawn eight. The number tests take the digit images
 * themselves as reference, so they check placement, clipping and the untouched background, and
 * rely on the per-digit tests for the shapes.
 */
#include "UDigitPictures.h"

#include "PixelText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Must differ from the colours in Symbol, both because case labels may not repeat and because
// untouched pixels have to be told from painted black.
constexpr TColor Beneath = 0x123456; // what lies under a number before it is painted

// '.' black, d dim outline, f frame grey, g segment rim, B segment core,
// '~' the colour beneath a number; anything else shows as '?'.
char Symbol(TColor color)
{
    // No expected table contains '?', so a single pixel of an unlisted shade makes a comparison
    // fail.
    switch (color) {
    case 0x000000: return '.';
    case 0x303030: return 'd';
    case 0x606060: return 'f';
    case 0x008000: return 'g';
    case 0x00C400: return 'B';
    case Beneath: return '~';
    default: return '?';
    }
}

TPicture Render(const TBitmap &bitmap) { return TextOf(bitmap, Symbol); }

// Also the base that ExpectedDigit paints on, so an error here shows up in the expected pictures
// of digits with unlit segments.
const TPicture UnlitFrame = {
    "..dddddddd..",
    ".dffffffffd.",
    "dfddddddddfd",
    "dfd......dfd",
    "dfd......dfd",
    "dfd......dfd",
    "dfddddddddfd",
    ".dffffffffd.",
    "dfddddddddfd",
    "dfd......dfd",
    "dfd......dfd",
    "dfd......dfd",
    "dfddddddddfd",
    ".dddddddddd.",
    "............",
};

const TPicture DigitEight = {
    "..gggggggg..",
    ".gBBBBBBBBg.",
    "gBggggggggBg",
    "gBg......gBg",
    "gBg......gBg",
    "gBg......gBg",
    "gBggggggggBg",
    ".gBBBBBBBBg.",
    "gBggggggggBg",
    "gBg......gBg",
    "gBg......gBg",
    "gBg......gBg",
    "gBggggggggBg",
    ".gBBBBBBBBg.",
    "..gggggggg..",
};

TEST(DigitPictures, UnlitFrameOnBlackMatchesThePixelTable)
{
    TBitmap bitmap(TDigitPictures::DigitWidth, TDigitPictures::DigitHeight);
    // The '.' in the table means black, so the bitmap is filled first; pixels that DrawUnlit
    // leaves alone then have a known colour.
    bitmap.Canvas().SetBrushColor(0x000000);
    bitmap.Canvas().FillRect(0, 0, TDigitPictures::DigitWidth, TDigitPictures::DigitHeight);
    TDigitPictures::DrawUnlit(bitmap.Canvas());
    EXPECT_EQ(Render(bitmap), UnlitFrame);
}

TEST(DigitPictures, EightMatchesThePixelTable)
{
    const TDigitPictures digits;
    EXPECT_EQ(Render(digits.Image(8)), DigitEight);
}

// Where each segment paints, as rows of the picture starting at FirstRow;
// '.' leaves the pixel as it was.
struct TSegmentShape {
    int FirstRow;
    TPicture Rows;
};

// The given row is the bright core, with a rim row on either side, so it must be at least 1.
// HorizontalAt(13) covers rows 12 to 14, the last of the picture.
TSegmentShape HorizontalAt(int row)
{
    return {row - 1, {"..gggggggg..", ".gBBBBBBBBg.", "..gggggggg.."}};
}

// Covers seven rows from topRow. The upper and lower segments start at 1 and 7, so they share row
// 7, where each sets just one rim pixel.
TSegmentShape VerticalFrom(int topRow, bool right)
{
    const std::string edge = right ? "..........g." : ".g..........";
    const std::string body = right ? ".........gBg" : "gBg.........";
    return {topRow, {edge, body, body, body, body, body, edge}};
}

enum Segment { Top, Middle, Bottom, UpperLeft, LowerLeft, UpperRight, LowerRight, SegmentCount };

// Indexed by Segment, so the entries must stay in the order of that enum.
const std::array<TSegmentShape, SegmentCount> SegmentShapes = {
    HorizontalAt(1),       HorizontalAt(7),      HorizontalAt(13),    VerticalFrom(1, false),
    VerticalFrom(7, false), VerticalFrom(1, true), VerticalFrom(7, true),
};

// The lit segments of every digit, as a seven-segment display shows them.
const std::array<std::vector<Segment>, 10> LitSegments = {{
    {Top, UpperLeft, UpperRight, LowerLeft, LowerRight, Bottom},
    {UpperRight, LowerRight},
    {Top, UpperRight, Middle, LowerLeft, Bottom},
    {Top, UpperRight, Middle, LowerRight, Bottom},
    {UpperLeft, UpperRight, Middle, LowerRight},
    {Top, UpperLeft, Middle, LowerRight, Bottom},
    {Top, UpperLeft, Middle, LowerLeft, LowerRight, Bottom},
    {Top, UpperRight, LowerRight},
    {Top, UpperLeft, UpperRight, Middle, LowerLeft, LowerRight, Bottom},
    {Top, UpperLeft, UpperRight, Middle, LowerRight, Bottom},
}};

// Overlays the lit segments on a copy of the unlit frame. For digit 1 only the two right segments
// paint, so row 3 goes from "dfd......dfd" to "dfd......gBg". Where segments overlap they write
// the same symbol, so their order in LitSegments does not matter.
TPicture ExpectedDigit(int digit)
{
    TPicture picture = UnlitFrame;
    for (Segment segment : LitSegments[static_cast<std::size_t>(digit)]) {
        const TSegmentShape &shape = SegmentShapes[segment];
        for (std::size_t r = 0; r < shape.Rows.size(); ++r) {
            for (std::size_t x = 0; x < shape.Rows[r].size(); ++x) {
                if (shape.Rows[r][x] != '.') {
                    picture[static_cast<std::size_t>(shape.FirstRow) + r][x] = shape.Rows[r][x];
                }
            }
        }
    }
    return picture;
}

TEST(DigitPictures, SegmentShapesOfTheEightAddUpToItsPixelTable)
{
    // Guards the segment shapes below against the one fully drawn digit.
    EXPECT_EQ(ExpectedDigit(8), DigitEight);
}

class EachDigit : public testing::TestWithParam<int> {};

TEST_P(EachDigit, ShowsItsLitSegmentsOverTheUnlitFrame)
{
    const TDigitPictures digits;
    EXPECT_EQ(Render(digits.Image(GetParam())), ExpectedDigit(GetParam()));
}

// The end of Range is exclusive, so this runs digits 0 to 9.
INSTANTIATE_TEST_SUITE_P(DigitPictures, EachDigit, testing::Range(0, 10));

// A number painted on a canvas filled with the colour Beneath: the whole canvas
// must show the given digits' pictures at X, X + 13, ... and Beneath elsewhere.
struct TNumberCase {
    int Value;
    const char *Digits; // what must appear, left to right; "" for nothing
    int X;
    int Y;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TNumberCase.
void PrintTo(const TNumberCase &c, std::ostream *os)
{
    *os << c.Value << " at (" << c.X << ", " << c.Y << ")";
}

class DrawNumber : public testing::TestWithParam<TNumberCase> {};

TEST_P(DrawNumber, PaintsEachDigitThirteenPixelsRightOfTheLastAndNothingElse)
{
    constexpr int Width = 140;
    constexpr int Height = 20;
    const TNumberCase &c = GetParam();
    const TDigitPictures digits;
    TBitmap target(Width, Height);
    target.Canvas().SetBrushColor(Beneath);
    target.Canvas().FillRect(0, 0, Width, Height);

    digits.DrawNumber(target.Canvas(), c.X, c.Y, c.Value);

    TPicture expected(Height, std::string(Width, '~'));
    const std::string shown = c.Digits;
    // An empty Digits skips the loop, so a negative value must leave the whole canvas at Beneath.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TPicture digit = Render(digits.Image(shown[i] - '0'));
        // Pictures are 12 pixels wide, so a step of 13 leaves one column of Beneath between
        // neighbours.
        const int left = c.X + static_cast<int>(i) * 13;
        for (int y = 0; y < TDigitPictures::DigitHeight; ++y) {
            for (int x = 0; x < TDigitPictures::DigitWidth; ++x) {
                // Clips the expectation to the canvas. For 58 at X 120 the second digit starts at
                // 133, so only its first 7 columns fit in 140.
                if (left + x >= 0 && left + x < Width && c.Y + y >= 0 && c.Y + y < Height) {
                    expected[static_cast<std::size_t>(c.Y + y)][static_cast<std::size_t>(left + x)] =
                        digit[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                }
            }
        }
    }
    EXPECT_EQ(Render(target), expected);
}

// The ten-digit values end at column 133 and fit the canvas, while 47 and 58 cross its edges. The
// lowest int is written as a subtraction because 2147483648 itself does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(DigitPictures, DrawNumber,
                         testing::Values(TNumberCase{0, "0", 3, 2},
                                         TNumberCase{9, "9", 3, 2},
                                         TNumberCase{10, "10", 3, 2},
                                         TNumberCase{100, "100", 3, 2},
                                         TNumberCase{305, "305", 0, 5},
                                         TNumberCase{2147483647, "2147483647", 5, 3},
                                         TNumberCase{1000000000, "1000000000", 5, 3},
                                         TNumberCase{-1, "", 3, 2},
                                         TNumberCase{-2147483647 - 1, "", 3, 2},
                                         TNumberCase{47, "47", -7, -4},
                                         TNumberCase{58, "58", 120, 10}));

} // namespace
