// The menu's steppers, switches and buttons as data: where each stands, what it steps, sets or does, and when it is shown.
#pragma once

#include "UDrawCommon.h"
#include "UOption.h"
#include "UPictureButton.h"

#include <array>

// The menu page an option stands on; the game mode stands on both.
enum class TMenuPage { Basic, Advanced, Both };

// The games an option belongs to: a limited game has a sequence to size, an
// unlimited one candidates to show, and the basic page offers only the kind's own.
enum class TMenuGames { Any, Limited, Unlimited };

// One row of a stepper's two arrows: its top as an offset from the picture's
// corner, and the step of its right (plus) arrow; the left arrow steps back.
struct TArrowRow {
    int Top;
    int Step;
};

// A numeric option: its picture with a left and a right arrow in one or two
// rows and the value drawn in digits. Offsets are from the picture's corner.
struct TStepperLayout {
    const char *Picture;
    int Left;
    int Top;
    TMenuPage Page;
    TMenuGames Games;
    int MinusLeft;
    int PlusLeft;
    int ArrowSize;
    // A click is tested against the rows in order; a key presses the first row's
    // arrows, or the second's with Shift when there is one (Step 0: no row).
    std::array<TArrowRow, 2> Rows;
    int NumberLeft;
    int NumberTop;
    int (TOption::*Get)() const;
    void (TOption::*Set)(int);
    // The player counts playable columns and rows; the option also counts the
    // two frame ones, which the picture leaves out.
    int FrameCells;
    // The board's size bounds Speed and Level, which follow it into range.
    bool Reclamps;
};

// One box of a switch, as offsets from the picture's corner: where a click
// chooses it, and the inner outline of the frame, two pixels wide, that marks
// it while its value is in force.
struct TSwitchBox {
    TItemBox Click;
    int FrameLeft;
    int FrameTop;
    int FrameRight;
    int FrameBottom;
};

// The two boxes of a switch's picture, left and right, and the colour of its frame.
struct TSwitchBoxes {
    TSwitchBox Left;
    TSwitchBox Right;
    TColor FrameColor;
};

// A yes/no option: its picture with two boxes, the left one choosing LeftValue
// and the right one the other value.
struct TSwitchLayout {
    const char *Picture;
    int Left;
    int Top;
    TMenuPage Page;
    const TSwitchBoxes &Boxes;
    bool LeftValue;
    bool (TOption::*Get)() const;
    void (TOption::*Set)(bool);
};

namespace MenuLayout {

// The yes/no switches (turn direction, level up on clear, invisible blocks)
// share one layout inside their pictures: the left box sets the option, the
// right one clears it, and a white frame marks the value in force. The frame
// sits 2 pixels left of and 1 pixel below the box that takes the click; both
// are where the pictures put them.
constexpr TSwitchBoxes YesNoBoxes{
    .Left = {.Click = {146, 9, 25, 25}, .FrameLeft = 144, .FrameTop = 10, .FrameRight = 169, .FrameBottom = 35},
    .Right = {.Click = {183, 9, 25, 25}, .FrameLeft = 181, .FrameTop = 10, .FrameRight = 206, .FrameBottom = 35},
    .FrameColor = 0xFFFFFF,
};
// The game mode's two boxes differ in width, and each green frame starts at
// the left edge of the box it marks.
constexpr TSwitchBoxes GameModeBoxes{
    .Left = {.Click = {210, 0, 48, 27}, .FrameLeft = 210, .FrameTop = 1, .FrameRight = 257, .FrameBottom = 27},
    .Right = {.Click = {264, 0, 37, 27}, .FrameLeft = 264, .FrameTop = 1, .FrameRight = 298, .FrameBottom = 27},
    .FrameColor = 0x008000,
};

constexpr TStepperLayout Speed{
    .Picture = "media/menu_speed.bmp",
    .Left = 20,
    .Top = 150,
    .Page = TMenuPage::Basic,
    .Games = TMenuGames::Any,
    .MinusLeft = 131,
    .PlusLeft = 199,
    .ArrowSize = 17,
    .Rows = {{{16, 1}, {0, 0}}},
    .NumberLeft = 160,
    .NumberTop = 16,
    .Get = &TOption::Speed,
    .Set = &TOption::SetSpeed,
    .FrameCells = 0,
    .Reclamps = false,
};
constexpr TStepperLayout Level{
    .Picture = "media/menu_level.bmp",
    .Left = 280,
    .Top = 150,
    .Page = TMenuPage::Basic,
    .Games = TMenuGames::Any,
    .MinusLeft = 131,
    .PlusLeft = 199,
    .ArrowSize = 15,
    .Rows = {{{16, 1}, {0, 0}}},
    .NumberLeft = 160,
    .NumberTop = 16,
    .Get = &TOption::Level,
    .Set = &TOption::SetLevel,
    .FrameCells = 0,
    .Reclamps = false,
};
constexpr TStepperLayout Next{
    .Picture = "media/menu_next.bmp",
    .Left = 150,
    .Top = 250,
    .Page = TMenuPage::Basic,
    .Games = TMenuGames::Unlimited,
    .MinusLeft = 176,
    .PlusLeft = 216,
    .ArrowSize = 15,
    .Rows = {{{13, 1}, {0, 0}}},
    .NumberLeft = 198,
    .NumberTop = 13,
    .Get = &TOption::NextCount,
    .Set = &TOption::SetNextCount,
    .FrameCells = 0,
    .Reclamps = false,
};
constexpr TStepperLayout Skill{
    .Picture = "media/menu_skill.bmp",
    .Left = 150,
    .Top = 250,
    .Page = TMenuPage::Basic,
    .Games = TMenuGames::Limited,
    .MinusLeft = 132,
    .PlusLeft = 200,
    .ArrowSize = 15,
    .Rows = {{{13, 1}, {0, 0}}},
    .NumberLeft = 161,
    .NumberTop = 14,
    .Get = &TOption::Skill,
    .Set = &TOption::SetSkill,
    .FrameCells = 0,
    .Reclamps = false,
};
// The length of the known sequence: steps of 10 on the upper arrows, 100 on the lower.
constexpr TStepperLayout Figures{
    .Picture = "media/menu_figures.bmp",
    .Left = 280,
    .Top = 200,
    .Page = TMenuPage::Basic,
    .Games = TMenuGames::Limited,
    .MinusLeft = 99,
    .PlusLeft = 198,
    .ArrowSize = 15,
    .Rows = {{{4, 10}, {21, 100}}},
    .NumberLeft = 144,
    .NumberTop = 13,
    .Get = &TOption::FigureLimit,
    .Set = &TOption::SetFigureLimit,
    .FrameCells = 0,
    .Reclamps = false,
};
constexpr TStepperLayout Width{
    .Picture = "media/menu_width.bmp",
    .Left = 280,
    .Top = 150,
    .Page = TMenuPage::Advanced,
    .Games = TMenuGames::Any,
    .MinusLeft = 132,
    .PlusLeft = 200,
    .ArrowSize = 15,
    .Rows = {{{13, 1}, {0, 0}}},
    .NumberLeft = 161,
    .NumberTop = 14,
    .Get = &TOption::Width,
    .Set = &TOption::SetWidth,
    .FrameCells = 2,
    .Reclamps = true,
};
constexpr TStepperLayout Height{
    .Picture = "media/menu_height.bmp",
    .Left = 20,
    .Top = 150,
    .Page = TMenuPage::Advanced,
    .Games = TMenuGames::Any,
    .MinusLeft = 132,
    .PlusLeft = 200,
    .ArrowSize = 15,
    .Rows = {{{13, 1}, {0, 0}}},
    .NumberLeft = 161,
    .NumberTop = 14,
    .Get = &TOption::Height,
    .Set = &TOption::SetHeight,
    .FrameCells = 2,
    .Reclamps = true,
};

// Left-hand box turns figures to the left.
constexpr TSwitchLayout Rotate{
    .Picture = "media/menu_rotate.bmp",
    .Left = 20,
    .Top = 200,
    .Page = TMenuPage::Basic,
    .Boxes = YesNoBoxes,
    .LeftValue = true,
    .Get = &TOption::RotateLeft,
    .Set = &TOption::SetRotateLeft,
};
// Whether clearing the board raises the level and brings new debris.
constexpr TSwitchLayout LevelChange{
    .Picture = "media/menu_level_change.bmp",
    .Left = 150,
    .Top = 250,
    .Page = TMenuPage::Advanced,
    .Boxes = YesNoBoxes,
    .LeftValue = true,
    .Get = &TOption::LevelChange,
    .Set = &TOption::SetLevelChange,
};
// Whether fixed blocks are hidden.
constexpr TSwitchLayout Invisible{
    .Picture = "media/menu_invisible.bmp",
    .Left = 150,
    .Top = 200,
    .Page = TMenuPage::Advanced,
    .Boxes = YesNoBoxes,
    .LeftValue = true,
    .Get = &TOption::Invisible,
    .Set = &TOption::SetInvisible,
};
// The game mode, on both pages: the endless game in the left box, the limited
// one in the right. It also decides which steppers the basic page shows.
constexpr TSwitchLayout GameMode{
    .Picture = "media/menu_limit.bmp",
    .Left = 240,
    .Top = 100,
    .Page = TMenuPage::Both,
    .Boxes = GameModeBoxes,
    .LeftValue = false,
    .Get = &TOption::Limited,
    .Set = &TOption::SetLimited,
};

// The start button: Enter starts a new game from the menu's current options,
// whichever option has the focus.
constexpr TButtonLayout StartButton{
    .Picture = "media/start.bmp",
    .Box = {.Left = 200, .Top = 325, .Width = 150, .Height = 80},
    .Keys = {TKey::Enter},
    .Shown = [](const TDrawCommon &c) { return c.Page == TPage::Menu; },
    .Press = [](TDrawCommon &c) { c.NewGame(); },
};
// The two page tabs: only the one that leads to the other page is up, so Page Up
// and Page Down press it, the one way there. The advanced tab stands at the
// lower right of the basic page, the basic tab at the lower left of the advanced one.
constexpr TButtonLayout AdvancedTab{
    .Picture = "media/advanced.bmp",
    .Box = {.Left = 356, .Top = 300, .Width = 215, .Height = 45},
    .Keys = {TKey::PageUp, TKey::PageDown},
    .Shown = [](const TDrawCommon &c) { return c.Page == TPage::Menu && c.BasicPage; },
    .Press = [](TDrawCommon &c) { c.BasicPage = false; },
};
constexpr TButtonLayout BasicTab{
    .Picture = "media/basic.bmp",
    .Box = {.Left = 0, .Top = 300, .Width = 195, .Height = 45},
    .Keys = {TKey::PageUp, TKey::PageDown},
    .Shown = [](const TDrawCommon &c) { return c.Page == TPage::Menu && !c.BasicPage; },
    .Press = [](TDrawCommon &c) { c.BasicPage = true; },
};

} // namespace MenuLayout
