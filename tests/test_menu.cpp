/*
 * Checks how the game's menu reacts to clicks and keys and how it paints itself. A screen object
 * holds the options, the draw box and a name for each item; a test sets options and page, sends a
 * click or key to the box, and compares a snapshot of the state with the expected one. The
 * snapshot must follow the arranging, so that the difference is the event's alone. Paint tests
 * compare one item, drawn on a blank bitmap, with a buffer built by hand. The last tests tie click
 * rectangles to the picture files, whose paths are relative to the working directory.
 */
#include "URecordPanel.h"
#include "UMenuTitle.h"
#include "UMenuLayout.h"
#include "UMenuStepper.h"
#include "UMenuSwitch.h"
#include "UPictureButton.h"

#include "UCore.h"
#include "UDrawBox.h"
#include "UOption.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The menu screen under test

// A screen holding the sixteen menu items in the order the game's screen keeps
// them. The game items between them are left out: none of them takes part
// while the menu is up.
class TMenuScreen {
public:
    // Options and Named are declared before Box, and members are built in that order, so both
    // exist when the Box constructor receives the callback that fills Named.
    TMenuScreen() : Box(Options, [this](TItemList &list) { Fill(list); }) {}

    TDrawCommon &Common() { return *Box.Common; }

    // The item called name: a class name such as "TMenuTitle", or the name of a
    // stepper's, switch's or button's entry in MenuLayout, such as "Speed".
    TDrawSimple &Item(const std::string &name)
    {
        for (auto &[itemName, item] : Named)
            if (itemName == name)
                return *item;
        // A misspelt name in a case table ends in an exception, which googletest reports as a
        // failure of that case, instead of a null item.
        throw std::logic_error("no item " + name);
    }

    TOption Options;
    // In list order.
    std::vector<std::pair<std::string, TDrawSimple *>> Named;
    TDrawBox Box;

private:
    // Named keeps a bare pointer to what AppendItem returns and does not delete it; the item must
    // live as long as the screen for later lookups to hold.
    template <typename T, typename... TArgs> void Add(TItemList &list, const char *name, const TArgs &...args)
    {
        Named.emplace_back(name, AppendItem<T>(list, args...));
    }

    // The order matters: MenuPage compares lists in this order, and the names are those the case
    // tables use. TMenuTitle and TRecordPanel get no layout entry.
    void Fill(TItemList &list)
    {
        Add<TPictureButton>(list, "StartButton", MenuLayout::StartButton);
        Add<TPictureButton>(list, "AdvancedTab", MenuLayout::AdvancedTab);
        Add<TPictureButton>(list, "BasicTab", MenuLayout::BasicTab);
        Add<TMenuTitle>(list, "TMenuTitle");
        Add<TMenuStepper>(list, "Figures", MenuLayout::Figures);
        Add<TMenuStepper>(list, "Height", MenuLayout::Height);
        Add<TMenuSwitch>(list, "Invisible", MenuLayout::Invisible);
        Add<TMenuStepper>(list, "Level", MenuLayout::Level);
        Add<TMenuStepper>(list, "Speed", MenuLayout::Speed);
        Add<TMenuStepper>(list, "Width", MenuLayout::Width);
        Add<TMenuStepper>(list, "Skill", MenuLayout::Skill);
        Add<TMenuStepper>(list, "Next", MenuLayout::Next);
        Add<TMenuSwitch>(list, "LevelChange", MenuLayout::LevelChange);
        Add<TMenuSwitch>(list, "Rotate", MenuLayout::Rotate);
        Add<TMenuSwitch>(list, "GameMode", MenuLayout::GameMode);
        Add<TRecordPanel>(list, "TRecordPanel");
    }
};

// Everything a menu click may change: the options the menu edits and the
// screen state.
struct TState {
    int Speed;
    int Level;
    int NextCount;
    int Skill;
    int FigureLimit;
    int Width;
    int Height;
    bool Limited;
    bool RotateLeft;
    bool LevelChange;
    bool Invisible;
    bool InMenu;
    bool InGame;
    bool BasicPage;
    bool HasEngine;

    // The defaulted comparison takes in every member, so a click that also disturbs another option
    // fails. A new member joins the comparison by itself but must be added to StateOf and PrintTo.
    bool operator==(const TState &) const = default;
};

void PrintTo(const TState &s, std::ostream *os)
{
    *os << "{Speed " << s.Speed << ", Level " << s.Level << ", NextCount " << s.NextCount << ", Skill " << s.Skill
        << ", FigureLimit " << s.FigureLimit << ", Width " << s.Width << ", Height " << s.Height << ", Limited "
        << s.Limited << ", RotateLeft " << s.RotateLeft << ", LevelChange " << s.LevelChange << ", Invisible "
        << s.Invisible << ", InMenu " << s.InMenu << ", InGame " << s.InGame << ", BasicPage " << s.BasicPage
        << ", HasEngine " << s.HasEngine << "}";
}

TState StateOf(TMenuScreen &screen)
{
    // The result is filled by position. Several neighbours share a type, so two swapped entries
    // would still compile; the order must follow the members of TState.
    const TOption &o = screen.Options;
    const TDrawCommon &c = screen.Common();
    return {o.Speed(),      o.Level(),      o.NextCount(),   o.Skill(),     o.FigureLimit(),
            o.Width(),      o.Height(),     o.Limited(),     o.RotateLeft(), o.LevelChange(),
            o.Invisible(),  c.InMenu,       c.InGame,        c.BasicPage,   screen.Box.Common->Core() != nullptr};
}

// A menu whose Speed and Level sit at 0, so that changing the board's size
// leaves them alone unless a case says otherwise.
class MenuClick : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This runs before the test body, where the cases are arranged, so a case that needs
        // another Speed or Level simply overrides these.
        screen.Options.SetSpeed(0);
        screen.Options.SetLevel(0);
    }

    TMenuScreen screen;
};

// ---------------------------------------------------------------------------
// Click rectangles in the back buffer: left, top, width, height. A click hits
// only the points strictly inside.

struct TRect {
    // For the rectangle 151, 166, 17, 17 the hits are x 152 to 167 and y 167 to 182: both the left
    // edge and left plus width miss.
    int Left;
    int Top;
    int Width;
    int Height;
};

// The arrows of a stepper in the given row of its layout.
constexpr TRect MinusArrow(const TStepperLayout &l, int row = 0)
{
    // Adds the picture's place to the offsets inside it. The row affects the top alone, so the two
    // rows of Figures share their left edges; row must be one that the layout has.
    return {l.Left + l.MinusLeft, l.Top + l.Rows[row].Top, l.ArrowSize, l.ArrowSize};
}
constexpr TRect PlusArrow(const TStepperLayout &l, int row = 0)
{
    return {l.Left + l.PlusLeft, l.Top + l.Rows[row].Top, l.ArrowSize, l.ArrowSize};
}

// The box of a yes/no switch that sets its option (the left one), and the one
// that clears it.
constexpr TRect TrueBox(const TSwitchLayout &l)
{
    // On the yes/no switches the left box sets the option. The mode switch is the other way round,
    // so its two boxes are written out below instead of going through here.
    const TItemBox &b = l.Boxes.Left.Click;
    return {l.Left + b.Left, l.Top + b.Top, b.Width, b.Height};
}
constexpr TRect FalseBox(const TSwitchLayout &l)
{
    const TItemBox &b = l.Boxes.Right.Click;
    return {l.Left + b.Left, l.Top + b.Top, b.Width, b.Height};
}

constexpr TRect SpeedMinus = MinusArrow(MenuLayout::Speed);
constexpr TRect SpeedPlus = PlusArrow(MenuLayout::Speed);
constexpr TRect LevelMinus = MinusArrow(MenuLayout::Level);
constexpr TRect LevelPlus = PlusArrow(MenuLayout::Level);
constexpr TRect NextMinus = MinusArrow(MenuLayout::Next);
constexpr TRect NextPlus = PlusArrow(MenuLayout::Next);
constexpr TRect SkillMinus = MinusArrow(MenuLayout::Skill);
constexpr TRect SkillPlus = PlusArrow(MenuLayout::Skill);
// Row 0 of Figures steps by 10 and row 1 by 100, as the arrow cases expect.
constexpr TRect FiguresMinus10 = MinusArrow(MenuLayout::Figures, 0);
constexpr TRect FiguresPlus10 = PlusArrow(MenuLayout::Figures, 0);
constexpr TRect FiguresMinus100 = MinusArrow(MenuLayout::Figures, 1);
constexpr TRect FiguresPlus100 = PlusArrow(MenuLayout::Figures, 1);
constexpr TRect WidthMinus = MinusArrow(MenuLayout::Width);
constexpr TRect WidthPlus = PlusArrow(MenuLayout::Width);
constexpr TRect HeightMinus = MinusArrow(MenuLayout::Height);
constexpr TRect HeightPlus = PlusArrow(MenuLayout::Height);
// The limited box is the right one: the picture stands at (240, 100) and the box 264 pixels into
// it, giving 504; the unlimited one is at 240 + 210 = 450.
constexpr TRect LimitedBox{504, 100, 37, 27};
constexpr TRect UnlimitedBox{450, 100, 48, 27};
constexpr TRect RotateLeftBox = TrueBox(MenuLayout::Rotate);
constexpr TRect RotateRightBox = FalseBox(MenuLayout::Rotate);
constexpr TRect LevelChangeOnBox = TrueBox(MenuLayout::LevelChange);
constexpr TRect LevelChangeOffBox = FalseBox(MenuLayout::LevelChange);
constexpr TRect InvisibleOnBox = TrueBox(MenuLayout::Invisible);
constexpr TRect InvisibleOffBox = FalseBox(MenuLayout::Invisible);
// Written as plain numbers, so a change of the button layout shows up as failing edge cases
// instead of moving the expectations with it.
constexpr TRect StartButton{200, 325, 150, 80};
constexpr TRect BasicTab{0, 300, 195, 45};
constexpr TRect AdvancedTab{356, 300, 215, 45};

struct TPointXY {
    int X;
    int Y;
};

constexpr TPointXY FirstInside(const TRect &r) { return {r.Left + 1, r.Top + 1}; }

// The first and the last point inside.
std::vector<TPointXY> InnerCorners(const TRect &r)
{
    // For 151, 166, 17, 17 these are (152, 167) and (167, 182). Together with the edge points they
    // pin the hit test to the exact pixel.
    return {{r.Left + 1, r.Top + 1}, {r.Left + r.Width - 1, r.Top + r.Height - 1}};
}

// One point on each edge, and the top-left corner.
std::vector<TPointXY> EdgePoints(const TRect &r)
{
    const int midX = r.Left + r.Width / 2;
    const int midY = r.Top + r.Height / 2;
    // For 151, 166, 17, 17: (151, 174), (168, 174), (159, 166), (159, 183) and (151, 166). Left
    // plus width counts as an edge here, although a picture of that size has no pixel there.
    return {{r.Left, midY}, {r.Left + r.Width, midY}, {midX, r.Top}, {midX, r.Top + r.Height}, {r.Left, r.Top}};
}

// ---------------------------------------------------------------------------
// Steppers

struct TArrowCase {
    const char *Name;
    bool BasicPage;
    bool Limited;
    // Set and Field must name the same option: one puts in the start value, the other tells which
    // member of the expected state changes.
    void (TOption::*Set)(int);
    int TState::*Field;
    TRect Arrow;
    // A step is cut at the end of the range, not refused: ten more than 9985 gives 9990, and a
    // hundred less than 50 gives 10.
    int From;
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

class StepperClick : public MenuClick, public ::testing::WithParamInterface<TArrowCase> {
protected:
    // The page and the case's starting value; answers the state before the click.
    TState Arrange()
    {
        const TArrowCase &c = GetParam();
        // The page and the mode decide which steppers take clicks: Figures and Skill need the
        // limited mode, Next the unlimited one, Width and Height the advanced page.
        screen.Common().BasicPage = c.BasicPage;
        screen.Options.SetLimited(c.Limited);
        (screen.Options.*c.Set)(c.From);
        // Taken last, so the start values are part of the snapshot and only the click can cause a
        // difference.
        return StateOf(screen);
    }
};

TEST_P(StepperClick, InsideTheArrowStepsTheValueWithinItsRange)
{
    const TArrowCase &c = GetParam();
    for (const TPointXY &p : InnerCorners(c.Arrow)) {
        // The previous round's click may have changed the value, so the case is arranged again for
        // each point.
        TState expected = Arrange();
        // One member changes; the others are compared as they were, which shows that no other item
        // took the same click.
        expected.*c.Field = c.To;
        screen.Box.ClickAt(p.X, p.Y);
        EXPECT_EQ(StateOf(screen), expected) << "click at (" << p.X << ", " << p.Y << ")";
    }
}

TEST_P(StepperClick, OnTheArrowsEdgeChangesNothing)
{
    const TArrowCase &c = GetParam();
    for (const TPointXY &p : EdgePoints(c.Arrow)) {
        const TState expected = Arrange();
        screen.Box.ClickAt(p.X, p.Y);
        EXPECT_EQ(StateOf(screen), expected) << "click at (" << p.X << ", " << p.Y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Arrows, StepperClick, ::testing::ValuesIn(ArrowCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// Every click on a size arrow pulls Speed and Level back into the ranges of the
// board's size, also when the size itself is already at its end.
struct TReclampCase {
    const char *Name;
    int Width, Height, Speed, Level; // Speed and Level are set on a 12 by 22 board first
    TPointXY Click;
    int NewWidth, NewHeight, NewSpeed, NewLevel;
};

// The new values fit a highest Speed of width - 4 and a highest Level of height - 8. A board
// narrowed from 12 to 11 lowers Speed 8 to 7; one raised from 9 to 10 with Level 14 lowers it to
// 2.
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

class BoardSizeClick : public MenuClick, public ::testing::WithParamInterface<TReclampCase> {};

TEST_P(BoardSizeClick, PullsSpeedAndLevelIntoTheNewRanges)
{
    const TReclampCase &c = GetParam();
    screen.Common().BasicPage = false;
    // Speed and Level must be set before the size. On the 12 by 22 board 8 and 14 are in range;
    // set after shrinking, the case would depend on what the setters do with values beyond the
    // range.
    screen.Options.SetSpeed(c.Speed);
    screen.Options.SetLevel(c.Level);
    // The size setters do not reclamp, so Speed or Level may now lie beyond
    // the range of the new size until the next click.
    screen.Options.SetWidth(c.Width);
    screen.Options.SetHeight(c.Height);
    // The snapshot may hold an out-of-range Speed or Level on purpose; the four members below are
    // then given their values for after the click.
    TState expected = StateOf(screen);
    expected.Width = c.NewWidth;
    expected.Height = c.NewHeight;
    expected.Speed = c.NewSpeed;
    expected.Level = c.NewLevel;

    screen.Box.ClickAt(c.Click.X, c.Click.Y);

    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Reclamp, BoardSizeClick, ::testing::ValuesIn(ReclampCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Switches

struct TBoxCase {
    const char *Name;
    bool BasicPage;
    void (TOption::*Set)(bool);
    bool TState::*Field;
    TRect Box;
    bool Value; // what a click inside the box sets
};

// The mode switch is on both pages, so its two boxes appear once for each page; the other switches
// belong to one page.
const TBoxCase BoxCases[] = {
    {"Limited", true, &TOption::SetLimited, &TState::Limited, LimitedBox, true},
    {"Unlimited", true, &TOption::SetLimited, &TState::Limited, UnlimitedBox, false},
    {"LimitedOnAdvancedPage", false, &TOption::SetLimited, &TState::Limited, LimitedBox, true},
    {"UnlimitedOnAdvancedPage", false, &TOption::SetLimited, &TState::Limited, UnlimitedBox, false},
    {"RotateLeft", true, &TOption::SetRotateLeft, &TState::RotateLeft, RotateLeftBox, true},
    {"RotateRight", true, &TOption::SetRotateLeft, &TState::RotateLeft, RotateRightBox, false},
    {"LevelChangeOn", false, &TOption::SetLevelChange, &TState::LevelChange, LevelChangeOnBox, true},
    {"LevelChangeOff", false, &TOption::SetLevelChange, &TState::LevelChange, LevelChangeOffBox, false},
    {"InvisibleOn", false, &TOption::SetInvisible, &TState::Invisible, InvisibleOnBox, true},
    {"InvisibleOff", false, &TOption::SetInvisible, &TState::Invisible, InvisibleOffBox, false},
};

class SwitchClick : public MenuClick, public ::testing::WithParamInterface<TBoxCase> {
protected:
    // Takes the start value as an argument, unlike the stepper cases, because a test runs through
    // both.
    TState Arrange(bool value)
    {
        const TBoxCase &c = GetParam();
        screen.Common().BasicPage = c.BasicPage;
        (screen.Options.*c.Set)(value);
        return StateOf(screen);
    }
};

TEST_P(SwitchClick, InsideTheBoxSetsItsValue)
{
    const TBoxCase &c = GetParam();
    // From both values, since a box chooses and does not flip: a click on Limited when it is
    // already set must leave it set.
    for (const bool before : {false, true}) {
        for (const TPointXY &p : InnerCorners(c.Box)) {
            TState expected = Arrange(before);
            expected.*c.Field = c.Value;
            screen.Box.ClickAt(p.X, p.Y);
            EXPECT_EQ(StateOf(screen), expected) << "from " << before << ", click at (" << p.X << ", " << p.Y << ")";
        }
    }
}

TEST_P(SwitchClick, OnTheBoxsEdgeChangesNothing)
{
    const TBoxCase &c = GetParam();
    for (const TPointXY &p : EdgePoints(c.Box)) {
        // Starts from the opposite of what the box would set, so that a click wrongly taken at the
        // edge would change the state and be seen.
        const TState expected = Arrange(!c.Value);
        screen.Box.ClickAt(p.X, p.Y);
        EXPECT_EQ(StateOf(screen), expected) << "click at (" << p.X << ", " << p.Y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, SwitchClick, ::testing::ValuesIn(BoxCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Pages

struct TPageCase {
    const char *Name;
    bool InGame;
    bool BasicPage;
    bool Limited;
    std::vector<std::string> Shown;     // in list order
    std::vector<std::string> Clickable; // in list order
};

// Limited mode swaps Next for Figures and Skill on the basic page and changes nothing on the
// advanced one. The title and the record panel are shown without taking clicks. Once in a game,
// none of these items is shown.
const TPageCase PageCases[] = {
    {"BasicUnlimited", false, true, false,
     {"StartButton", "AdvancedTab", "TMenuTitle", "Level", "Speed", "Next", "Rotate", "GameMode", "TRecordPanel"},
     {"StartButton", "AdvancedTab", "Level", "Speed", "Next", "Rotate", "GameMode"}},
    {"BasicLimited", false, true, true,
     {"StartButton", "AdvancedTab", "TMenuTitle", "Figures", "Level", "Speed", "Skill", "Rotate", "GameMode",
      "TRecordPanel"},
     {"StartButton", "AdvancedTab", "Figures", "Level", "Speed", "Skill", "Rotate", "GameMode"}},
    {"AdvancedUnlimited", false, false, false,
     {"StartButton", "BasicTab", "TMenuTitle", "Height", "Invisible", "Width", "LevelChange", "GameMode",
      "TRecordPanel"},
     {"StartButton", "BasicTab", "Height", "Invisible", "Width", "LevelChange", "GameMode"}},
    {"AdvancedLimited", false, false, true,
     {"StartButton", "BasicTab", "TMenuTitle", "Height", "Invisible", "Width", "LevelChange", "GameMode",
      "TRecordPanel"},
     {"StartButton", "BasicTab", "Height", "Invisible", "Width", "LevelChange", "GameMode"}},
    {"InGameFromBasicPage", true, true, true, {}, {}},
    {"InGameFromAdvancedPage", true, false, false, {}, {}},
};

class MenuPage : public ::testing::TestWithParam<TPageCase> {
protected:
    TMenuScreen screen;
};

TEST_P(MenuPage, ShowsAndTakesClicksOnlyForItsItems)
{
    const TPageCase &c = GetParam();
    screen.Common().BasicPage = c.BasicPage;
    screen.Options.SetLimited(c.Limited);
    // Goes into the game directly rather than through the start button, so this test does not rest
    // on click handling.
    if (c.InGame)
        screen.Common().EnterGame();

    std::vector<std::string> shown;
    std::vector<std::string> clickable;
    // Collects the names in list order, so the comparison below also fails when the items stand in
    // a different order.
    for (auto &[name, item] : screen.Named) {
        if (item->IsShown())
            shown.push_back(name);
        if (item->AcceptsClicks())
            clickable.push_back(name);
    }

    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(clickable, c.Clickable);
}

INSTANTIATE_TEST_SUITE_P(States, MenuPage, ::testing::ValuesIn(PageCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Clicks that pass through several items in one pass

struct TTabCase {
    const char *Name;
    bool BasicPage;
    bool Limited;
    TPointXY Click;
    bool NewBasicPage;
};

// The outermost points inside the advanced tab are (357, 301) and 356 + 215 - 1 = 570, 300 + 45 -
// 1 = 344. The two tabs share no point, so one click cannot turn the page and turn it back. The
// last two rows click where the other page's tab would be.
const TTabCase TabCases[] = {
    {"AdvancedTabTopLeft", true, false, {357, 301}, false},
    {"AdvancedTabBottomRight", true, true, {570, 344}, false},
    {"AdvancedTabLeftEdge", true, false, {356, 320}, true},
    {"AdvancedTabRightEdge", true, false, {571, 320}, true},
    {"AdvancedTabTopEdge", true, true, {450, 300}, true},
    {"AdvancedTabBottomEdge", true, true, {450, 345}, true},
    {"BasicTabTopLeft", false, false, {1, 301}, true},
    {"BasicTabBottomRight", false, true, {194, 344}, true},
    {"BasicTabLeftEdge", false, false, {0, 320}, false},
    {"BasicTabRightEdge", false, false, {195, 320}, false},
    {"BasicTabTopEdge", false, true, {100, 300}, false},
    {"BasicTabBottomEdge", false, true, {100, 345}, false},
    {"HiddenBasicTabOnBasicPage", true, false, {100, 320}, true},
    {"HiddenAdvancedTabOnAdvancedPage", false, true, {450, 320}, false},
};

class TabClick : public MenuClick, public ::testing::WithParamInterface<TTabCase> {};

TEST_P(TabClick, ChangesThePageAndNothingElse)
{
    const TTabCase &c = GetParam();
    screen.Common().BasicPage = c.BasicPage;
    screen.Options.SetLimited(c.Limited);
    TState expected = StateOf(screen);
    // The expected state differs in BasicPage at most, so an item of the new page that reacted to
    // the same click would fail the test.
    expected.BasicPage = c.NewBasicPage;

    screen.Box.ClickAt(c.Click.X, c.Click.Y);

    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabClick, ::testing::ValuesIn(TabCases),
                         [](const auto &info) { return std::string(info.param.Name); });

struct TStartCase {
    const char *Name;
    bool BasicPage;
    TPointXY Click;
    bool Starts;
};

// Last point inside the button: 200 + 150 - 1 = 349 and 325 + 80 - 1 = 404. Both pages occur
// because the button is shown on both.
const TStartCase StartCases[] = {
    {"TopLeftInside", true, {201, 326}, true},
    {"BottomRightInside", false, {349, 404}, true},
    {"LeftEdge", true, {200, 330}, false},
    {"RightEdge", true, {350, 330}, false},
    {"TopEdge", false, {275, 325}, false},
    {"BottomEdge", true, {275, 405}, false},
};

class StartClick : public MenuClick, public ::testing::WithParamInterface<TStartCase> {};

TEST_P(StartClick, StartsAGameOnlyInsideTheButton)
{
    const TStartCase &c = GetParam();
    screen.Common().BasicPage = c.BasicPage;
    TState expected = StateOf(screen);
    // Starting leaves the menu, enters the game and creates the engine in the same click, while
    // the page and the options stay as they were.
    if (c.Starts) {
        expected.InMenu = false;
        expected.InGame = true;
        expected.HasEngine = true;
    }

    screen.Box.ClickAt(c.Click.X, c.Click.Y);

    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Start, StartClick, ::testing::ValuesIn(StartCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(MenuClick, HiddenNextCountArrowIgnoresClicksInLimitedMode)
{
    // Both counts start at 3, away from their ends, so a step in either direction by either
    // stepper would show. Next's minus arrow takes x 327 to 340; the skill arrows take 283 to 296
    // and 351 to 364.
    screen.Options.SetLimited(true);
    screen.Options.SetNextCount(3);
    screen.Options.SetSkill(3);
    const TState expected = StateOf(screen);

    // Inside the next count stepper's minus arrow, between the skill arrows.
    screen.Box.ClickAt(330, 268);

    EXPECT_EQ(StateOf(screen), expected);
}

// ---------------------------------------------------------------------------
// Keys

// The names of the options that hold the focus, one after another, from none.
std::vector<std::string> FocusWalk(TMenuScreen &screen, bool forward, int presses)
{
    // The walk goes on from the focus the screen has, which is none on a new screen, and leaves
    // the focus where the last press put it.
    std::vector<std::string> walk;
    for (int i = 0; i < presses; ++i) {
        // The second member of the key press stands for Shift, so Tab without it goes forward.
        screen.Box.KeyAt({TKey::Tab, !forward});
        // Stays "none" when no menu item has the focus, so a lost focus shows up by name in the
        // comparison.
        std::string name = "none";
        for (auto &[itemName, item] : screen.Named)
            if (screen.Common().HasFocus(*item))
                name = itemName;
        walk.push_back(name);
    }
    return walk;
}

struct TFocusCase {
    const char *Name;
    bool BasicPage;
    bool Limited;
    std::vector<std::string> ReadingOrder;
};

// Reading order is by place on the screen, not by the order in the item list. In the list Level
// comes before Speed, and GameMode near the end; on screen GameMode is at top 100, with Speed at
// left 20 and Level at left 280 in the next row.
const TFocusCase FocusCases[] = {
    {"BasicUnlimited", true, false, {"GameMode", "Speed", "Level", "Rotate", "Next"}},
    {"BasicLimited", true, true, {"GameMode", "Speed", "Level", "Rotate", "Figures", "Skill"}},
    {"AdvancedUnlimited", false, false, {"GameMode", "Height", "Width", "Invisible", "LevelChange"}},
    {"AdvancedLimited", false, true, {"GameMode", "Height", "Width", "Invisible", "LevelChange"}},
};

class MenuFocus : public ::testing::TestWithParam<TFocusCase> {
protected:
    TMenuScreen screen;
};

// Tab from no focus walks the page's options in reading order and comes round
// again; Shift+Tab walks them backwards, starting at the last.
TEST_P(MenuFocus, TabWalksTheOptionsOfThePageInReadingOrder)
{
    const TFocusCase &c = GetParam();
    screen.Common().BasicPage = c.BasicPage;
    screen.Options.SetLimited(c.Limited);
    std::vector<std::string> forward = c.ReadingOrder;
    // One press more than there are options, to see the wrap: five options on the unlimited basic
    // page take six presses, the last back on GameMode.
    forward.push_back(c.ReadingOrder.front());
    EXPECT_EQ(FocusWalk(screen, true, static_cast<int>(forward.size())), forward);

    // A second screen, because the first walk left its focus on an option and the backward walk
    // has to begin from none.
    TMenuScreen fresh;
    fresh.Common().BasicPage = c.BasicPage;
    fresh.Options.SetLimited(c.Limited);
    std::vector<std::string> backward(c.ReadingOrder.rbegin(), c.ReadingOrder.rend());
    backward.push_back(c.ReadingOrder.back());
    EXPECT_EQ(FocusWalk(fresh, false, static_cast<int>(backward.size())), backward);
}

INSTANTIATE_TEST_SUITE_P(Pages, MenuFocus, ::testing::ValuesIn(FocusCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// A focus left on the other page counts as none: Tab starts again at the first
// option of the page shown.
TEST(MenuFocusAcrossPages, TabAfterAPageChangeStartsAtTheFirstOptionUnlessTheFocusIsOnBoth)
{
    TMenuScreen screen;
    FocusWalk(screen, true, 2);
    ASSERT_TRUE(screen.Common().HasFocus(screen.Item("Speed")));
    screen.Box.KeyAt({TKey::PageDown});
    ASSERT_FALSE(screen.Common().BasicPage);
    // Speed is not on the advanced page, so Tab begins at GameMode and not at an option after
    // Speed.
    EXPECT_EQ(FocusWalk(screen, true, 1), (std::vector<std::string>{"GameMode"}));
    // The mode switch is on both pages, and keeps the focus across them.
    screen.Box.KeyAt({TKey::PageUp});
    // GameMode still has the focus, so the next option is Speed. Had the focus been dropped with
    // the page, the walk would have given GameMode again.
    EXPECT_EQ(FocusWalk(screen, true, 1), (std::vector<std::string>{"Speed"}));
}

// A key on the focused stepper does what a click on its arrow does: the same
// options after both, also where the new board size pulls Speed and Level in.
struct TKeyStepCase {
    const char *Name;
    const char *Item;
    bool BasicPage;
    bool Limited;
    TKeyPress Key;
    // The rectangle names the step that the key must equal; the expected numbers themselves are
    // not written down.
    TRect Arrow;
};

// Left and Minus step down, Right and Plus step up. Shift with Figures takes the arrows of the
// second row, in steps of 100.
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

class StepperKey : public ::testing::TestWithParam<TKeyStepCase> {
protected:
    // Every value away from its ends; for the size steppers Speed and Level at
    // the top of the ranges of the 9 by 13 board, so that a smaller one pulls
    // them in.
    static void Arrange(TMenuScreen &screen, const TKeyStepCase &c)
    {
        TOption &o = screen.Options;
        const bool size = std::string(c.Item) == "Width" || std::string(c.Item) == "Height";
        // The size comes first, so that Speed and Level are set on the board they are meant for.
        o.SetWidth(11);
        o.SetHeight(15);
        // With width 11 and height 15 the tops are 7 and 7. At width 10 the top Speed is 6, and at
        // height 14 the top Level is 6, so a step down in size has to pull in a second value.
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
    // The middle of the arrow, for Speed's minus arrow (159, 174), lies well inside the edges that
    // do not count.
    clicked.Box.ClickAt(c.Arrow.Left + c.Arrow.Width / 2, c.Arrow.Top + c.Arrow.Height / 2);
    // Without this guard a click that missed would let the comparison below pass when the key did
    // nothing either.
    ASSERT_NE(StateOf(clicked), before) << "the click changed nothing";

    TMenuScreen keyed;
    Arrange(keyed, c);
    // Sets the focus directly instead of pressing Tab. The focus is not part of TState, so it does
    // not disturb the comparison with the clicked screen.
    keyed.Common().Focus = &keyed.Item(c.Item);
    keyed.Box.KeyAt(c.Key);
    EXPECT_EQ(StateOf(keyed), StateOf(clicked));
}

// The same keys on an equal screen without a focus must do nothing, which shows that the focus
// decides and not the key alone.
TEST_P(StepperKey, WithoutTheFocusChangesNothing)
{
    const TKeyStepCase &c = GetParam();
    TMenuScreen keyed;
    Arrange(keyed, c);
    const TState before = StateOf(keyed);
    keyed.Box.KeyAt(c.Key);
    EXPECT_EQ(StateOf(keyed), before);
}

INSTANTIATE_TEST_SUITE_P(Steppers, StepperKey, ::testing::ValuesIn(KeyStepCases),
                         [](const auto &info) { return std::string(info.param.Name); });

struct TSwitchKeyCase {
    const char *Name;
    const char *Item;
    bool BasicPage;
    void (TOption::*Set)(bool);
    bool TState::*Field;
    TKeyPress Key;
    // From and To are equal in RotateLeftStays: a direction key chooses a side, so pressing it
    // again does not flip the switch back.
    bool From;
    bool To;
};

// Space flips a switch; Left and Right choose the box on that side: the "on"
// box of the three yes/no switches, the endless mode of the mode switch.
const TSwitchKeyCase SwitchKeyCases[] = {
    {"RotateSpaceOn", "Rotate", true, &TOption::SetRotateLeft, &TState::RotateLeft, {TKey::Space}, false, true},
    {"RotateSpaceOff", "Rotate", true, &TOption::SetRotateLeft, &TState::RotateLeft, {TKey::Space}, true, false},
    {"RotateLeft", "Rotate", true, &TOption::SetRotateLeft, &TState::RotateLeft, {TKey::Left}, false, true},
    {"RotateRight", "Rotate", true, &TOption::SetRotateLeft, &TState::RotateLeft, {TKey::Right}, true, false},
    {"RotateLeftStays", "Rotate", true, &TOption::SetRotateLeft, &TState::RotateLeft, {TKey::Left}, true, true},
    {"LevelChangeSpace", "LevelChange", false, &TOption::SetLevelChange, &TState::LevelChange, {TKey::Space}, false, true},
    {"LevelChangeRight", "LevelChange", false, &TOption::SetLevelChange, &TState::LevelChange, {TKey::Right}, true, false},
    {"InvisibleSpace", "Invisible", false, &TOption::SetInvisible, &TState::Invisible, {TKey::Space}, true, false},
    {"InvisibleLeft", "Invisible", false, &TOption::SetInvisible, &TState::Invisible, {TKey::Left}, false, true},
    {"LimitSpaceOnBasic", "GameMode", true, &TOption::SetLimited, &TState::Limited, {TKey::Space}, false, true},
    {"LimitSpaceOnAdvanced", "GameMode", false, &TOption::SetLimited, &TState::Limited, {TKey::Space}, true, false},
    {"LimitLeftIsEndless", "GameMode", true, &TOption::SetLimited, &TState::Limited, {TKey::Left}, true, false},
    {"LimitRightIsLimited", "GameMode", true, &TOption::SetLimited, &TState::Limited, {TKey::Right}, false, true},
};

class SwitchKey : public MenuClick, public ::testing::WithParamInterface<TSwitchKeyCase> {};

TEST_P(SwitchKey, OnTheFocusedSwitchChoosesItsValue)
{
    const TSwitchKeyCase &c = GetParam();
    screen.Common().BasicPage = c.BasicPage;
    (screen.Options.*c.Set)(c.From);
    TState expected = StateOf(screen);
    expected.*c.Field = c.To;
    screen.Common().Focus = &screen.Item(c.Item);
    screen.Box.KeyAt(c.Key);
    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchKey, ::testing::ValuesIn(SwitchKeyCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// Keys that need no focus: the page keys press the tab shown, Enter the start
// button; the rest do nothing on the menu.
struct TMenuKeyCase {
    const char *Name;
    bool BasicPage;
    TKeyPress Key;
    bool NewBasicPage;
    bool Starts;
};

// Both page keys press the one tab that is shown, so either turns the page in either direction.
// Space needs a focused switch and does nothing here.
const TMenuKeyCase MenuKeyCases[] = {
    {"PageDownToAdvanced", true, {TKey::PageDown}, false, false},
    {"PageUpToAdvanced", true, {TKey::PageUp}, false, false},
    {"PageUpToBasic", false, {TKey::PageUp}, true, false},
    {"PageDownToBasic", false, {TKey::PageDown}, true, false},
    {"EnterStartsFromBasic", true, {TKey::Enter}, true, true},
    {"EnterStartsFromAdvanced", false, {TKey::Enter}, false, true},
    {"ShiftEnterStarts", true, {TKey::Enter, true}, true, true},
    {"EscapeDoesNothing", true, {TKey::Escape}, true, false},
    {"SpaceWithoutFocusDoesNothing", false, {TKey::Space}, false, false},
    {"RDoesNothing", true, {TKey::R}, true, false},
    {"HDoesNothing", false, {TKey::H}, false, false},
    {"HomeDoesNothing", true, {TKey::Home}, true, false},
};

class MenuKey : public MenuClick, public ::testing::WithParamInterface<TMenuKeyCase> {};

TEST_P(MenuKey, PressesTheTabOrTheStartButtonOrNothing)
{
    const TMenuKeyCase &c = GetParam();
    screen.Common().BasicPage = c.BasicPage;
    TState expected = StateOf(screen);
    expected.BasicPage = c.NewBasicPage;
    if (c.Starts) {
        expected.InMenu = false;
        expected.InGame = true;
        expected.HasEngine = true;
    }
    screen.Box.KeyAt(c.Key);
    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKey, ::testing::ValuesIn(MenuKeyCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// The focused option is framed in the keys' colour just outside its picture; an
// option of the other page keeps no frame.
TEST(MenuFocusFrame, FramesTheFocusedOptionsPictureOnlyWhileItIsShown)
{
    TMenuScreen screen;
    // Counts in the visible area; a match adds 1. The zero after the first render shows that
    // nothing on this page uses the colour by itself, so the next count is the frame's pixels
    // alone.
    auto framePixels = [&screen] {
        int count = 0;
        for (int y = 0; y < TDrawCommon::ClientHeight; ++y)
            for (int x = 0; x < TDrawCommon::ClientWidth; ++x)
                count += screen.Box.Buffer->Pixel(x, y) == TDrawBox::KeyColor;
        return count;
    };
    screen.Box.Render();
    ASSERT_EQ(framePixels(), 0);
    FocusWalk(screen, true, 2);
    screen.Box.Render();
    // Taking the size from the file keeps the count right when the picture is redrawn at another
    // size.
    const auto speed = TBitmap::FromFile("media/menu_speed.bmp");
    const int w = speed->Width();
    const int h = speed->Height();
    // Two outlines, one pixel out from the picture: (w + h + 10) * 2 pixels,
    // then (w + h + 6) * 2.
    EXPECT_EQ(framePixels(), 4 * (w + h) + 32);
    // The outer outline runs from (17, 147) to (22 + w, 152 + h), the inner one a pixel further
    // in. Column 19 and row 149 lie between it and the picture at (20, 150). Being w + 6 by h + 6,
    // the outer one has 2 * (w + h + 12) - 4 pixels.
    for (const TPointXY &p : std::vector<TPointXY>{{17, 147}, {18, 148}, {22 + w, 152 + h}, {21 + w, 151 + h}})
        EXPECT_EQ(screen.Box.Buffer->Pixel(p.X, p.Y), TDrawBox::KeyColor) << p.X << ", " << p.Y;
    // After the page turns Speed is hidden, so its frame must go with it.
    screen.Box.KeyAt({TKey::PageDown});
    screen.Box.Render();
    EXPECT_EQ(framePixels(), 0);
}

// ---------------------------------------------------------------------------
// Painting

constexpr TColor Background = 0x123456;

std::unique_ptr<TBitmap> BlankBuffer()
{
    // The fill gives untouched pixels a known colour, so a pixel painted where it does not belong
    // differs from the expected buffer.
    auto buffer = std::make_unique<TBitmap>(TDrawBox::BufferWidth, TDrawBox::BufferHeight);
    buffer->Canvas().SetBrushColor(Background);
    buffer->Canvas().FillRect(0, 0, buffer->Width(), buffer->Height());
    return buffer;
}

// The item painted alone, on a canvas left as an earlier item might leave it:
// a solid brush and a pen of another colour.
std::unique_ptr<TBitmap> PaintAlone(TDrawSimple &item)
{
    auto buffer = BlankBuffer();
    // Set after the blank fill, so the background keeps its colour; an item that relied on an
    // inherited brush or pen would leave one of these colours behind.
    buffer->Canvas().SetBrushColor(0x654321);
    buffer->Canvas().SetPenColor(0xABCDEF);
    // Calls Paint without going through the box, so items that belong to another page or mode can
    // be painted too, as the BasicTab and Width cases do.
    item.Paint(buffer->Canvas());
    return buffer;
}

// Empty when both pictures are equal; otherwise where they first differ.
std::string Difference(const TBitmap &actual, const TBitmap &expected)
{
    int count = 0;
    std::ostringstream first;
    // Walks the expected bitmap's size, so both must have the same one; they do, as each starts as
    // a BlankBuffer.
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (actual.Pixel(x, y) != expected.Pixel(x, y) && count++ == 0)
                first << "at (" << x << ", " << y << ") " << std::hex << actual.Pixel(x, y) << " instead of "
                      << expected.Pixel(x, y);
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels differ, first " + first.str();
}

struct TPaintCase {
    const char *Name;
    const char *Item;
    // A plain function pointer: the lambdas in the table capture nothing and so convert to it, and
    // Unchanged serves items that show no option.
    void (*Arrange)(TOption &);
    const char *Picture;
    TPointXY At;
    // A number, if any: where and which.
    bool HasNumber;
    // In buffer coordinates, not relative to the picture: the number of menu_speed.bmp is 160 and
    // 16 into a picture at (20, 150), hence (180, 166).
    TPointXY NumberAt;
    int Number;
    // A frame, if any: its inner outline (l, t)-(r, b) and colour.
    bool HasFrame;
    int FrameLeft, FrameTop, FrameRight, FrameBottom;
    TColor FrameColor;
};

void Unchanged(TOption &) {}

// The width and height shown are two less than the option: 12 gives 10 and 17 gives 15. The mode
// switch has its frame in another colour than the yes/no switches.
const TPaintCase PaintCases[] = {
    {"Title", "TMenuTitle", Unchanged, "media/title.bmp", {100, 20}, false, {}, 0, false, 0, 0, 0, 0, 0},
    {"BasicTab", "BasicTab", Unchanged, "media/basic.bmp", {0, 300}, false, {}, 0, false, 0, 0, 0, 0, 0},
    {"AdvancedTab", "AdvancedTab", Unchanged, "media/advanced.bmp", {356, 300}, false, {}, 0, false, 0, 0, 0, 0, 0},
    {"Start", "StartButton", Unchanged, "media/start.bmp", {200, 325}, false, {}, 0, false, 0, 0, 0, 0, 0},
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
    {"LimitedFrame", "GameMode", [](TOption &o) { o.SetLimited(true); }, "media/menu_limit.bmp", {240, 100}, false, {},
     0, true, 504, 101, 538, 127, 0x008000},
    {"UnlimitedFrame", "GameMode", [](TOption &o) { o.SetLimited(false); }, "media/menu_limit.bmp", {240, 100}, false,
     {}, 0, true, 450, 101, 497, 127, 0x008000},
    {"RotateLeftFrame", "Rotate", [](TOption &o) { o.SetRotateLeft(true); }, "media/menu_rotate.bmp", {20, 200},
     false, {}, 0, true, 164, 210, 189, 235, 0xFFFFFF},
    {"RotateRightFrame", "Rotate", [](TOption &o) { o.SetRotateLeft(false); }, "media/menu_rotate.bmp", {20, 200},
     false, {}, 0, true, 201, 210, 226, 235, 0xFFFFFF},
    {"LevelChangeOnFrame", "LevelChange", [](TOption &o) { o.SetLevelChange(true); }, "media/menu_level_change.bmp",
     {150, 250}, false, {}, 0, true, 294, 260, 319, 285, 0xFFFFFF},
    {"LevelChangeOffFrame", "LevelChange", [](TOption &o) { o.SetLevelChange(false); },
     "media/menu_level_change.bmp", {150, 250}, false, {}, 0, true, 331, 260, 356, 285, 0xFFFFFF},
    {"InvisibleOnFrame", "Invisible", [](TOption &o) { o.SetInvisible(true); }, "media/menu_invisible.bmp",
     {150, 200}, false, {}, 0, true, 294, 210, 319, 235, 0xFFFFFF},
    {"InvisibleOffFrame", "Invisible", [](TOption &o) { o.SetInvisible(false); }, "media/menu_invisible.bmp",
     {150, 200}, false, {}, 0, true, 331, 210, 356, 235, 0xFFFFFF},
};

class ItemPaint : public ::testing::TestWithParam<TPaintCase> {
protected:
    TMenuScreen screen;
};

// The whole buffer: the picture at its place, the number or the two-pixel
// frame over it, and nothing anywhere else.
TEST_P(ItemPaint, DrawsItsPictureWithTheValueAtExactlyItsPixels)
{
    const TPaintCase &c = GetParam();
    c.Arrange(screen.Options);

    auto expected = BlankBuffer();
    TCanvas &canvas = expected->Canvas();
    canvas.Draw(c.At.X, c.At.Y, *TBitmap::FromFile(c.Picture));
    // Uses the screen's own Digits object, so the test fixes the number's place and value but not
    // the shapes of its digits.
    if (c.HasNumber)
        screen.Common().Digits->DrawNumber(canvas, c.NumberAt.X, c.NumberAt.Y, c.Number);
    if (c.HasFrame) {
        // Second corners are exclusive. The outer outline grows by one pixel on each side, which
        // makes the frame two pixels thick: 164, 210, 189, 235 becomes 163, 209, 190, 236.
        canvas.Outline(c.FrameLeft, c.FrameTop, c.FrameRight, c.FrameBottom, c.FrameColor);
        canvas.Outline(c.FrameLeft - 1, c.FrameTop - 1, c.FrameRight + 1, c.FrameBottom + 1, c.FrameColor);
    }

    // Comparing with an empty string puts the number of differing pixels and the first of them
    // into the failure message.
    EXPECT_EQ(Difference(*PaintAlone(screen.Item(c.Item)), *expected), "");
}

INSTANTIATE_TEST_SUITE_P(Items, ItemPaint, ::testing::ValuesIn(PaintCases),
                         [](const auto &info) { return std::string(info.param.Name); });

struct TRecordCase {
    const char *Name;
    int Score;
    int Lines;
};

class RecordPaint : public ::testing::TestWithParam<TRecordCase> {
protected:
    TMenuScreen screen;
};

TEST_P(RecordPaint, DrawsScoreAndLinesBesideTheirLabels)
{
    const TRecordCase &c = GetParam();
    screen.Options.SetRecordScore(c.Score);
    screen.Options.SetRecordLines(c.Lines);

    auto expected = BlankBuffer();
    TCanvas &canvas = expected->Canvas();
    canvas.Draw(10, 80, *TBitmap::FromFile("media/score.bmp"));
    // Both numbers start at 106, 96 pixels right of the labels' left edge and 7 below their tops.
    screen.Common().Digits->DrawNumber(canvas, 106, 87, c.Score);
    canvas.Draw(10, 110, *TBitmap::FromFile("media/lines.bmp"));
    screen.Common().Digits->DrawNumber(canvas, 106, 117, c.Lines);

    EXPECT_EQ(Difference(*PaintAlone(screen.Item("TRecordPanel")), *expected), "");
}

// The Zero case holds the panel to painting what DrawNumber gives for 0, so it may not treat an
// empty record in a way of its own.
INSTANTIATE_TEST_SUITE_P(Records, RecordPaint,
                         ::testing::Values(TRecordCase{"ManyDigits", 123450, 678}, TRecordCase{"Zero", 0, 0}),
                         [](const auto &info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Pictures and click rectangles

struct TPictureRects {
    const char *Picture;
    TPointXY At;
    // Empty for pictures that take no clicks; these are only loaded and checked for a size above
    // zero.
    std::vector<TRect> Rects;
};

TPictureRects Stepper(const TStepperLayout &l, std::vector<TRect> arrows)
{
    return {l.Picture, {l.Left, l.Top}, std::move(arrows)};
}

TPictureRects Switch(const TSwitchLayout &l) { return {l.Picture, {l.Left, l.Top}, {TrueBox(l), FalseBox(l)}}; }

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
        // The assertion ends the test at the first picture that fails to load, since the lines
        // below dereference it.
        ASSERT_NO_THROW(picture = TBitmap::FromFile(p.Picture)) << p.Picture;
        EXPECT_GT(picture->Width(), 0) << p.Picture;
        EXPECT_GT(picture->Height(), 0) << p.Picture;
        const int right = p.At.X + picture->Width();
        const int bottom = p.At.Y + picture->Height();
        for (const TRect &r : p.Rects) {
            // Edges may coincide: the tabs and the start button have click rectangles as large as
            // their pictures.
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
    // First the value computed from the layout, then the picture's place plus the offset in it:
    // Speed's minus arrow is 20 + 131 = 151 and 150 + 16 = 166. The tabs, the start button and the
    // mode boxes are not listed because their constants are plain numbers already.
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
    // TRect has no comparison of its own, so the four members are compared and then spelt out in
    // the message.
    for (const auto &[actual, expected] : rects)
        EXPECT_TRUE(actual.Left == expected.Left && actual.Top == expected.Top && actual.Width == expected.Width &&
                    actual.Height == expected.Height)
            << "(" << actual.Left << ", " << actual.Top << ", " << actual.Width << ", " << actual.Height
            << ") instead of (" << expected.Left << ", " << expected.Top << ", " << expected.Width << ", "
            << expected.Height << ")";
}

TEST(MenuPictures, EveryItemBuildsFromTheMediaFolder)
{
    // The whole screen is built and destroyed inside the macro, so an exception thrown while the
    // items are made fails here by itself, apart from the tests of behaviour.
    EXPECT_NO_THROW(TMenuScreen screen);
}

} // namespace
