// The menu steppers (UMenuStepper): their arrows clicked and keyed, the board size pulling Speed and Level in, and their pictures with the value.

#include "menu_screen.h"

namespace {

// ---------------------------------------------------------------------------
// Steppers

struct TArrowCase {
    const char *Name;
    // BasicPage and Limited must make the stepper visible, or the click would do nothing: Next
    // needs unlimited mode, Skill and Figures need limited mode, and the size steppers need the
    // advanced page.
    bool BasicPage;
    bool Limited;
    // Set puts the starting value into the options and Field names the same value in the state
    // snapshot. The two must belong together, since the test sets through one and expects through
    // the other.
    void (TOption::*Set)(int);
    int TState::*Field;
    TRect Arrow;
    int From;
    // At the end of a range To equals From. Near the end the step is cut short and not refused:
    // 9950 plus 100 gives 9990, and 50 minus 100 gives 10.
    int To; // after one click inside the arrow
};

// Width 12 and Height 22 bound Speed to 0..8 and Level to 0..14.
const TArrowCase ArrowCases[] = {
    {"SpeedMinus", true, false, &TOption::SetSpeed, &TState::Speed, SpeedMinus, 5, 4},
    {"SpeedMinusAtLowest", true, false, &TOption::SetSpeed, &TState::Speed, SpeedMinus, 0, 0},
    {"SpeedPlus", true, true, &TOption::SetSpeed, &TState::Speed, SpeedPlus, 5, 6},
    {"SpeedPlusAtHighest", true, false, &TOption::SetSpeed, &TState::Speed, SpeedPlus, 8, 8},
    {"LevelMinus", true, true, &TOption::SetLevel, &TState::Level, LevelMinus, 5, 4},
    {"LevelMinusAtLowest", true, false, &TOption::SetLevel, &TState::Level, LevelMinus, 0, 0},
    {"LevelPlus", true, false, &TOption::SetLevel, &TState::Level, LevelPlus, 5, 6},
    {"LevelPlusAtHighest", true, true, &TOption::SetLevel, &TState::Level, LevelPlus, 14, 14},
    {"NextMinus", true, false, &TOption::SetNextCount, &TState::NextCount, NextMinus, 3, 2},
    {"NextMinusAtLowest", true, false, &TOption::SetNextCount, &TState::NextCount, NextMinus, 1, 1},
    {"NextPlus", true, false, &TOption::SetNextCount, &TState::NextCount, NextPlus, 2, 3},
    {"NextPlusAtHighest", true, false, &TOption::SetNextCount, &TState::NextCount, NextPlus, 4, 4},
    {"SkillMinus", true, true, &TOption::SetSkill, &TState::Skill, SkillMinus, 3, 2},
    {"SkillMinusAtLowest", true, true, &TOption::SetSkill, &TState::Skill, SkillMinus, 0, 0},
    {"SkillPlus", true, true, &TOption::SetSkill, &TState::Skill, SkillPlus, 3, 4},
    {"SkillPlusAtHighest", true, true, &TOption::SetSkill, &TState::Skill, SkillPlus, 7, 7},
    {"FiguresMinus10", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresMinus10, 500, 490},
    {"FiguresMinus10AtLowest", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresMinus10, 10, 10},
    {"FiguresPlus10", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresPlus10, 500, 510},
    {"FiguresPlus10NearHighest", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresPlus10, 9985, 9990},
    {"FiguresPlus10AtHighest", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresPlus10, 9990, 9990},
    {"FiguresMinus100", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresMinus100, 500, 400},
    {"FiguresMinus100NearLowest", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresMinus100, 50, 10},
    {"FiguresMinus100AtLowest", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresMinus100, 10, 10},
    {"FiguresPlus100", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresPlus100, 500, 600},
    {"FiguresPlus100NearHighest", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresPlus100, 9950, 9990},
    {"FiguresPlus100AtHighest", true, true, &TOption::SetFigureLimit, &TState::FigureLimit, FiguresPlus100, 9990, 9990},
    {"WidthMinus", false, false, &TOption::SetWidth, &TState::Width, WidthMinus, 10, 9},
    {"WidthMinusAtLowest", false, true, &TOption::SetWidth, &TState::Width, WidthMinus, 8, 8},
    {"WidthPlus", false, false, &TOption::SetWidth, &TState::Width, WidthPlus, 10, 11},
    {"WidthPlusAtHighest", false, false, &TOption::SetWidth, &TState::Width, WidthPlus, 12, 12},
    {"HeightMinus", false, true, &TOption::SetHeight, &TState::Height, HeightMinus, 15, 14},
    {"HeightMinusAtLowest", false, false, &TOption::SetHeight, &TState::Height, HeightMinus, 8, 8},
    {"HeightPlus", false, false, &TOption::SetHeight, &TState::Height, HeightPlus, 15, 16},
    {"HeightPlusAtHighest", false, false, &TOption::SetHeight, &TState::Height, HeightPlus, 22, 22},
};

// MenuClick supplies the screen and the parameter interface supplies the case, so both tests below
// run for every arrow in the table.
class StepperClick : public MenuClick, public ::testing::WithParamInterface<TArrowCase> {
protected:
    // The page and the case's starting value; answers the state before the click.
    TState Arrange()
    {
        const TArrowCase &c = GetParam();
        // Page and mode are set along with the value on each call, so a test can call this before
        // every click and start from the same place each time.
        screen.Common().BasicPage = c.BasicPage;
        screen.Options.SetLimited(c.Limited);
        (screen.Options.*c.Set)(c.From);
        return StateOf(screen);
    }
};

// The whole state is compared, so a click that also changed another option would fail. For the
// size arrows this means that the screen's starting Speed and Level must already fit the resulting
// board, because such a click pulls them into range as well.
TEST_P(StepperClick, InsideTheArrowStepsTheValueWithinItsRange)
{
    const TArrowCase &c = GetParam();
    for (const TPointXY &p : InnerCorners(c.Arrow)) {
        // Arranging again for each corner keeps the clicks from adding up: SpeedMinus takes 5 to 4
        // every time, where a second click without it would give 3.
        TState expected = Arrange();
        expected.*c.Field = c.To;
        screen.Box.ClickAt(p.X, p.Y);
        EXPECT_EQ(StateOf(screen), expected) << "click at (" << p.X << ", " << p.Y << ")";
    }
}

// The outline of an arrow counts as outside: a hit needs a point strictly within the rectangle.
TEST_P(StepperClick, OnTheArrowsEdgeChangesNothing)
{
    const TArrowCase &c = GetParam();
    for (const TPointXY &p : EdgePoints(c.Arrow)) {
        const TState expected = Arrange();
        screen.Box.ClickAt(p.X, p.Y);
        EXPECT_EQ(StateOf(screen), expected) << "click at (" << p.X << ", " << p.Y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Arrows, StepperClick, ::testing::ValuesIn(ArrowCases), CaseName);

// Every click on a size arrow pulls Speed and Level back into the ranges of the
// board's size, also when the size itself is already at its end.
struct TReclampCase {
    const char *Name;
    // The starting Speed and Level may be too high for Width and Height on purpose; that is what
    // the StillReclamps cases are about.
    int Width, Height, Speed, Level; // Speed and Level are set on a 12 by 22 board first
    TPointXY Click;
    int NewWidth, NewHeight, NewSpeed, NewLevel;
};

// In these cases the highest Speed is Width - 4 and the highest Level is Height - 8. So Width 8
// cuts Speed 8 to 4 though the width cannot shrink further, and going from Height 9 to 10 cuts
// Level 14 to 2 though the board grew.
const TReclampCase ReclampCases[] = {
    {"NarrowerBoardLowersSpeed", 12, 22, 8, 0, FirstInside(WidthMinus), 11, 22, 7, 0},
    {"WiderBoardKeepsSpeed", 10, 22, 6, 0, FirstInside(WidthPlus), 11, 22, 6, 0},
    {"NarrowestBoardStillReclamps", 8, 22, 8, 0, FirstInside(WidthMinus), 8, 22, 4, 0},
    {"LowerBoardLowersLevel", 12, 9, 0, 1, FirstInside(HeightMinus), 12, 8, 0, 0},
    {"LowerBoardKeepsLevelInRange", 12, 15, 0, 3, FirstInside(HeightMinus), 12, 14, 0, 3},
    {"LowestBoardStillReclamps", 12, 8, 0, 14, FirstInside(HeightMinus), 12, 8, 0, 0},
    {"HigherBoardKeepsLevel", 12, 9, 0, 1, FirstInside(HeightPlus), 12, 10, 0, 1},
    {"HigherBoardStillReclamps", 12, 9, 0, 14, FirstInside(HeightPlus), 12, 10, 0, 2},
    {"WiderBoardStillReclamps", 9, 22, 8, 0, FirstInside(WidthPlus), 10, 22, 6, 0},
};

// A fixture of its own is needed because the parameter type differs from that of StepperClick.
class BoardSizeClick : public MenuClick, public ::testing::WithParamInterface<TReclampCase> {};

TEST_P(BoardSizeClick, PullsSpeedAndLevelIntoTheNewRanges)
{
    const TReclampCase &c = GetParam();
    screen.Common().BasicPage = false;
    // Speed and Level go in before the size, because cases such as Speed 8 with Width 8 hold
    // values that fit only the larger board.
    screen.Options.SetSpeed(c.Speed);
    screen.Options.SetLevel(c.Level);
    // The size setters do not reclamp, so Speed or Level may now lie beyond
    // the range of the new size until the next click.
    screen.Options.SetWidth(c.Width);
    screen.Options.SetHeight(c.Height);
    // The snapshot is taken after all the setters and only four fields are replaced, so every
    // other option must come through the click unchanged.
    TState expected = StateOf(screen);
    expected.Width = c.NewWidth;
    expected.Height = c.NewHeight;
    expected.Speed = c.NewSpeed;
    expected.Level = c.NewLevel;

    screen.Box.ClickAt(c.Click.X, c.Click.Y);

    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Reclamp, BoardSizeClick, ::testing::ValuesIn(ReclampCases), CaseName);

// Next and Skill take turns in the same place, depending on the mode. The point (330, 268) lies in
// the Next minus arrow, which covers 326 to 340 across, and in the gap between the Skill arrows,
// which runs from 297 to 349.
TEST_F(MenuClick, HiddenNextCountArrowIgnoresClicksInLimitedMode)
{
    screen.Options.SetLimited(true);
    // Both values stand away from their ends, so a step in either direction by either stepper
    // would show in the state.
    screen.Options.SetNextCount(3);
    screen.Options.SetSkill(3);
    const TState expected = StateOf(screen);

    // Inside the next count stepper's minus arrow, between the skill arrows.
    screen.Box.ClickAt(330, 268);

    EXPECT_EQ(StateOf(screen), expected);
}

// ---------------------------------------------------------------------------
// Keys

// A key on the focused stepper does what a click on its arrow does: the same
// options after both, also where the new board size pulls Speed and Level in.
struct TKeyStepCase {
    const char *Name;
    const char *Item;
    bool BasicPage;
    bool Limited;
    // The second member, where given, is Shift: on Figures it turns the step of 10 into one of
    // 100.
    TKeyPress Key;
    // The arrow whose click must have the same effect as the key. No expected value is written
    // down, as the click supplies it.
    TRect Arrow;
};

// Left and Minus step down, Right and Plus step up.
const TKeyStepCase KeyStepCases[] = {
    {"SpeedLeft", "Speed", true, false, {TKey::Left}, SpeedMinus},
    {"SpeedMinus", "Speed", true, false, {TKey::Minus}, SpeedMinus},
    {"SpeedRight", "Speed", true, false, {TKey::Right}, SpeedPlus},
    {"SpeedPlus", "Speed", true, false, {TKey::Plus}, SpeedPlus},
    {"LevelLeft", "Level", true, true, {TKey::Left}, LevelMinus},
    {"LevelRight", "Level", true, true, {TKey::Right}, LevelPlus},
    {"NextLeft", "Next", true, false, {TKey::Left}, NextMinus},
    {"NextPlus", "Next", true, false, {TKey::Plus}, NextPlus},
    {"SkillMinus", "Skill", true, true, {TKey::Minus}, SkillMinus},
    {"SkillRight", "Skill", true, true, {TKey::Right}, SkillPlus},
    {"FiguresLeft", "Figures", true, true, {TKey::Left}, FiguresMinus10},
    {"FiguresPlus", "Figures", true, true, {TKey::Plus}, FiguresPlus10},
    {"FiguresShiftLeft", "Figures", true, true, {TKey::Left, true}, FiguresMinus100},
    {"FiguresShiftRight", "Figures", true, true, {TKey::Right, true}, FiguresPlus100},
    {"WidthLeft", "Width", false, false, {TKey::Left}, WidthMinus},
    {"WidthRight", "Width", false, true, {TKey::Right}, WidthPlus},
    {"HeightMinus", "Height", false, false, {TKey::Minus}, HeightMinus},
    {"HeightRight", "Height", false, false, {TKey::Right}, HeightPlus},
};

// The fixture holds no screen of its own, because one test needs two of them, arranged alike.
class StepperKey : public ::testing::TestWithParam<TKeyStepCase> {
protected:
    // Every value away from its ends; for the size steppers Speed and Level at
    // the top of the ranges of the 9 by 13 board, so that a smaller one pulls
    // them in.
    static void Arrange(TMenuScreen &screen, const TKeyStepCase &c)
    {
        TOption &o = screen.Options;
        // Item is a plain character pointer, so it is turned into a string to compare the text and
        // not the addresses.
        const bool size = std::string(c.Item) == "Width" || std::string(c.Item) == "Height";
        o.SetWidth(11);
        o.SetHeight(15);
        // Width 11 and Height 15 both allow values up to 7. One step down to Width 10 then lowers
        // Speed from 7 to 6, and Height 14 does the same to Level, so the key must reclamp just as
        // the click does.
        o.SetSpeed(size ? 7 : 5);
        o.SetLevel(size ? 7 : 5);
        o.SetNextCount(2);
        o.SetSkill(3);
        o.SetFigureLimit(500);
        o.SetLimited(c.Limited);
        screen.Common().BasicPage = c.BasicPage;
    }
};

TEST_P(StepperKey, OnTheFocusedOptionDoesWhatAClickOnItsArrowDoes)
{
    const TKeyStepCase &c = GetParam();
    TMenuScreen clicked;
    Arrange(clicked, c);
    const TState before = StateOf(clicked);
    // The middle of the arrow keeps well clear of its edge, which takes no clicks: for SpeedMinus
    // this is (159, 174).
    clicked.Box.ClickAt(c.Arrow.Left + c.Arrow.Width / 2, c.Arrow.Top + c.Arrow.Height / 2);
    // Without this check a click that missed and a key that did nothing would leave equal states,
    // and the comparison below would pass.
    ASSERT_NE(StateOf(clicked), before) << "the click changed nothing";

    TMenuScreen keyed;
    Arrange(keyed, c);
    // The focus is set directly, so the test does not depend on the Tab order. The item must come
    // from this same screen.
    keyed.Common().Focus = &keyed.Item(c.Item);
    keyed.Box.KeyAt(c.Key);
    EXPECT_EQ(StateOf(keyed), StateOf(clicked));
}

TEST_P(StepperKey, WithoutTheFocusChangesNothing)
{
    const TKeyStepCase &c = GetParam();
    // A new screen starts without a focus, and the test relies on that: it sends the same key as
    // above and leaves out only the focus.
    TMenuScreen keyed;
    Arrange(keyed, c);
    const TState before = StateOf(keyed);
    keyed.Box.KeyAt(c.Key);
    EXPECT_EQ(StateOf(keyed), before);
}

INSTANTIATE_TEST_SUITE_P(Steppers, StepperKey, ::testing::ValuesIn(KeyStepCases), CaseName);

// ---------------------------------------------------------------------------
// Painting

const TPaintCase StepperPaintCases[] = {
    {"Speed", "Speed", [](TOption &o) { o.SetSpeed(7); }, "media/menu_speed.bmp", {20, 150}, true, {180, 166}, 7,
     false, 0, 0, 0, 0, 0},
    {"Level", "Level", [](TOption &o) { o.SetLevel(12); }, "media/menu_level.bmp", {280, 150}, true, {440, 166}, 12,
     false, 0, 0, 0, 0, 0},
    {"Next", "Next", [](TOption &o) { o.SetNextCount(3); }, "media/menu_next.bmp", {150, 250}, true, {348, 263}, 3,
     false, 0, 0, 0, 0, 0},
    {"Skill", "Skill", [](TOption &o) { o.SetSkill(6); }, "media/menu_skill.bmp", {150, 250}, true, {311, 264}, 6,
     false, 0, 0, 0, 0, 0},
    {"Figures", "Figures", [](TOption &o) { o.SetFigureLimit(2340); }, "media/menu_figures.bmp", {280, 200}, true,
     {424, 213}, 2340, false, 0, 0, 0, 0, 0},
    {"WidthShowsPlayableColumns", "Width", [](TOption &o) { o.SetWidth(12); }, "media/menu_width.bmp", {280, 150},
     true, {441, 164}, 10, false, 0, 0, 0, 0, 0},
    {"HeightShowsPlayableRows", "Height", [](TOption &o) { o.SetHeight(17); }, "media/menu_height.bmp", {20, 150},
     true, {181, 164}, 15, false, 0, 0, 0, 0, 0},
};

using StepperPaint = ItemPaint;

// Each case sets one value and gives the picture, its place and the number to be drawn. For the
// size steppers that number is two less than the option: Width 12 shows 10 and Height 17 shows 15.
TEST_P(StepperPaint, DrawsItsPictureWithTheValueAtExactlyItsPixels) { ExpectPaintsAlone(screen, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Steppers, StepperPaint, ::testing::ValuesIn(StepperPaintCases), CaseName);

} // namespace
