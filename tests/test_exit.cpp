// The exit button, the Escape key and the game-over banner.
#include "game_screen.h"
#include "GameParts.h"

namespace {

TEST_F(GameScreen, ExitButtonLeavesOnlyForClicksInsideItsEdges)
{
    Start();
    for (const TEdgePoint &c : EdgePoints(GameLayout::ExitButton.Box)) {
        // An inside click leaves Page at Menu, so the game is entered again for each point;
        // otherwise a later outside click would still find Menu and fail.
        Common().EnterGame();
        Box->ClickAt(c.X, c.Y);
        EXPECT_EQ(Common().Page == TPage::Menu, c.Inside) << "click at " << c.X << ", " << c.Y;
    }
}

TEST_F(GameScreen, ExitButtonStillLeavesAfterTheGameEndsAndRecordsTheScore)
{
    Start();
    // Writing the counters straight into the core gives a known score without playing; Rows is
    // what comes back as RecordLines.
    TGameParts::Counters(*Core()).Score = 700;
    TGameParts::Counters(*Core()).Rows = 5;
    TGameParts::GameOver(*Core()) = true;
    Box->ClickAt(500, 380);
    EXPECT_TRUE(Common().Page == TPage::Menu);
    EXPECT_EQ(Options.RecordScore(), 700);
    EXPECT_EQ(Options.RecordLines(), 5);
}

TEST_F(GameScreen, BannerCoversTheBoardOnlyAfterTheGameEnds)
{
    const auto banner = TBitmap::FromFile("media/gameover.bmp");
    Start();
    Place(1, 4, 3);
    Box->Render();
    // The same area is compared before and after the flag is set, so the later match can't come
    // from a board that already looked like the banner.
    EXPECT_FALSE(SamePixels(Buffer(), 134, 150, *banner)) << "game running";
    EXPECT_EQ(Buffer().Pixel(CellX(4), CellY(5)), 0xE6E600u);

    TGameParts::GameOver(*Core()) = true;
    Box->Render();
    EXPECT_TRUE(SamePixels(Buffer(), 134, 150, *banner)) << "game over";
    // The final board stays below it; the figure and its turned outline go.
    EXPECT_EQ(Capture(Buffer(), CellX(6, 0), CellY(3, 0), 20, 20, {{'k', Black}}), ShadeCell('k'));
}

TEST_F(GameScreen, AfterTheGameEndsKeysPlayNothingAndEscapeStillLeaves)
{
    Start();
    Place(1, 4, 3);
    // Known cursor and offset values, so that a key which moves or resets either one shows up in
    // the checks below.
    Common().MoveCursor(4, 5);
    Common().FutureOffset = 5;
    TGameParts::GameOver(*Core()) = true;
    // The keys run one after another on the same screen, with the checks repeated after each so a
    // failure names its key. Escape is kept for last because it leaves the page.
    for (const TKeyPress key : std::vector<TKeyPress>{{TKey::Left}, {TKey::Right}, {TKey::Up}, {TKey::Down},
                                                      {TKey::Home}, {TKey::End}, {TKey::Enter}, {TKey::Enter, true},
                                                      {TKey::Space}, {TKey::R}, {TKey::H}, {TKey::PageUp},
                                                      {TKey::PageDown}}) {
        EXPECT_EQ(StateAfterKey(key), Untouched) << "key " << static_cast<int>(key.Key);
        EXPECT_EQ(std::pair(Common().Cursor.Column, Common().Cursor.Row), std::pair(4, 5));
        EXPECT_EQ(Common().FutureOffset, 5);
    }
    Box->KeyAt({TKey::Escape});
    EXPECT_TRUE(Common().Page == TPage::Menu);
}

// The game is still running here, since GameOver is not set, so leaving early must record the
// score too.
TEST_F(GameScreen, EscapeLeavesAsTheExitButtonDoesAndRecordsTheScore)
{
    Start();
    TGameParts::Counters(*Core()).Score = 700;
    TGameParts::Counters(*Core()).Rows = 5;
    Box->KeyAt({TKey::Escape});
    EXPECT_TRUE(Common().Page == TPage::Menu);
    EXPECT_EQ(Options.RecordScore(), 700);
    EXPECT_EQ(Options.RecordLines(), 5);
}

} // namespace
