// The next figure's preview, the strip of the known sequence and its arrow buttons.
#include "game_screen.h"
#include "GameParts.h"

namespace {

// ---------------------------------------------------------------------------
// Preview and strip

// What one place shows: the 4 by 4 cell pattern (rows joined by '/', 'X' a
// figure cell, '.' an empty cell), or "none" when the place is black.
std::string ReadPlace(const TBitmap &image, int left, int top, int cellSize, int frameSize)
{
    // These are the colours at the centre of a figure cell and of an empty cell. The shading rims
    // lie outside the sampled point, so the rims do not matter here.
    constexpr TColor FigureGreen = 0x008000;
    constexpr TColor EmptyGrey = 0x808080;
    std::string pattern;
    bool anyPainted = false;
    for (int l = 0; l < 4; ++l) {
        if (l > 0)
            pattern += '/';
        for (int k = 0; k < 4; ++k) {
            // The extra 1 steps over the white frame line, and half a cell more reaches the cell's
            // centre. With left 240 and cells of 16, the first column is read at x 249 and the
            // last at 297.
            const TColor color = image.Pixel(left + 1 + k * cellSize + cellSize / 2, top + 1 + l * cellSize + cellSize / 2);
            // Black gives '-' and an unexpected colour '?', so a half-painted place fails the
            // comparison with a pattern that shows which cell is wrong.
            pattern += color == FigureGreen ? 'X' : color == EmptyGrey ? '.' : color == Black ? '-' : '?';
            anyPainted = anyPainted || color != Black;
        }
    }
    // All four sides are walked at once. The frame size is four cells plus one line on either
    // side: 4 * 16 + 2 = 66 in the preview, 4 * 12 + 2 = 50 in the strip.
    bool framed = true;
    for (int i = 0; i < frameSize; ++i)
        framed = framed && image.Pixel(left + i, top) == White && image.Pixel(left + i, top + frameSize - 1) == White &&
                 image.Pixel(left, top + i) == White && image.Pixel(left + frameSize - 1, top + i) == White;
    // The corner is checked as well, because a frame around sixteen black cells is a drawn place
    // and must not pass for an absent one.
    if (!anyPainted && image.Pixel(left, top) == Black)
        return "none";
    return framed ? pattern : pattern + " unframed";
}

// Reads the four places row by row on a grid of 80 pixels; index 3, for example, starts at 240 +
// 80 = 320 across and 30 + 80 = 110 down.
std::vector<std::string> ReadPreview(const TBitmap &image)
{
    std::vector<std::string> places;
    for (int index = 0; index < 4; ++index)
        places.push_back(ReadPlace(image, 240 + 80 * (index % 2), 30 + 80 * (index / 2), 16, 66));
    return places;
}

// One box of the strip as read back from the pixels. The defaulted comparison lets whole strips be
// compared at once, and the output operator below makes a mismatch readable.
struct TStripBox {
    std::string Pattern;
    int Number;
    bool operator==(const TStripBox &) const = default;
};

std::ostream &operator<<(std::ostream &out, const TStripBox &box)
{
    return out << "{" << box.Pattern << " #" << box.Number << "}";
}

// Each box is a 50 pixel place with a framed number to its right. The boxes start at y 30, 84 and
// 138, and the result keeps that order from top to bottom.
std::vector<TStripBox> ReadStrip(const TBitmap &image, const TDigitPictures &digits)
{
    std::vector<TStripBox> boxes;
    for (int b = 0; b < 3; ++b) {
        const int top = 30 + 54 * b;
        std::string pattern = ReadPlace(image, 430, top, 12, 50);
        // The number's frame spans x 490 to 556 and, for the first box, y 42 to 59. The digits are
        // read from two pixels inside its top left corner.
        bool numberFramed = true;
        for (int x = 490; x < 557; ++x)
            numberFramed = numberFramed && image.Pixel(x, top + 12) == White && image.Pixel(x, top + 29) == White;
        for (int y = top + 12; y < top + 30; ++y)
            numberFramed = numberFramed && image.Pixel(490, y) == White && image.Pixel(556, y) == White;
        // A broken number frame is reported through the pattern, so it fails the same comparison
        // and needs no field of its own.
        if (!numberFramed)
            pattern += " number unframed";
        boxes.push_back({pattern, ReadNumber(image, digits, 492, top + 14)});
    }
    return boxes;
}

std::string Kind(int kind) { return KindPatterns[static_cast<std::size_t>(kind)]; }

// FiguresUsed and FutureOffset are set before painting. OffsetAfterPaint is separate because
// painting may itself move the offset: 4 figures used with offset 2 leave it at 4.
struct TLimitedCase : TNamedCase {
    int FiguresUsed;
    int FutureOffset;
    std::vector<std::string> Preview;
    std::vector<TStripBox> Strip;
    int OffsetAfterPaint;
};

// The cells' pictures pixel for pixel, which the places above read only at
// their centres: a black line along the top and left edges keeps neighbouring
// cells apart; a figure's cell is green inside light and dark rims (the
// preview's with one light rim more), an empty one plain grey.
TEST_F(GameScreen, PreviewAndStripCellsKeepTheirRimsPixelForPixel)
{
    const TPalette palette{{'k', Black}, {'g', 0x008000}, {'L', 0x00A000}, {'D', 0x009000}, {'e', 0x808080}};
    const auto text = [&palette](const std::unique_ptr<TBitmap> &cell) {
        return Capture(*cell, 0, 0, cell->Width(), cell->Height(), palette);
    };
    // Builds the expected empty cell for either size: one black row on top, then rows with a black
    // first pixel and grey for the rest.
    const auto emptyCell = [](int size) {
        TPicture rows(size, 'k' + std::string(size - 1, 'e'));
        rows[0] = std::string(size, 'k');
        return rows;
    };
    EXPECT_EQ(text(Next->CellPictures[TNextFigure::FigureCellPicture]), (TPicture{
        "kkkkkkkkkkkkkkkk",
        "kLLLLLLLLLLLLLLL",
        "kLLLLLLLLLLLLLLL",
        "kLLDDDDDDDDDDDLL",
        "kLLDgggggggggDLL",
        "kLLDgggggggggDLL",
        "kLLDgggggggggDLL",
        "kLLDgggggggggDLL",
        "kLLDgggggggggDLL",
        "kLLDgggggggggDLL",
        "kLLDgggggggggDLL",
        "kLLDgggggggggDLL",
        "kLLDgggggggggDLL",
        "kLLDDDDDDDDDDDLL",
        "kLLLLLLLLLLLLLLL",
        "kLLLLLLLLLLLLLLL",
    })) << "preview figure cell";
    EXPECT_EQ(text(Future->CellPictures[TNextFigure::FigureCellPicture]), (TPicture{
        "kkkkkkkkkkkk",
        "kLLLLLLLLLLL",
        "kLDDDDDDDDDL",
        "kLDgggggggDL",
        "kLDgggggggDL",
        "kLDgggggggDL",
        "kLDgggggggDL",
        "kLDgggggggDL",
        "kLDgggggggDL",
        "kLDgggggggDL",
        "kLDDDDDDDDDL",
        "kLLLLLLLLLLL",
    })) << "strip figure cell";
    EXPECT_EQ(text(Next->CellPictures[TNextFigure::EmptyCellPicture]), emptyCell(16)) << "preview empty cell";
    EXPECT_EQ(text(Future->CellPictures[TNextFigure::EmptyCellPicture]), emptyCell(12)) << "strip empty cell";
}

class LimitedPreview : public GameScreen, public ::testing::WithParamInterface<TLimitedCase> {};

// The counters are overwritten after the start and before painting, so no figures need to be
// played. Box b shows sequence index offset + b under the number offset + b + 1: offset 5 gives
// kinds 5, 6 and 0 numbered 6, 7 and 8. Past the tenth figure the pattern is that of kind 7, while
// the numbers run on.
TEST_P(LimitedPreview, ShowsTheNextFigureAndThreeOfTheSequenceWithTheirNumbers)
{
    const TLimitedCase &c = GetParam();
    Start();
    TGameParts::Counters(*Core()).FiguresUsed = c.FiguresUsed;
    Common().FutureOffset = c.FutureOffset;
    Box->Render();
    EXPECT_EQ(ReadPreview(Buffer()), c.Preview);
    EXPECT_EQ(ReadStrip(Buffer(), *Common().Digits), c.Strip);
    EXPECT_EQ(Common().FutureOffset, c.OffsetAfterPaint);
}

// The sequence is 0 1 2 3 4 5 6 0 1 2 (figures 1 to 10).
INSTANTIATE_TEST_SUITE_P(
    Previews, LimitedPreview,
    ::testing::Values(
        TLimitedCase{"FirstFigureFalling", 1, 0, {Kind(1), "none", "none", "none"},
                     {{Kind(1), 2}, {Kind(2), 3}, {Kind(3), 4}}, 1},
        TLimitedCase{"ScrolledAhead", 1, 5, {Kind(1), "none", "none", "none"},
                     {{Kind(5), 6}, {Kind(6), 7}, {Kind(0), 8}}, 5},
        TLimitedCase{"StripNeverStartsBeforeTheNextFigure", 4, 2, {Kind(4), "none", "none", "none"},
                     {{Kind(4), 5}, {Kind(5), 6}, {Kind(6), 7}}, 4},
        TLimitedCase{"NearTheEndEmptyBoxesKeepTheirNumbers", 8, 0, {Kind(1), "none", "none", "none"},
                     {{Kind(1), 9}, {Kind(2), 10}, {Kind(7), 11}}, 8},
        TLimitedCase{"LastFigureFalling", 10, 0, {Kind(7), "none", "none", "none"},
                     {{Kind(7), 11}, {Kind(7), 12}, {Kind(7), 13}}, 10}), CaseName);

// Regression: a saved game may count any number of figures used; from near 2^31
// the strip's numbering overflowed. Past the end of the sequence the strip
// stops at its end, as the arrows do.
TEST_F(GameScreen, StripOfAGameCountedBeyondItsSequenceStopsAtItsEnd)
{
    Start();
    // The largest 32-bit int, so adding even one to it would overflow. The offset has to be
    // limited to the sequence's 10 before the numbers 11 to 13 are formed.
    TGameParts::Counters(*Core()).FiguresUsed = 2147483647;
    Box->Render();
    EXPECT_EQ(ReadStrip(Buffer(), *Common().Digits),
              (std::vector<TStripBox>{{Kind(7), 11}, {Kind(7), 12}, {Kind(7), 13}}));
    EXPECT_EQ(Common().FutureOffset, 10);
}

struct TUnlimitedCase {
    int NextCount;
    std::vector<std::string> Preview;
};

TEST_F(GameScreen, UnlimitedPreviewShowsEveryCandidateAndNoStrip)
{
    const std::vector<TUnlimitedCase> cases{
        {1, {Kind(3), "none", "none", "none"}},
        {2, {Kind(3), Kind(5), "none", "none"}},
        {3, {Kind(3), Kind(5), Kind(0), "none"}},
        {4, {Kind(3), Kind(5), Kind(0), Kind(6)}},
    };
    Options.SetLimited(false);
    for (const TUnlimitedCase &c : cases) {
        Options.SetNextCount(c.NextCount);
        Start();
        auto supply = TSupplyParts::Unlimited(TGameParts::Supply(*Core()));
        // Kind 7 fills the slots beyond the count, so a preview that drew too many places would
        // show a framed pattern where "none" is expected.
        supply.Candidates = {7, 7, 7, 7};
        const std::array<int, 4> kinds{3, 5, 0, 6};
        std::copy_n(kinds.begin(), c.NextCount, supply.Candidates.begin());
        Box->Render();
        EXPECT_EQ(ReadPreview(Buffer()), c.Preview) << "next count " << c.NextCount;
        // No strip, no arrows: the right column stays black.
        EXPECT_EQ(Capture(Buffer(), 430, 10, 130, 200, {{'k', Black}}), TPicture(200, std::string(130, 'k')))
            << "next count " << c.NextCount;
    }
}

TEST_F(GameScreen, ArrowsScrollTheStripToTheEndOfTheSequenceAndBack)
{
    Options.SetFigureLimit(10);
    Start();
    // Painting first brings the offset up to 1, the next figure's index, which is why the first
    // press gives 2.
    Box->Render();
    std::vector<int> offsets;
    for (int press = 0; press < 11; ++press) {
        Box->ClickAt(455, 200);
        // Painting after each press matters, since the recorded offset includes whatever
        // correction the painting makes.
        Box->Render();
        offsets.push_back(Common().FutureOffset);
    }
    EXPECT_EQ(offsets, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
    EXPECT_EQ(ReadStrip(Buffer(), *Common().Digits),
              (std::vector<TStripBox>{{Kind(7), 11}, {Kind(7), 12}, {Kind(7), 13}}));

    offsets.clear();
    for (int press = 0; press < 11; ++press) {
        Box->ClickAt(455, 20);
        Box->Render();
        offsets.push_back(Common().FutureOffset);
    }
    // The strip pulls the offset back to the next figure after every press.
    EXPECT_EQ(offsets, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1}));
    EXPECT_EQ(Core()->Counters().FiguresUsed, 1) << "scrolling plays no turn";
}

TEST_F(GameScreen, ArrowButtonsHitOnlyInsideTheirEdges)
{
    GameLayout::TBox down = GameLayout::StripUpArrow;
    down.Top += GameLayout::StripArrowSpacing;
    struct TCase {
        int X;
        int Y;
        int Change;
    };
    // Each edge point of both buttons becomes a click that must change the offset by the button's
    // step when inside and by nothing when outside.
    std::vector<TCase> cases{{455, 100, 0}}; // between the buttons
    for (const auto &[box, step] : {std::pair{GameLayout::StripUpArrow, -1}, std::pair{down, 1}})
        for (const TEdgePoint &p : EdgePoints(box))
            cases.push_back({p.X, p.Y, p.Inside ? step : 0});
    Start();
    for (const TCase &c : cases) {
        // Starting from 5 for each click leaves room for a step either way and keeps one case from
        // affecting the next. Nothing is painted in between, so the click's own change is seen.
        Common().FutureOffset = 5;
        Box->ClickAt(c.X, c.Y);
        EXPECT_EQ(Common().FutureOffset, 5 + c.Change) << "click at " << c.X << ", " << c.Y;
    }
}

TEST_F(GameScreen, PageKeysScrollTheStripAsItsArrowsDo)
{
    Start();
    for (const auto &[key, point] : {std::pair{TKey::PageUp, 20}, std::pair{TKey::PageDown, 200}}) {
        // Both ends and the middle are tried. The arrow's click supplies the expected value, and
        // the offset is then put back so that the key starts from the same place.
        for (const int offset : {0, 5, 10}) {
            Common().FutureOffset = offset;
            Box->ClickAt(455, point);
            const int clicked = Common().FutureOffset;
            Common().FutureOffset = offset;
            Box->KeyAt({key});
            EXPECT_EQ(Common().FutureOffset, clicked) << "from " << offset;
        }
    }
    EXPECT_EQ(Core()->Counters().FiguresUsed, 1) << "paging plays no turn";
}

} // namespace
