// The menu layout (UMenuLayout): every picture against the click rectangles its entries give.

#include "menu_screen.h"

namespace {

// ---------------------------------------------------------------------------
// Pictures and click rectangles

struct TPictureRects {
    const char *Picture;
    // Top left corner of the picture on the screen. The rectangles below use the same screen
    // coordinates and are not relative to this corner.
    TPointXY At;
    std::vector<TRect> Rects;
};

TPictureRects Stepper(const TStepperLayout &l, std::vector<TRect> arrows)
{
    return {l.Picture, {l.Left, l.Top}, std::move(arrows)};
}

// Both boxes are worked out from the same layout entry that places the picture, so a switch moved
// in the table is checked at its new place.
TPictureRects Switch(const TSwitchLayout &l) { return {l.Picture, {l.Left, l.Top}, {TrueBox(l), FalseBox(l)}}; }

// The first three pictures have no click rectangles, so for them only loading and a size above
// zero are checked.
const TPictureRects PictureRects[] = {
    {"media/title.bmp", {100, 20}, {}},
    {"media/score.bmp", {10, 80}, {}},
    {"media/lines.bmp", {10, 110}, {}},
    {"media/basic.bmp", {0, 300}, {BasicTab}},
    {"media/advanced.bmp", {356, 300}, {AdvancedTab}},
    {"media/start.bmp", {200, 325}, {StartButton}},
    Stepper(MenuLayout::Speed, {SpeedMinus, SpeedPlus}),
    Stepper(MenuLayout::Level, {LevelMinus, LevelPlus}),
    Stepper(MenuLayout::Next, {NextMinus, NextPlus}),
    Stepper(MenuLayout::Skill, {SkillMinus, SkillPlus}),
    Stepper(MenuLayout::Figures, {FiguresMinus10, FiguresPlus10, FiguresMinus100, FiguresPlus100}),
    Stepper(MenuLayout::Width, {WidthMinus, WidthPlus}),
    Stepper(MenuLayout::Height, {HeightMinus, HeightPlus}),
    {"media/menu_limit.bmp", {240, 100}, {LimitedBox, UnlimitedBox}},
    Switch(MenuLayout::Rotate),
    Switch(MenuLayout::LevelChange),
    Switch(MenuLayout::Invisible),
};

TEST(MenuPictures, EveryPictureLoadsAndHoldsItsClickRectangles)
{
    for (const TPictureRects &p : PictureRects) {
        std::unique_ptr<TBitmap> picture;
        // This has to be an ASSERT because the lines below dereference the pointer. A picture that
        // fails to load ends the test, and those after it are not tried.
        ASSERT_NO_THROW(picture = TBitmap::FromFile(p.Picture)) << p.Picture;
        EXPECT_GT(picture->Width(), 0) << p.Picture;
        EXPECT_GT(picture->Height(), 0) << p.Picture;
        // Both limits lie one past the last pixel, just as Left + Width does, so a rectangle may
        // end flush with its picture. For a picture at (20, 150), the rectangle (151, 166, 17, 17)
        // ends at 168 and 183, so the picture must be at least 148 wide and 33 high.
        const int right = p.At.X + picture->Width();
        const int bottom = p.At.Y + picture->Height();
        for (const TRect &r : p.Rects) {
            EXPECT_TRUE(p.At.X <= r.Left && r.Left + r.Width <= right && p.At.Y <= r.Top && r.Top + r.Height <= bottom)
                << p.Picture << " at (" << p.At.X << ", " << p.At.Y << ") is " << picture->Width() << " by "
                << picture->Height() << " and misses the rectangle (" << r.Left << ", " << r.Top << ", " << r.Width
                << ", " << r.Height << ")";
        }
    }
}

// The clicks read their rectangles from MenuLayout; these are where the arrows
// and boxes stand in the pictures, written out so that a slip in the table
// fails here and not only under a real mouse.
TEST(MenuPictures, LayoutPutsEveryClickRectangleWhereItsPictureDrawsIt)
{
    // Each pair holds the rectangle from the layout first and the expected numbers second. The
    // tabs, the start button and the limit boxes are not listed, so only the containment test
    // above covers them here.
    const std::vector<std::pair<TRect, TRect>> rects{
        {SpeedMinus, {151, 166, 17, 17}},      {SpeedPlus, {219, 166, 17, 17}},
        {LevelMinus, {411, 166, 15, 15}},      {LevelPlus, {479, 166, 15, 15}},
        {NextMinus, {326, 263, 15, 15}},       {NextPlus, {366, 263, 15, 15}},
        {SkillMinus, {282, 263, 15, 15}},      {SkillPlus, {350, 263, 15, 15}},
        {FiguresMinus10, {379, 204, 15, 15}},  {FiguresPlus10, {478, 204, 15, 15}},
        {FiguresMinus100, {379, 221, 15, 15}}, {FiguresPlus100, {478, 221, 15, 15}},
        {WidthMinus, {412, 163, 15, 15}},      {WidthPlus, {480, 163, 15, 15}},
        {HeightMinus, {152, 163, 15, 15}},     {HeightPlus, {220, 163, 15, 15}},
        {RotateLeftBox, {166, 209, 25, 25}},   {RotateRightBox, {203, 209, 25, 25}},
        {LevelChangeOnBox, {296, 259, 25, 25}}, {LevelChangeOffBox, {333, 259, 25, 25}},
        {InvisibleOnBox, {296, 209, 25, 25}},  {InvisibleOffBox, {333, 209, 25, 25}},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every rectangle that has
    // moved.
    for (const auto &[actual, expected] : rects)
        EXPECT_TRUE(actual.Left == expected.Left && actual.Top == expected.Top && actual.Width == expected.Width &&
                    actual.Height == expected.Height)
            << "(" << actual.Left << ", " << actual.Top << ", " << actual.Width << ", " << actual.Height
            << ") instead of (" << expected.Left << ", " << expected.Top << ", " << expected.Width << ", "
            << expected.Height << ")";
}

TEST(MenuPictures, EveryItemBuildsFromTheMediaFolder)
{
    // The screen lives only within this statement: the test asks whether it can be built and does
    // no painting or clicking of its own.
    EXPECT_NO_THROW(TMenuScreen screen);
}


} // namespace
