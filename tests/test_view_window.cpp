// The main window's View menu (the colour-blind-safe board and the zoom, and
// that both come back at the next start) and its Game menu's Undo, Redo and
// Restart, headless.

#include "main_window.h"
#include "UCore.h"
#include "UDrawCommon.h"
#include "EngineFixtures.h"
#include "UBoardView.h"
#include "UOption.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Zoom

TEST_F(ViewWindow, ZoomStepsByWholeFactorsFromOneToFourAndSizesTheWindow)
{
    TMainWindow &plenko = Open();
    plenko.show();
    const QSize frame = plenko.size() - View().size();
    const int expected[] = {2, 3, 4, 4};
    for (int zoom : expected) {
        Action("ZoomInAction").trigger();
        EXPECT_EQ(View().size(), QSize(572 * zoom, 410 * zoom));
        EXPECT_EQ(plenko.size(), View().size() + frame) << "window at zoom " << zoom;
    }
    EXPECT_FALSE(Action("ZoomInAction").isEnabled());
    Action("ZoomOutAction").trigger();
    EXPECT_EQ(View().size(), QSize(572 * 3, 410 * 3));
    Action("ActualSizeAction").trigger();
    EXPECT_EQ(View().size(), QSize(572, 410));
    EXPECT_EQ(plenko.size(), QSize(572, 410) + frame);
    EXPECT_FALSE(Action("ZoomOutAction").isEnabled());
    Action("ZoomOutAction").trigger();
    EXPECT_EQ(View().size(), QSize(572, 410));
}

TEST_F(ViewWindow, ZoomKeysAreTheUsualOnes)
{
    Open();
    const auto keys = [this](const char *name) { return Action(name).shortcuts(); };
    EXPECT_TRUE(keys("ZoomInAction").contains(QKeySequence("Ctrl++")));
    EXPECT_TRUE(keys("ZoomInAction").contains(QKeySequence("Ctrl+=")));
    EXPECT_TRUE(keys("ZoomOutAction").contains(QKeySequence("Ctrl+-")));
    EXPECT_TRUE(keys("ActualSizeAction").contains(QKeySequence("Ctrl+0")));
}

// Every window pixel of a zoomed square is a click on that square's pixel:
// the last pixel of a reach cell plays that cell, not its neighbour.
TEST_F(ViewWindow, ClicksAtEveryZoomLandOnTheSameCells)
{
    for (int zoom = 1; zoom <= 4; ++zoom) {
        TMainWindow &plenko = Open();
        Action("ActualSizeAction").trigger();
        for (int i = 1; i < zoom; ++i)
            Action("ZoomInAction").trigger();
        plenko.show();
        plenko.Box->Common->NewGame();
        plenko.Box->ClickAt(1000, 1000);
        const TCore &core = *plenko.Box->Common->Core();
        const TBoardView *board = nullptr;
        for (const auto &item : plenko.Box->Items)
            if (auto *cell = dynamic_cast<TBoardView *>(item.get()))
                board = cell;
        ASSERT_NE(board, nullptr);
        // The right-hand reach cell of the first step that moves.
        int column = 0;
        int row = 0;
        for (int c = 1; c <= board->Place.Columns && column == 0; ++c)
            for (int r = 1; r <= board->Place.Rows && column == 0; ++r)
                if (core.RightReach->Get(c, r) == 2 && core.DownReach->Get(c, r) == 0 && core.LeftReach->Get(c, r) == 0)
                    column = c, row = r;
        ASSERT_NE(column, 0);
        const int x = board->Place.Left + (column - 1) * 20 + 19;
        const int y = board->Place.Top + (row - 1) * 20 + 19;
        const int before = core.Falling().Column;
        QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(x * zoom + zoom - 1, y * zoom + zoom - 1));
        EXPECT_EQ(plenko.Box->Common->Core()->Falling().Column, before + 1) << "zoom " << zoom;
    }
}

// ---------------------------------------------------------------------------
// Preferences

TEST_F(ViewWindow, SafeBoardAndZoomComeBackAtTheNextStart)
{
    Open();
    EXPECT_FALSE(Action("SafeBoardAction").isChecked());
    Action("SafeBoardAction").trigger();
    Action("ZoomInAction").trigger();
    Action("ZoomInAction").trigger();
    TMainWindow &again = Open();
    EXPECT_TRUE(Action("SafeBoardAction").isChecked());
    EXPECT_TRUE(again.Box->Common->View.SafeBoard);
    EXPECT_EQ(again.Box->Common->View.Zoom, 3);
    EXPECT_EQ(View().size(), QSize(572 * 3, 410 * 3));
    EXPECT_TRUE(std::filesystem::exists(PreferencesFile()));
    window->close();
    window.reset();
    // The game's own settings file keeps its layout.
    EXPECT_EQ(std::filesystem::file_size(folder.File("config.ini")), 56u);
}

TEST_F(ViewWindow, ShortcutTurnsTheSafeBoardOn)
{
    Open();
    EXPECT_EQ(Action("SafeBoardAction").shortcut(), QKeySequence("Ctrl+B"));
}

// ---------------------------------------------------------------------------
// Game > Undo, Redo, Restart

using fixtures::EngineBytes;

TEST_F(ViewWindow, UndoRedoAndRestartAreOfferedWhereTheyDoSomething)
{
    TMainWindow &plenko = Open();
    const auto offered = [this] {
        return std::vector<bool>{Action("UndoAction").isEnabled(), Action("RedoAction").isEnabled(),
                                 Action("RestartAction").isEnabled()};
    };
    using Offers = std::vector<bool>;
    EXPECT_EQ(offered(), (Offers{false, false, false})) << "on the menu screen";
    TDrawCommon &common = *plenko.Box->Common;
    common.NewGame();
    plenko.Redraw();
    EXPECT_EQ(offered(), (Offers{false, false, false})) << "a new game";
    const std::string start = EngineBytes(*common.Core());
    common.PlayTurn({TTurnKind::Drop, 0});
    plenko.Redraw();
    const std::string dropped = EngineBytes(*common.Core());
    EXPECT_EQ(offered(), (Offers{true, false, true})) << "after a turn";

    Action("UndoAction").trigger();
    EXPECT_EQ(EngineBytes(*common.Core()), start);
    EXPECT_EQ(offered(), (Offers{false, true, false})) << "back at the start";
    Action("RedoAction").trigger();
    EXPECT_EQ(EngineBytes(*common.Core()), dropped);
    EXPECT_EQ(offered(), (Offers{true, false, true})) << "played again";
    Action("RestartAction").trigger();
    EXPECT_EQ(EngineBytes(*common.Core()), start);
    Action("RedoAction").trigger();
    EXPECT_EQ(offered(), (Offers{true, false, true}));

    plenko.LeaveToMenu();
    EXPECT_EQ(offered(), (Offers{false, false, false})) << "left to the menu";
}

TEST_F(ViewWindow, UndoAndRedoKeysAreTheUsualOnes)
{
    Open();
    EXPECT_EQ(Action("UndoAction").shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(Action("RedoAction").shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_TRUE(Action("RestartAction").shortcuts().isEmpty());
}

} // namespace
