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
constexpr TSwitchBoxes YesNoBoxes{{{146, 9, 25, 25}, 144, 10, 169, 35}, {{183, 9, 25, 25}, 181, 10, 206, 35}, 0xFFFFFF};
// The game mode's two boxes differ in width, and each green frame starts at
// the left edge of the box it marks.
constexpr TSwitchBoxes GameModeBoxes{{{210, 0, 48, 27}, 210, 1, 257, 27}, {{264, 0, 37, 27}, 264, 1, 298, 27}, 0x008000};

constexpr TStepperLayout Speed{"media/menu_speed.bmp", 20, 150, TMenuPage::Basic, TMenuGames::Any,
                               131, 199, 17, {{{16, 1}, {0, 0}}}, 160, 16, &TOption::Speed, &TOption::SetSpeed,
                               0, false};
constexpr TStepperLayout Level{"media/menu_level.bmp", 280, 150, TMenuPage::Basic, TMenuGames::Any,
                               131, 199, 15, {{{16, 1}, {0, 0}}}, 160, 16, &TOption::Level, &TOption::SetLevel,
                               0, false};
constexpr TStepperLayout Next{"media/menu_next.bmp", 150, 250, TMenuPage::Basic, TMenuGames::Unlimited,
                              176, 216, 15, {{{13, 1}, {0, 0}}}, 198, 13, &TOption::NextCount,
                              &TOption::SetNextCount, 0, false};
constexpr TStepperLayout Skill{"media/menu_skill.bmp", 150, 250, TMenuPage::Basic, TMenuGames::Limited,
                               132, 200, 15, {{{13, 1}, {0, 0}}}, 161, 14, &TOption::Skill, &TOption::SetSkill,
                               0, false};
// The length of the known sequence: steps of 10 on the upper arrows, 100 on the lower.
constexpr TStepperLayout Figures{"media/menu_figures.bmp", 280, 200, TMenuPage::Basic, TMenuGames::Limited,
                                 99, 198, 15, {{{4, 10}, {21, 100}}}, 144, 13, &TOption::FigureLimit,
                                 &TOption::SetFigureLimit, 0, false};
constexpr TStepperLayout Width{"media/menu_width.bmp", 280, 150, TMenuPage::Advanced, TMenuGames::Any,
                               132, 200, 15, {{{13, 1}, {0, 0}}}, 161, 14, &TOption::Width, &TOption::SetWidth,
                               2, true};
constexpr TStepperLayout Height{"media/menu_height.bmp", 20, 150, TMenuPage::Advanced, TMenuGames::Any,
                                132, 200, 15, {{{13, 1}, {0, 0}}}, 161, 14, &TOption::Height, &TOption::SetHeight,
                                2, true};

// Left-hand box turns figures to the left.
constexpr TSwitchLayout Rotate{"media/menu_rotate.bmp", 20, 200, TMenuPage::Basic, YesNoBoxes, true,
                               &TOption::RotateLeft, &TOption::SetRotateLeft};
// Whether clearing the board raises the level and brings new debris.
constexpr TSwitchLayout LevelChange{"media/menu_level_change.bmp", 150, 250, TMenuPage::Advanced, YesNoBoxes,
                                    true, &TOption::LevelChange, &TOption::SetLevelChange};
// Whether fixed blocks are hidden.
constexpr TSwitchLayout Invisible{"media/menu_invisible.bmp", 150, 200, TMenuPage::Advanced, YesNoBoxes, true,
                                  &TOption::Invisible, &TOption::SetInvisible};
// The game mode, on both pages: the endless game in the left box, the limited
// one in the right. It also decides which steppers the basic page shows.
constexpr TSwitchLayout GameMode{"media/menu_limit.bmp", 240, 100, TMenuPage::Both, GameModeBoxes, false,
                                 &TOption::Limited, &TOption::SetLimited};

// The start button: Enter starts a new game from the menu's current options,
// whichever option has the focus.
constexpr TButtonLayout StartButton{"media/start.bmp", {200, 325, 150, 80}, {TKey::Enter},
                                    [](const TDrawCommon &c) { return c.InMenu; },
                                    [](TDrawCommon &c) { c.NewGame(); }};
// The two page tabs: only the one that leads to the other page is up, so Page Up
// and Page Down press it, the one way there. The advanced tab stands at the
// lower right of the basic page, the basic tab at the lower left of the advanced one.
constexpr TButtonLayout AdvancedTab{"media/advanced.bmp", {356, 300, 215, 45}, {TKey::PageUp, TKey::PageDown},
                                    [](const TDrawCommon &c) { return c.InMenu && c.BasicPage; },
                                    [](TDrawCommon &c) { c.BasicPage = false; }};
constexpr TButtonLayout BasicTab{"media/basic.bmp", {0, 300, 195, 45}, {TKey::PageUp, TKey::PageDown},
                                 [](const TDrawCommon &c) { return c.InMenu && !c.BasicPage; },
                                 [](TDrawCommon &c) { c.BasicPage = true; }};

} // namespace MenuLayout
