/*
 * Paints on small bitmaps through a canvas and compares the outcome with pictures written as text,
 * one character per colour. The raster cases share one parameterised test, which prepares a fresh
 * white picture, lets the case paint and compares the whole result, while ellipses and polygons
 * are judged by their painted bounds and a few chosen pixels. The later tests cover resizing,
 * painting into a caller's image and loading BMP files, which they write to a temporary directory
 * or find under the relative path media. The tests therefore have to run from the directory that
 * holds media.
 */
#include "UCanvas.h"

#include "CaseName.h"
#include "PixelText.h"

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Colours read 0xRRGGBB: further down, 0x123456 is expected as the RGB32 word 0xFF123456. The five
// must stay distinct, since Symbol uses them as case labels and two equal labels do not compile.
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;
constexpr TColor Pen = 0xC00000;
constexpr TColor Brush = 0x0000C0;
constexpr TColor Mark = 0x00A000;

// One character per colour, so that a whole picture compares (and prints) as text.
char Symbol(TColor color)
{
    // An unlisted colour turns into '?', which no expected picture contains, so a blended edge or
    // swapped channels fail the comparison instead of passing for a neighbouring colour.
    switch (color) {
    case White: return '.';
    case Black: return 'k';
    case Pen: return 'P';
    case Brush: return 'B';
    case Mark: return 'M';
    default: return '?';
    }
}

// The inverse of Symbol. A new colour has to be added to both switches, or pictures built from
// text no longer render back to the same text.
TColor ColorOf(char symbol)
{
    switch (symbol) {
    case '.': return White;
    case 'k': return Black;
    case 'P': return Pen;
    case 'B': return Brush;
    case 'M': return Mark;
    // ADD_FAILURE records the failure and carries on, which a function that returns a value needs:
    // FAIL would return without one. White merely lets the painting finish.
    default: ADD_FAILURE() << "no colour for '" << symbol << "'"; return White;
    }
}

TPicture Render(const TBitmap &bitmap) { return TextOf(bitmap, Symbol); }

// A picture painted pixel by pixel from its text, for copies and file round trips.
std::unique_ptr<TBitmap> PictureFrom(const TPicture &rows)
{
    // The width comes from the first row alone, so there must be at least one row and no later row
    // may be shorter. A longer row would be cut off without a word.
    auto bitmap = std::make_unique<TBitmap>(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap->Height(); ++y) {
        for (int x = 0; x < bitmap->Width(); ++x) {
            bitmap->Canvas().SetPixel(x, y, ColorOf(rows[y][x]));
        }
    }
    return bitmap;
}

// An 8 by 6 white canvas with the pen and brush colours the cases refer to.
struct TRasterCase {
    // A bare pointer that owns nothing, so the text must outlive the case, as string literals do.
    const char *Name;
    std::function<void(TCanvas &)> Paint;
    TPicture Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TRasterCase. Without it a failing case would be printed as a dump of its bytes.
void PrintTo(const TRasterCase &rasterCase, std::ostream *os)
{
    *os << rasterCase.Name;
}

class RasterRules : public testing::TestWithParam<TRasterCase> {};

TEST_P(RasterRules, PaintsExactlyTheseEightBySixPixels)
{
    // Each case gets its own bitmap, so no pen position, brush style or pixel carries over from
    // one case to the next. Cases that want a clear brush must set it themselves.
    TBitmap bitmap(8, 6);
    TCanvas &canvas = bitmap.Canvas();
    canvas.SetPenColor(Pen);
    canvas.SetBrushColor(Brush);
    GetParam().Paint(canvas);
    EXPECT_EQ(Render(bitmap), GetParam().Expected);
}

// A 3 by 2 picture whose pixels are all different, white included, so that an
// offset, a flip or a transparent copy shows.
const TPicture Sample = {
    "PBM",
    "k.P",
};

// Right and bottom arguments lie one past the painted area: FillRect(1, 1, 4, 3) covers columns 1
// to 3 of rows 1 and 2, six pixels. Each expected picture must have six rows of eight characters,
// as the comparison takes in the whole bitmap.
INSTANTIATE_TEST_SUITE_P(
    Canvas, RasterRules,
    testing::Values(
        TRasterCase{"FillRectCoversLeftToRightMinusOneAndTopToBottomMinusOne",
                    [](TCanvas &c) { c.FillRect(1, 1, 4, 3); },
                    {"........",
                     ".BBB....",
                     ".BBB....",
                     "........",
                     "........",
                     "........"}},
        TRasterCase{"FillRectFillsEvenWithAClearBrush",
                    [](TCanvas &c) {
                        // The brush keeps its colour when it turns clear, and FillRect heeds only
                        // the colour, so columns 5 and 6 of rows 3 and 4 are still painted.
                        c.SetBrushStyle(TBrushStyle::Clear);
                        c.FillRect(5, 3, 7, 5);
                    },
                    {"........",
                     "........",
                     "........",
                     ".....BB.",
                     ".....BB.",
                     "........"}},
        TRasterCase{"FillRectIsClippedAtAllFourEdges",
                    [](TCanvas &c) {
                        // Clipping leaves columns 0 and 1 of rows 0 and 1 here, and columns 6 and
                        // 7 of rows 4 and 5 from the next call.
                        c.FillRect(-3, -2, 2, 2);
                        c.FillRect(6, 4, 100, 100);
                    },
                    {"BB......",
                     "BB......",
                     "........",
                     "........",
                     "......BB",
                     "......BB"}},
        TRasterCase{"FillRectOfNoWidthOrReversedCornersPaintsNothing",
                    [](TCanvas &c) {
                        c.FillRect(3, 1, 3, 5);
                        // Reversed corners are not swapped into order. If they were, this call
                        // would fill columns 2 to 5 of rows 1 to 4.
                        c.FillRect(6, 1, 2, 5);
                        c.FillRect(1, 4, 6, 2);
                    },
                    {"........",
                     "........",
                     "........",
                     "........",
                     "........",
                     "........"}},
        TRasterCase{"RectangleOutlinesWithPenAndFillsInsideWithBrush",
                    [](TCanvas &c) { c.Rectangle(1, 1, 7, 5); },
                    {"........",
                     ".PPPPPP.",
                     ".PBBBBP.",
                     ".PBBBBP.",
                     ".PPPPPP.",
                     "........"}},
        TRasterCase{"RectangleWithClearBrushKeepsTheInside",
                    [](TCanvas &c) {
                        // A coloured ground comes first, because on a white one an inside that was
                        // kept and an inside filled with white would look the same.
                        c.SetBrushColor(Mark);
                        c.FillRect(0, 0, 8, 6);
                        c.SetBrushColor(Brush);
                        // Has to follow SetBrushColor, which makes the brush solid again. With the
                        // two lines exchanged the rectangle would be filled with Brush.
                        c.SetBrushStyle(TBrushStyle::Clear);
                        c.Rectangle(1, 1, 7, 5);
                    },
                    {"MMMMMMMM",
                     "MPPPPPPM",
                     "MPMMMMPM",
                     "MPMMMMPM",
                     "MPPPPPPM",
                     "MMMMMMMM"}},
        TRasterCase{"SetBrushColorMakesAClearBrushSolidAgain",
                    [](TCanvas &c) {
                        c.SetBrushStyle(TBrushStyle::Clear);
                        c.SetBrushColor(Mark);
                        c.Rectangle(1, 1, 5, 5);
                    },
                    {"........",
                     ".PPPP...",
                     ".PMMP...",
                     ".PMMP...",
                     ".PPPP...",
                     "........"}},
        TRasterCase{"RectangleOneOrTwoPixelsWideIsAllPen",
                    [](TCanvas &c) {
                        // One pixel wide, so the left and right edges fall together in column 1.
                        // The next rectangle covers columns 4 and 5 of rows 2 and 3, which are all
                        // border and leave no inside to fill.
                        c.Rectangle(1, 1, 2, 5);
                        c.Rectangle(4, 2, 6, 4);
                    },
                    {"........",
                     ".P......",
                     ".P..PP..",
                     ".P..PP..",
                     ".P......",
                     "........"}},
        TRasterCase{"RectangleHangingOverTheTopLeftShowsOnlyItsFarEdges",
                    [](TCanvas &c) { c.Rectangle(-2, -2, 4, 3); },
                    {"BBBP....",
                     "BBBP....",
                     "PPPP....",
                     "........",
                     "........",
                     "........"}},
        TRasterCase{"OutlineUsesItsOwnColourAndLeavesInsideAndPenAlone",
                    [](TCanvas &c) {
                        c.Outline(0, 0, 5, 4, Mark);
                        // Drawn after Outline to show that the pen still has its own colour and
                        // was not left at Mark.
                        c.Line(6, 0, 6, 6);
                    },
                    {"MMMMM.P.",
                     "M...M.P.",
                     "M...M.P.",
                     "MMMMM.P.",
                     "......P.",
                     "......P."}},
        TRasterCase{"HorizontalLinesLeaveOutTheirEndPointInBothDirections",
                    [](TCanvas &c) {
                        c.Line(1, 1, 5, 1);
                        // The direction decides which end is missing: going left, columns 5 down
                        // to 2 are painted and (1, 3) is not, while the line above paints columns
                        // 1 to 4 and leaves out (5, 1).
                        c.Line(5, 3, 1, 3);
                    },
                    {"........",
                     ".PPPP...",
                     "........",
                     "..PPPP..",
                     "........",
                     "........"}},
        TRasterCase{"VerticalLinesLeaveOutTheirEndPointInBothDirections",
                    [](TCanvas &c) {
                        c.Line(1, 1, 1, 4);
                        c.Line(3, 4, 3, 1);
                    },
                    {"........",
                     ".P......",
                     ".P.P....",
                     ".P.P....",
                     "...P....",
                     "........"}},
        TRasterCase{"DiagonalLinesLeaveOutTheirEndPoint",
                    [](TCanvas &c) {
                        c.Line(0, 0, 4, 4);
                        // Runs up and to the left through (7, 5), (6, 4) and (5, 3), and stops
                        // short of (4, 2).
                        c.Line(7, 5, 4, 2);
                    },
                    {"P.......",
                     ".P......",
                     "..P.....",
                     "...P.P..",
                     "......P.",
                     ".......P"}},
        TRasterCase{"ShallowLineStepsAtTheNearestRow",
                    [](TCanvas &c) { c.Line(0, 0, 6, 2); },
                    {"PP......",
                     "..PPP...",
                     ".....P..",
                     "........",
                     "........",
                     "........"}},
        TRasterCase{"LineOfNoLengthPaintsNothing",
                    [](TCanvas &c) { c.Line(3, 3, 3, 3); },
                    {"........",
                     "........",
                     "........",
                     "........",
                     "........",
                     "........"}},
        TRasterCase{"LineToStartsAtThePenPositionAndMovesIt",
                    [](TCanvas &c) {
                        // Each stretch leaves out its end point and the next one paints it, so
                        // every corner has the colour of the line that starts there: (5, 1) is
                        // Mark, (5, 4) Black and (1, 4) Brush. The last line stops before (1, 1),
                        // which keeps the Pen of the first.
                        c.MoveTo(1, 1);
                        c.LineTo(5, 1);
                        c.SetPenColor(Mark);
                        c.LineTo(5, 4);
                        c.SetPenColor(Black);
                        c.LineTo(1, 4);
                        c.SetPenColor(Brush);
                        c.LineTo(1, 1);
                    },
                    {"........",
                     ".PPPPM..",
                     ".B...M..",
                     ".B...M..",
                     ".Bkkkk..",
                     "........"}},
        TRasterCase{"LinesAreClippedToThePicture",
                    [](TCanvas &c) {
                        c.Line(-3, 0, 3, 0);
                        c.Line(7, -5, 7, 50);
                        // Clipping must not shift the diagonal: its points are (-2, -1), (-1, 0),
                        // (0, 1), (1, 2) and (2, 3), so the first visible one is in row 1, not in
                        // the corner.
                        c.Line(-2, -1, 3, 4);
                        // Starts far outside and comes in from the right, so only columns 7 and 6
                        // show. Column 5 is the end point and stays white.
                        c.Line(20, 3, 5, 3);
                    },
                    {"PPP....P",
                     "P......P",
                     ".P.....P",
                     "..P...PP",
                     ".......P",
                     ".......P"}},
        TRasterCase{"LinesWhollyOutsidePaintNothing",
                    [](TCanvas &c) {
                        c.Line(-5, -1, 20, -1);
                        c.Line(-5, -5, 2, -1);
                        // Column 8 is the first one beyond the width, and row 6 in the next call
                        // the first beyond the height, so a limit that is off by one would show.
                        c.Line(8, 0, 8, 6);
                        c.Line(0, 6, 30, 40);
                    },
                    {"........",
                     "........",
                     "........",
                     "........",
                     "........",
                     "........"}},
        TRasterCase{"SetPixelInsideWritesAndOutsideIsIgnored",
                    [](TCanvas &c) {
                        c.SetPixel(0, 0, Mark);
                        c.SetPixel(7, 5, Pen);
                        c.SetPixel(8, 5, Pen);
                        c.SetPixel(-1, 0, Pen);
                        c.SetPixel(0, 6, Pen);
                    },
                    {"M.......",
                     "........",
                     "........",
                     "........",
                     "........",
                     ".......P"}},
        TRasterCase{"DrawCopiesTheWholePictureOpaqueAtItsTopLeftCorner",
                    [](TCanvas &c) {
                        // The ground is filled so that the white pixel of Sample can be seen to
                        // land at (3, 2). If white were treated as transparent, that spot would
                        // stay Brush.
                        c.FillRect(0, 0, 8, 6);
                        c.Draw(2, 1, *PictureFrom(Sample));
                    },
                    {"BBBBBBBB",
                     "BBPBMBBB",
                     "BBk.PBBB",
                     "BBBBBBBB",
                     "BBBBBBBB",
                     "BBBBBBBB"}},
        TRasterCase{"DrawIsClippedAtEveryEdge",
                    [](TCanvas &c) {
                        auto sample = PictureFrom(Sample);
                        // Only the lower right part of the sample shows, '.' and 'P' at the start
                        // of row 0. The other calls leave "PB" at the end of row 5, 'M' over 'P'
                        // in column 0, and 'k' at (7, 0).
                        c.Draw(-1, -1, *sample);
                        c.Draw(6, 5, *sample);
                        c.Draw(-2, 4, *sample);
                        c.Draw(7, -1, *sample);
                    },
                    {".P.....k",
                     "........",
                     "........",
                     "........",
                     "M.......",
                     "P.....PB"}},
        TRasterCase{"DrawWhollyOutsidePaintsNothing",
                    [](TCanvas &c) {
                        auto sample = PictureFrom(Sample);
                        c.Draw(8, 0, *sample);
                        c.Draw(0, 6, *sample);
                        // The sample is 3 by 2, so at x = -3 its last column falls on -1, and at y
                        // = -2 in the next call its last row does: the nearest positions that show
                        // nothing.
                        c.Draw(-3, 0, *sample);
                        c.Draw(0, -2, *sample);
                    },
                    {"........",
                     "........",
                     "........",
                     "........",
                     "........",
                     "........"}}),
    CaseName);

TEST(Draw, PictureOntoItselfCopiesThePixelsAsTheyWereBefore)
{
    // Copied row by row in place, the first row would spread all the way down.
    auto picture = PictureFrom({"P", "B", "M", "k"});
    // Source and target are the same pixels, one row apart. Rows 1 to 3 must receive the old rows
    // 0 to 2, row 0 is not written, and the old 'k' drops off the bottom.
    picture->Canvas().Draw(0, 1, *picture);
    EXPECT_EQ(Render(*picture), (TPicture{"P", "P", "B", "M"}));
}

// Polygons and ellipses follow Qt's rasterisation along their edges; what is
// checked is where the shape starts and ends, and which colour goes where.
struct TShapeBounds {
    int Left, Top, Right, Bottom; // of the painted pixels, as (l, t)-(r, b)
};

TShapeBounds PaintedBounds(const TBitmap &bitmap)
{
    // Starts inside out, so the first painted pixel sets all four sides. A picture left white
    // returns (width, height)-(0, 0), and pixels painted white are not noticed.
    TShapeBounds bounds{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.Pixel(x, y) != White) {
                // Right and bottom are kept one past the last pixel, as in the drawing calls: a
                // single pixel at (3, 2) gives (3, 2)-(4, 3).
                bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                          std::max(bounds.Bottom, y + 1)};
            }
        }
    }
    return bounds;
}

bool operator==(const TShapeBounds &a, const TShapeBounds &b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

void PrintTo(const TShapeBounds &b, std::ostream *os)
{
    *os << "(" << b.Left << ", " << b.Top << ")-(" << b.Right << ", " << b.Bottom << ")";
}

TEST(Ellipse, FillsWithBrushInsideItsAreaEdgedWithPen)
{
    TBitmap bitmap(16, 16);
    TCanvas &canvas = bitmap.Canvas();
    canvas.SetPenColor(Pen);
    canvas.SetBrushColor(Brush);
    canvas.Ellipse(3, 2, 13, 14);

    EXPECT_EQ(PaintedBounds(bitmap), (TShapeBounds{3, 2, 13, 14}));
    EXPECT_EQ(bitmap.Pixel(7, 7), Brush);
    // The extreme points of each side carry the pen.
    EXPECT_EQ(bitmap.Pixel(3, 7), Pen);
    // The area ends before column 13 and row 14, so its last column is 12 and its last row 13.
    EXPECT_EQ(bitmap.Pixel(12, 7), Pen);
    EXPECT_EQ(bitmap.Pixel(7, 2), Pen);
    EXPECT_EQ(bitmap.Pixel(7, 13), Pen);
    // Inscribed: the corners of its area stay untouched.
    EXPECT_EQ(bitmap.Pixel(3, 2), White);
    EXPECT_EQ(bitmap.Pixel(12, 13), White);
}

TEST(Ellipse, WithClearBrushOnlyTheEdgeIsPainted)
{
    TBitmap bitmap(16, 16);
    TCanvas &canvas = bitmap.Canvas();
    canvas.SetPenColor(Pen);
    canvas.SetBrushColor(Brush);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Ellipse(3, 2, 13, 14);

    EXPECT_EQ(PaintedBounds(bitmap), (TShapeBounds{3, 2, 13, 14}));
    // White here is the untouched background, since the brush colour was set to Brush before the
    // style was cleared.
    EXPECT_EQ(bitmap.Pixel(7, 7), White);
    EXPECT_EQ(bitmap.Pixel(3, 7), Pen);
}

TEST(Polygon, TriangleHasPenOnItsCornersAndBrushInside)
{
    TBitmap bitmap(24, 24);
    TCanvas &canvas = bitmap.Canvas();
    canvas.SetPenColor(Pen);
    canvas.SetBrushColor(Brush);
    canvas.Polygon({{2, 20}, {20, 20}, {20, 2}});

    // Polygon corners are pixels that get painted themselves, unlike the right and bottom of a
    // rectangle, so a corner at 20 puts the bound at 21.
    EXPECT_EQ(PaintedBounds(bitmap), (TShapeBounds{2, 2, 21, 21}));
    for (TPoint corner : {TPoint{2, 20}, TPoint{20, 20}, TPoint{20, 2}}) {
        EXPECT_EQ(bitmap.Pixel(corner.X, corner.Y), Pen) << corner.X << ", " << corner.Y;
    }
    // The hypotenuse runs where x + y is 22. This point adds up to 30 and lies inside, while (5,
    // 5) adds up to 10 and lies outside.
    EXPECT_EQ(bitmap.Pixel(15, 15), Brush);
    EXPECT_EQ(bitmap.Pixel(5, 5), White); // beyond the hypotenuse
}

TEST(Polygon, WithClearBrushKeepsTheInside)
{
    TBitmap bitmap(24, 24);
    TCanvas &canvas = bitmap.Canvas();
    canvas.SetPenColor(Pen);
    canvas.SetBrushColor(Brush);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Polygon({{2, 20}, {20, 20}, {20, 2}});

    EXPECT_EQ(bitmap.Pixel(20, 2), Pen);
    EXPECT_EQ(bitmap.Pixel(15, 15), White);
}

TEST(Polygon, CornersOutsideThePictureAreClipped)
{
    TBitmap bitmap(20, 20);
    TCanvas &canvas = bitmap.Canvas();
    canvas.SetPenColor(Black);
    canvas.SetBrushColor(Mark);
    // Two corners lie at 21, beyond the last pixel 19. The edges must still run towards them, so
    // the pen reaches (0, 19) and (19, 0), and (15, 15) stays beyond the slanting edge where x + y
    // is 21.
    canvas.Polygon({{0, 21}, {0, 0}, {21, 0}});

    EXPECT_EQ(bitmap.Pixel(0, 0), Black);
    EXPECT_EQ(bitmap.Pixel(0, 19), Black);
    EXPECT_EQ(bitmap.Pixel(19, 0), Black);
    EXPECT_EQ(bitmap.Pixel(5, 5), Mark);
    EXPECT_EQ(bitmap.Pixel(15, 15), White);
}

TEST(Bitmap, NewPictureIsWhiteAllOver)
{
    TBitmap bitmap(5, 3);
    EXPECT_EQ(Render(bitmap), (TPicture{".....", ".....", "....."}));
}

TEST(Bitmap, SetSizeKeepsWhatFitsAndWhitensTheRest)
{
    auto bitmap = PictureFrom({"PBM", "kPB"});
    bitmap->SetSize(4, 1);
    EXPECT_EQ(Render(*bitmap), (TPicture{"PBM."}));
    // Growing again must give white rows. The old second row "kPB" was dropped by the smaller size
    // and may not come back.
    bitmap->SetSize(4, 3);
    EXPECT_EQ(Render(*bitmap), (TPicture{"PBM.", "....", "...."}));
}

TEST(Bitmap, PixelOutsideThePictureAnswersNoColor)
{
    TBitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.Pixel(-1, 0), NoColor);
    EXPECT_EQ(bitmap.Pixel(3, 0), NoColor);
    EXPECT_EQ(bitmap.Pixel(0, 2), NoColor);
    // A default-made picture has no pixel even at (0, 0), so the answer is the same as for any
    // place outside.
    EXPECT_EQ(TBitmap().Pixel(0, 0), NoColor);
}

TEST(Canvas, WritesOpaquePixelsIntoTheCallersImage)
{
    QImage buffer(4, 2, QImage::Format_RGB32);
    buffer.fill(Qt::white);
    // The canvas has to paint into buffer itself and not into a copy, as the words below are read
    // straight from buffer with nothing handed back.
    TCanvas canvas(buffer);
    canvas.SetBrushColor(0x123456);
    canvas.FillRect(0, 0, 2, 2);
    canvas.SetPenColor(0xABCDEF);
    canvas.Line(2, 1, 4, 1);

    // Raw words: QImage::pixel would add the 0xFF alpha that RGB32 requires
    // whether or not it was written.
    const auto *row0 = reinterpret_cast<const std::uint32_t *>(buffer.constScanLine(0));
    const auto *row1 = reinterpret_cast<const std::uint32_t *>(buffer.constScanLine(1));
    EXPECT_EQ((std::vector<std::uint32_t>(row0, row0 + 4)),
              (std::vector<std::uint32_t>{0xFF123456u, 0xFF123456u, 0xFFFFFFFFu, 0xFFFFFFFFu}));
    EXPECT_EQ((std::vector<std::uint32_t>(row1, row1 + 4)),
              (std::vector<std::uint32_t>{0xFF123456u, 0xFF123456u, 0xFFABCDEFu, 0xFFABCDEFu}));
}

TEST(LoadFromFile, MissingFileRaisesPictureErrorNamingTheFile)
{
    const std::string path = "media/no-such-picture.bmp";
    TBitmap bitmap(2, 2);
    try {
        bitmap.LoadFromFile(path);
        // Reached only when the load returns normally. FAIL leaves the test at once, so the
        // handler below sees nothing but a real EPictureError.
        FAIL() << "no EPictureError";
    } catch (const EPictureError &error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    EXPECT_THROW(TBitmap::FromFile(path), EPictureError);
}

TEST(LoadFromFile, FileThatIsNoBmpRaisesPictureError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("picture.bmp").toStdString();
    QImage png(2, 2, QImage::Format_RGB32);
    png.fill(Qt::red);
    // The explicit "PNG" overrides the .bmp suffix. The file is a sound picture that Qt could read
    // as PNG, so the loader has to refuse it for its content and not for being damaged.
    ASSERT_TRUE(png.save(QString::fromStdString(path), "PNG"));

    try {
        TBitmap::FromFile(path);
        FAIL() << "no EPictureError";
    } catch (const EPictureError &error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

// A BMP in each of the layouts QImage writes reads back with the same pixels.
class BmpRoundTrip : public testing::TestWithParam<QImage::Format> {};

TEST_P(BmpRoundTrip, LoadsBackTheSamePixels)
{
    const TPicture pixels = {"PBMk", ".kPB", "MM.P"};
    // Five colours fit into an 8-bit palette, so the indexed layout loses nothing, and threshold
    // dithering does not spread colour errors to neighbouring pixels. The converted image stays
    // valid after the temporary bitmap is gone, because QImage shares its data by reference count.
    QImage written = PictureFrom(pixels)->Image().convertToFormat(GetParam(), Qt::ThresholdDither);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("round-trip.bmp");
    ASSERT_TRUE(written.save(path, "BMP"));

    auto loaded = TBitmap::FromFile(path.toStdString());
    // The loaded picture is RGB32 whatever layout the file had.
    EXPECT_EQ(loaded->Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(Render(*loaded), pixels);
}

INSTANTIATE_TEST_SUITE_P(Canvas, BmpRoundTrip,
                         testing::Values(QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Indexed8));

// The bytes of a BMP file with a 40-byte header whose pixels all differ;
// `change` edits them before they are written.
QByteArray BmpBytes(int width, int height, int bitsPerPixel, std::function<void(QByteArray &)> change = {})
{
    // A negative height marks rows stored from the top down. Sizes need the plain count, while the
    // header field keeps the sign.
    const int rows = std::abs(height);
    // BMP rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes, and (9 +
    // 3) / 4 * 4 gives 12. At 5 pixels, 15 bytes become 16.
    const int stride = (width * bitsPerPixel / 8 + 3) / 4 * 4;
    // The 54 bytes are the 14-byte file header and the 40-byte picture header. Zero filling gives
    // the row padding and each header field not set below its value.
    QByteArray bytes(54 + stride * rows, '\0');
    // Writes the lowest byte first, as BMP requires, whatever the byte order of the machine. A
    // height of -3 becomes 0xFFFFFFFD and is stored as FD FF FF FF.
    const auto put = [&bytes](int at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, bytes.size(), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, bitsPerPixel, 2);
    // Both resolution fields are set, so that comparing dots per metre later on tests a value
    // taken from the file and not two zeros.
    put(38, 2835, 4);
    put(42, 2835, 4);
    // The cast keeps the low eight bits, so large sums wrap round. Row padding is skipped and
    // stays zero, and at 32 bits the fourth byte of each pixel is filled as well.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < bitsPerPixel / 8; ++c)
                bytes[54 + y * stride + x * bitsPerPixel / 8 + c] = static_cast<char>(x * 37 + y * 11 + c * 90);
    // Runs last so that an edit has the final word, and nothing is recalculated after it: a
    // shortened file still states its old size. An empty function must not be called, as that
    // would throw.
    if (change)
        change(bytes);
    return bytes;
}

// The game reads its plain 24-bit pictures itself, for speed, and gives
// every other BMP to Qt's reader: either way a file gives exactly the pixels
// Qt's reader gives, or fails where it fails.
TEST(LoadFromFile, EveryBmpGivesThePixelsOfQtsReader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct TMade {
        const char *what;
        QByteArray bytes;
        // Qt's reader leaves the rows it found no bytes for as the memory
        // was: only whether it reads can be compared (and the sanitizers
        // watch that nothing is read past the file's end).
        bool pixelsCompare = true;
    };
    // For the rows cut short, 64 rows of 12 bytes make 768, and 12 * 56 + 5 = 677 are chopped off,
    // which leaves 91: seven whole rows and 7 bytes of the eighth.
    const std::vector<TMade> made = {
        {"rows padded, from the bottom", BmpBytes(3, 2, 24)},
        {"rows from the top", BmpBytes(5, -3, 24)},
        {"pixels after a gap", BmpBytes(2, 2, 24, [](QByteArray &b) {
             // The filler moves the pixels from byte 54 to 60, and the offset field at byte 10 is
             // changed to match. A reader that assumed 54 would take the 0x7f bytes for colours.
             b.insert(54, QByteArray(6, '\x7f'));
             b[10] = 60;
         })},
        {"rows cut short", BmpBytes(3, 64, 24, [](QByteArray &b) { b.chop(12 * 56 + 5); }), false},
        {"32 bits a pixel", BmpBytes(3, 2, 32)},
        {"compressed", BmpBytes(3, 2, 24, [](QByteArray &b) { b[30] = 1; })},
    };
    // Owns its text, unlike TMade, because the names of the media files come from temporary
    // strings.
    struct TFile {
        std::string what;
        QString path;
        bool pixelsCompare;
    };
    std::vector<TFile> files;
    for (const TMade &m : made) {
        // The number of files so far serves as the name, so each made file gets its own: 0.bmp,
        // 1.bmp and so on.
        const QString path = dir.filePath(QString::number(files.size()) + ".bmp");
        // Local to the loop body, so that it is closed, and its buffer written out, before the
        // file is loaded further down.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(m.bytes) == m.bytes.size());
        files.push_back({m.what, path, m.pixelsCompare});
    }
    for (QDirIterator each("media", {"*.bmp"}, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        files.push_back({path.toStdString(), path, true});
    }
    // The list already holds the made files, so only a larger count proves that the search found
    // something. Without this check a wrong working directory would quietly skip the media
    // pictures.
    ASSERT_GT(files.size(), made.size()) << "no pictures in media/";
    for (const TFile &f : files) {
        SCOPED_TRACE(f.what);
        QImage expected;
        // The format is named so that Qt's BMP reader is the one compared with, and the result is
        // kept because failing is a valid answer too.
        const bool qtReads = expected.load(f.path, "BMP");
        TBitmap bitmap;
        bool reads = true;
        try {
            bitmap.LoadFromFile(f.path.toStdString());
        } catch (const EPictureError &) {
            // Only EPictureError counts as a refusal. An exception of another type leaves the test
            // and fails it.
            reads = false;
        }
        // Both readers must agree on whether the file can be read. When both refuse it the file
        // has passed, and there are no pixels to compare.
        ASSERT_EQ(reads, qtReads);
        if (!reads || !f.pixelsCompare)
            continue;
        // Qt may return the file's own layout, and images of different formats never compare
        // equal, hence the conversion to RGB32. The comparison ignores resolution, which is why
        // the dots per metre are checked separately.
        EXPECT_EQ(bitmap.Image(), expected.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(bitmap.Image().dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(bitmap.Image().dotsPerMeterY(), expected.dotsPerMeterY());
    }
}

} // namespace
