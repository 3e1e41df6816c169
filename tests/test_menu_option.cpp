// What the menu's option items share (UMenuOption): shown and taking clicks by page and game mode, the focus walk and its frame.

#include "menu_screen.h"

namespace {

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

using MenuPage = TMenuScreenTest<TPageCase>;

TEST_P(MenuPage, ShowsAndTakesClicksOnlyForItsItems)
{
    const TPageCase &c = GetParam();
    screen.Common().BasicPage = c.BasicPage;
    screen.Options.SetLimited(c.Limited);
    if (c.InGame)
        screen.Common().EnterGame();

    std::vector<std::string> shown;
    std::vector<std::string> clickable;
    for (auto &[name, item] : screen.Named) {
        if (item->IsShown())
            shown.push_back(name);
        if (item->AcceptsClicks())
            clickable.push_back(name);
    }

    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(clickable, c.Clickable);
}

INSTANTIATE_TEST_SUITE_P(States, MenuPage, ::testing::ValuesIn(PageCases), CaseName);

// ---------------------------------------------------------------------------
// Focus

struct TFocusCase {
    const char *Name;
    bool BasicPage;
    bool Limited;
    std::vector<std::string> ReadingOrder;
};

const TFocusCase FocusCases[] = {
    {"BasicUnlimited", true, false, {"GameMode", "Speed", "Level", "Rotate", "Next"}},
    {"BasicLimited", true, true, {"GameMode", "Speed", "Level", "Rotate", "Figures", "Skill"}},
    {"AdvancedUnlimited", false, false, {"GameMode", "Height", "Width", "Invisible", "LevelChange"}},
    {"AdvancedLimited", false, true, {"GameMode", "Height", "Width", "Invisible", "LevelChange"}},
};

using MenuFocus = TMenuScreenTest<TFocusCase>;

// Tab from no focus walks the page's options in reading order and comes round
// again; Shift+Tab walks them backwards, starting at the last.
TEST_P(MenuFocus, TabWalksTheOptionsOfThePageInReadingOrder)
{
    const TFocusCase &c = GetParam();
    screen.Common().BasicPage = c.BasicPage;
    screen.Options.SetLimited(c.Limited);
    std::vector<std::string> forward = c.ReadingOrder;
    forward.push_back(c.ReadingOrder.front());
    EXPECT_EQ(FocusWalk(screen, true, static_cast<int>(forward.size())), forward);

    TMenuScreen fresh;
    fresh.Common().BasicPage = c.BasicPage;
    fresh.Options.SetLimited(c.Limited);
    std::vector<std::string> backward(c.ReadingOrder.rbegin(), c.ReadingOrder.rend());
    backward.push_back(c.ReadingOrder.back());
    EXPECT_EQ(FocusWalk(fresh, false, static_cast<int>(backward.size())), backward);
}

INSTANTIATE_TEST_SUITE_P(Pages, MenuFocus, ::testing::ValuesIn(FocusCases), CaseName);

// A focus left on the other page counts as none: Tab starts again at the first
// option of the page shown.
TEST(MenuFocusAcrossPages, TabAfterAPageChangeStartsAtTheFirstOptionUnlessTheFocusIsOnBoth)
{
    TMenuScreen screen;
    FocusWalk(screen, true, 2);
    ASSERT_TRUE(screen.Common().HasFocus(screen.Item("Speed")));
    screen.Box.KeyAt({TKey::PageDown});
    ASSERT_FALSE(screen.Common().BasicPage);
    EXPECT_EQ(FocusWalk(screen, true, 1), (std::vector<std::string>{"GameMode"}));
    // The mode switch is on both pages, and keeps the focus across them.
    screen.Box.KeyAt({TKey::PageUp});
    EXPECT_EQ(FocusWalk(screen, true, 1), (std::vector<std::string>{"Speed"}));
}

// The focused option is framed in the keys' colour just outside its picture; an
// option of the other page keeps no frame.
TEST(MenuFocusFrame, FramesTheFocusedOptionsPictureOnlyWhileItIsShown)
{
    TMenuScreen screen;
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
    const auto speed = TBitmap::FromFile("media/menu_speed.bmp");
    const int w = speed->Width();
    const int h = speed->Height();
    // Two outlines, one pixel out from the picture: (w + h + 10) * 2 pixels,
    // then (w + h + 6) * 2.
    EXPECT_EQ(framePixels(), 4 * (w + h) + 32);
    for (const TPointXY &p : std::vector<TPointXY>{{17, 147}, {18, 148}, {22 + w, 152 + h}, {21 + w, 151 + h}})
        EXPECT_EQ(screen.Box.Buffer->Pixel(p.X, p.Y), TDrawBox::KeyColor) << p.X << ", " << p.Y;
    screen.Box.KeyAt({TKey::PageDown});
    screen.Box.Render();
    EXPECT_EQ(framePixels(), 0);
}


} // namespace
