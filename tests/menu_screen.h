// The menu screen under test: its sixteen items in the screen's order, the state a menu click may change, the click rectangles and the painting helpers its units' tests share.
#pragma once

#include "CaseName.h"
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


// ---------------------------------------------------------------------------
// The menu screen under test

// A screen holding the sixteen menu items in the order the game's screen keeps
// them. The game items between them are left out: none of them takes part
// while the menu is up.
class TMenuScreen {
public:
    TMenuScreen() : Box(Options, [this](TItemList &list) { Fill(list); }) {}

    TDrawCommon &Common() { return *Box.Common; }

    // The item called name: a class name such as "TMenuTitle", or the name of a
    // stepper's, switch's or button's entry in MenuLayout, such as "Speed".
    TDrawSimple &Item(const std::string &name)
    {
        for (auto &[itemName, item] : Named)
            if (itemName == name)
                return *item;
        throw std::logic_error("no item " + name);
    }

    TMenuOptions Options;
    // In list order.
    std::vector<std::pair<std::string, TDrawSimple *>> Named;
    TDrawBox Box;

private:
    template <typename T, typename... TArgs> void Add(TItemList &list, const char *name, const TArgs &...args)
    {
        Named.emplace_back(name, AppendItem<T>(list, args...));
    }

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
    TPage Page;
    bool BasicPage;
    bool HasEngine;

    bool operator==(const TState &) const = default;
};

inline void PrintTo(const TState &s, std::ostream *os)
{
    *os << "{Speed " << s.Speed << ", Level " << s.Level << ", NextCount " << s.NextCount << ", Skill " << s.Skill
        << ", FigureLimit " << s.FigureLimit << ", Width " << s.Width << ", Height " << s.Height << ", Limited "
        << s.Limited << ", RotateLeft " << s.RotateLeft << ", LevelChange " << s.LevelChange << ", Invisible "
        << s.Invisible << ", Page " << (s.Page == TPage::Menu ? "menu" : "game") << ", BasicPage " << s.BasicPage
        << ", HasEngine " << s.HasEngine << "}";
}

inline TState StateOf(TMenuScreen &screen)
{
    const TOption &o = screen.Options;
    const TDrawCommon &c = screen.Common();
    return {o.Speed(),      o.Level(),      o.NextCount(),   o.Skill(),     o.FigureLimit(),
            o.Width(),      o.Height(),     o.Limited(),     o.RotateLeft(), o.LevelChange(),
            o.Invisible(),  c.Page,         c.BasicPage,   screen.Box.Common->Core() != nullptr};
}

// A menu whose Speed and Level sit at 0, so that changing the board's size
// leaves them alone unless a case says otherwise.
class MenuClick : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen.Options.SetSpeed(0);
        screen.Options.SetLevel(0);
    }

    TMenuScreen screen;
};

// ---------------------------------------------------------------------------
// Click rectangles in the back buffer: left, top, width, height. A click hits
// only the points strictly inside.

struct TRect {
    int Left;
    int Top;
    int Width;
    int Height;
};

// The arrows of a stepper in the given row of its layout.
constexpr TRect MinusArrow(const TStepperLayout &l, int row = 0)
{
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
constexpr TRect FiguresMinus10 = MinusArrow(MenuLayout::Figures, 0);
constexpr TRect FiguresPlus10 = PlusArrow(MenuLayout::Figures, 0);
constexpr TRect FiguresMinus100 = MinusArrow(MenuLayout::Figures, 1);
constexpr TRect FiguresPlus100 = PlusArrow(MenuLayout::Figures, 1);
constexpr TRect WidthMinus = MinusArrow(MenuLayout::Width);
constexpr TRect WidthPlus = PlusArrow(MenuLayout::Width);
constexpr TRect HeightMinus = MinusArrow(MenuLayout::Height);
constexpr TRect HeightPlus = PlusArrow(MenuLayout::Height);
constexpr TRect LimitedBox{504, 100, 37, 27};
constexpr TRect UnlimitedBox{450, 100, 48, 27};
constexpr TRect RotateLeftBox = TrueBox(MenuLayout::Rotate);
constexpr TRect RotateRightBox = FalseBox(MenuLayout::Rotate);
constexpr TRect LevelChangeOnBox = TrueBox(MenuLayout::LevelChange);
constexpr TRect LevelChangeOffBox = FalseBox(MenuLayout::LevelChange);
constexpr TRect InvisibleOnBox = TrueBox(MenuLayout::Invisible);
constexpr TRect InvisibleOffBox = FalseBox(MenuLayout::Invisible);
constexpr TRect StartButton{200, 325, 150, 80};
constexpr TRect BasicTab{0, 300, 195, 45};
constexpr TRect AdvancedTab{356, 300, 215, 45};

struct TPointXY {
    int X;
    int Y;
};

constexpr TPointXY FirstInside(const TRect &r) { return {r.Left + 1, r.Top + 1}; }

// The first and the last point inside.
inline std::vector<TPointXY> InnerCorners(const TRect &r)
{
    return {{r.Left + 1, r.Top + 1}, {r.Left + r.Width - 1, r.Top + r.Height - 1}};
}

// One point on each edge, and the top-left corner.
inline std::vector<TPointXY> EdgePoints(const TRect &r)
{
    const int midX = r.Left + r.Width / 2;
    const int midY = r.Top + r.Height / 2;
    return {{r.Left, midY}, {r.Left + r.Width, midY}, {midX, r.Top}, {midX, r.Top + r.Height}, {r.Left, r.Top}};
}

// The names of the options that hold the focus, one after another, from none.
inline std::vector<std::string> FocusWalk(TMenuScreen &screen, bool forward, int presses)
{
    std::vector<std::string> walk;
    for (int i = 0; i < presses; ++i) {
        screen.Box.KeyAt({TKey::Tab, !forward});
        std::string name = "none";
        for (auto &[itemName, item] : screen.Named)
            if (screen.Common().HasFocus(*item))
                name = itemName;
        walk.push_back(name);
    }
    return walk;
}

// ---------------------------------------------------------------------------
// Painting

constexpr TColor Background = 0x123456;

inline std::unique_ptr<TBitmap> BlankBuffer()
{
    auto buffer = std::make_unique<TBitmap>(TDrawBox::BufferWidth, TDrawBox::BufferHeight);
    buffer->Canvas().SetBrushColor(Background);
    buffer->Canvas().FillRect(0, 0, buffer->Width(), buffer->Height());
    return buffer;
}

// The item painted alone, on a canvas left as an earlier item might leave it:
// a solid brush and a pen of another colour.
inline std::unique_ptr<TBitmap> PaintAlone(TDrawSimple &item)
{
    auto buffer = BlankBuffer();
    buffer->Canvas().SetBrushColor(0x654321);
    buffer->Canvas().SetPenColor(0xABCDEF);
    item.Paint(buffer->Canvas());
    return buffer;
}

// Empty when both pictures are equal; otherwise where they first differ.
inline std::string Difference(const TBitmap &actual, const TBitmap &expected)
{
    int count = 0;
    std::ostringstream first;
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
    void (*Arrange)(TOption &);
    const char *Picture;
    TPointXY At;
    // A number, if any: where and which.
    bool HasNumber;
    TPointXY NumberAt;
    int Number;
    // A frame, if any: its inner outline (l, t)-(r, b) and colour.
    bool HasFrame;
    int FrameLeft, FrameTop, FrameRight, FrameBottom;
    TColor FrameColor;
};

inline void Unchanged(TOption &) {}

// A table's test on a menu screen of its own.
template <class TCase> class TMenuScreenTest : public ::testing::TestWithParam<TCase> {
protected:
    TMenuScreen screen;
};

// Each unit's table of painted items runs in a suite of this fixture.
using ItemPaint = TMenuScreenTest<TPaintCase>;

// The whole buffer: the picture at its place, the number or the two-pixel
// frame over it, and nothing anywhere else.
inline void ExpectPaintsAlone(TMenuScreen &screen, const TPaintCase &c)
{
    c.Arrange(screen.Options);

    auto expected = BlankBuffer();
    TCanvas &canvas = expected->Canvas();
    canvas.Draw(c.At.X, c.At.Y, *TBitmap::FromFile(c.Picture));
    if (c.HasNumber)
        screen.Common().Digits->DrawNumber(canvas, c.NumberAt.X, c.NumberAt.Y, c.Number);
    if (c.HasFrame) {
        canvas.Outline(c.FrameLeft, c.FrameTop, c.FrameRight, c.FrameBottom, c.FrameColor);
        canvas.Outline(c.FrameLeft - 1, c.FrameTop - 1, c.FrameRight + 1, c.FrameBottom + 1, c.FrameColor);
    }

    EXPECT_EQ(Difference(*PaintAlone(screen.Item(c.Item)), *expected), "");
}
