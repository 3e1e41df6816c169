// The picture buttons (UPictureButton) of the menu: the page tabs and the start button, clicked, keyed and painted.

#include "menu_screen.h"

namespace {

// ---------------------------------------------------------------------------
// Clicks that pass through several items in one pass

struct TTabCase {
    const char *Name;
    bool BasicPage;
    // Set before the click and expected back unchanged; the rows try each tab in both kinds of
    // game.
    bool Limited;
    TPointXY Click;
    bool NewBasicPage;
};

// The rows pin two opposite corners and the first pixel outside each side. The advanced tab
// answers from x 357 to 570 and y 301 to 344, the basic tab from x 1 to 194 over the same height.
// At x 356, where the advanced picture is painted from, a click already misses. The last two rows
// click where the tab of the page already shown would be, and the page must stay.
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
    // Taken after the setup and before the click, so the expected state differs from the starting
    // one only in the page the row names.
    TState expected = StateOf(screen);
    expected.BasicPage = c.NewBasicPage;

    screen.Box.ClickAt(c.Click.X, c.Click.Y);

    // Comparing whole states rather than the page alone also catches a side effect on anything
    // else that TState holds.
    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabClick, ::testing::ValuesIn(TabCases), CaseName);

struct TStartCase {
    const char *Name;
    bool BasicPage;
    TPointXY Click;
    bool Starts;
};

// The button answers from x 201 to 349 and y 326 to 404. Its picture is painted from 200, 325, so
// that first column and row miss, as do x 350 and y 405.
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
    // The basic or advanced page stays as the row set it even when a game starts; only the screen
    // page and the engine may change.
    TState expected = StateOf(screen);
    if (c.Starts) {
        expected.Page = TPage::Game;
        expected.HasEngine = true;
    }

    screen.Box.ClickAt(c.Click.X, c.Click.Y);

    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Start, StartClick, ::testing::ValuesIn(StartCases), CaseName);

// ---------------------------------------------------------------------------
// Keys

// Keys that need no focus: the page keys press the tab shown, Enter the start
// button; the rest do nothing on the menu.
struct TMenuKeyCase {
    const char *Name;
    bool BasicPage;
    TKeyPress Key;
    bool NewBasicPage;
    bool Starts;
};

// Either page key switches to the other page, whichever way it points: PageDown leads from basic
// to advanced and also from advanced to basic. Rows that leave the page alone repeat BasicPage as
// NewBasicPage, because the test assigns that value without a condition.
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
        expected.Page = TPage::Game;
        expected.HasEngine = true;
    }
    screen.Box.KeyAt(c.Key);
    EXPECT_EQ(StateOf(screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKey, ::testing::ValuesIn(MenuKeyCases), CaseName);

// ---------------------------------------------------------------------------
// Painting

const TPaintCase ButtonPaintCases[] = {
    {"BasicTab", "BasicTab", Unchanged, "media/basic.bmp", {0, 300}, false, {}, 0, false, 0, 0, 0, 0, 0},
    {"AdvancedTab", "AdvancedTab", Unchanged, "media/advanced.bmp", {356, 300}, false, {}, 0, false, 0, 0, 0, 0, 0},
    {"Start", "StartButton", Unchanged, "media/start.bmp", {200, 325}, false, {}, 0, false, 0, 0, 0, 0, 0},
};

using ButtonPaint = ItemPaint;

// The alias gives these tests a suite name of their own, so the instantiation below feeds them the
// three button rows only, apart from other suites built on ItemPaint.
TEST_P(ButtonPaint, DrawsItsPictureWithTheValueAtExactlyItsPixels) { ExpectPaintsAlone(screen, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonPaint, ::testing::ValuesIn(ButtonPaintCases), CaseName);

} // namespace
