// The menu switches (UMenuSwitch): their boxes clicked and keyed, and the frame on the value in force.

#include "menu_screen.h"

namespace {

// ---------------------------------------------------------------------------
// Switches

struct TBoxCase {
    // Serves as the test's suffix through CaseName, so it must be unique in the table and made of
    // characters gtest accepts in a name.
    const char *Name;
    // The page in force during the click. The mode boxes are tried on both pages, the rotation
    // boxes only on the basic one, and the level change and invisible boxes only on the advanced
    // one.
    bool BasicPage;
    // Set and Field must address the same option: Set puts it at a starting value and Field picks
    // the member of the state snapshot that the click may change.
    void (TOption::*Set)(bool);
    bool TState::*Field;
    TRect Box;
    bool Value; // what a click inside the box sets
};

// Each pair of neighbouring rows covers the two boxes of one switch, with opposite values.
// "RotateLeft" expects a click in its box to give true, and "RotateRight" expects false for the
// same field.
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

// Joins the click fixture with the table row, so Arrange can reach both the screen and GetParam.
class SwitchClick : public MenuClick, public ::testing::WithParamInterface<TBoxCase> {
protected:
    // Puts the screen on the row's page with the option at the given value. The snapshot is taken
    // last, so a caller gets the state just before its click and can alter one field to form the
    // expectation.
    TState Arrange(bool value)
    {
        const TBoxCase &c = GetParam();
        screen.Common().BasicPage = c.BasicPage;
        (screen.Options.*c.Set)(value);
        return StateOf(screen);
    }
};

// Starts from both values. For "Limited", a click from false must turn the field true, and a click
// from true must leave it so, which shows that a box chooses a value and does not flip it.
TEST_P(SwitchClick, InsideTheBoxSetsItsValue)
{
    const TBoxCase &c = GetParam();
    for (const bool before : {false, true}) {
        for (const TPointXY &p : InnerCorners(c.Box)) {
            // Arranged anew for each corner, because the previous click has already left the
            // option at c.Value. Without this, the later corners would pass even if their clicks
            // did nothing.
            TState expected = Arrange(before);
            // Only this field changes in the snapshot. Comparing the whole state then also catches
            // a click that alters something else.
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
        // Starts from the opposite value, since a click that wrongly counted would go unseen if
        // the option already held c.Value. For "Unlimited", whose value is false, the start is
        // true.
        const TState expected = Arrange(!c.Value);
        screen.Box.ClickAt(p.X, p.Y);
        EXPECT_EQ(StateOf(screen), expected) << "click at (" << p.X << ", " << p.Y << ")";
    }
}

// Ten rows through two tests make twenty test runs.
INSTANTIATE_TEST_SUITE_P(Boxes, SwitchClick, ::testing::ValuesIn(BoxCases), CaseName);

// ---------------------------------------------------------------------------
// Keys

struct TSwitchKeyCase {
    const char *Name;
    // The name by which screen.Item finds the switch that gets the focus.
    const char *Item;
    bool BasicPage;
    void (TOption::*Set)(bool);
    bool TState::*Field;
    TKeyPress Key;
    bool From;
    // May equal From. "RotateLeftStays" presses Left at true and expects true, so a Left that
    // merely flipped the switch would fail there.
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

// The mode switch runs opposite to the others. "LimitLeftIsEndless" starts at true and expects
// false after Left, whereas "RotateLeft" starts at false and expects true.
TEST_P(SwitchKey, OnTheFocusedSwitchChoosesItsValue)
{
    const TSwitchKeyCase &c = GetParam();
    screen.Common().BasicPage = c.BasicPage;
    (screen.Options.*c.Set)(c.From);
    TState expected = StateOf(screen);
    expected.*c.Field = c.To;
    // The focus is set directly, so the case depends on neither a click nor moving through the
    // other items first.
    screen.Common().Focus = &screen.Item(c.Item);
    screen.Box.KeyAt(c.Key);
    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchKey, ::testing::ValuesIn(SwitchKeyCases), CaseName);

// ---------------------------------------------------------------------------
// Painting

const TPaintCase SwitchPaintCases[] = {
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

using SwitchPaint = ItemPaint;

// The alias gives these cases a suite name of their own while they run on the shared ItemPaint
// fixture.
TEST_P(SwitchPaint, DrawsItsPictureWithTheValueAtExactlyItsPixels) { ExpectPaintsAlone(screen, GetParam()); }

// The two rows of a switch share picture and place. They differ in the value set and in two
// numbers, such as 504 and 538 for the limited frame against 450 and 497 for the unlimited one.
INSTANTIATE_TEST_SUITE_P(Switches, SwitchPaint, ::testing::ValuesIn(SwitchPaintCases), CaseName);

} // namespace
