// The main window's View menu: the colour-blind-safe board, the zoom, the
// preferences that keep both, and what assistive technology reads from the
// client area.

#include "UAboutWindow.h"
#include "UMainWindow.h"
#include "UPreferences.h"
#include "UScreenAccessible.h"
#include "TempFolder.h"
#include "UCore.h"
#include "UDrawCommon.h"
#include "EngineFixtures.h"
#include "UBoardView.h"
#include "UOption.h"
#include "UWebPageWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class ViewWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "view_window_tests";
        static char *argv[] = {name, nullptr};
        if (!QApplication::instance())
            application = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;

    ViewWindow() : source(std::filesystem::current_path())
    {
        // The game reads its pictures from, and writes config.ini to, the
        // working folder; the preferences go to a configuration folder of the
        // test's own, never the user's.
        std::filesystem::create_directory_symlink(source / "media", folder.path / "media");
        std::filesystem::current_path(folder.path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.File("config")));
    }
    ~ViewWindow() override
    {
        window.reset();
        std::filesystem::current_path(source);
    }

    TMainWindow &Open()
    {
        window.reset();
        window = std::make_unique<TMainWindow>(web, about);
        window->Start();
        return *window;
    }

    // A command of the menu bar's menus, by its object name.
    QAction &Action(const char *name)
    {
        for (QAction *top : window->menuBar()->actions())
            if (top->menu())
                for (QAction *action : top->menu()->actions())
                    if (action->objectName() == name)
                        return *action;
        ADD_FAILURE() << "no command " << name;
        static QAction none;
        return none;
    }
    QWidget &View() { return *window->centralWidget(); }
    std::string PreferencesFile() const { return folder.File("config/plenko/plenko.ini"); }

    std::filesystem::path source;
    TTempFolder folder;
    TWebPageWindow web;
    TAboutWindow about;
    std::unique_ptr<TMainWindow> window;
};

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

struct TDamage {
    const char *Name;
    const char *Content;
    const char *Said;
};

// A preferences file that does not read as preferences starts the game with
// the defaults and says so on the standard error.
TEST_F(ViewWindow, DamagedPreferencesGiveTheDefaultsAndALine)
{
    const TDamage cases[] = {
        {"zoom not a number", "[View]\nSafeBoard=true\nZoom=big\n", "zoom"},
        {"zoom out of range", "[View]\nZoom=9\n", "zoom"},
        {"switch not a switch", "[View]\nSafeBoard=maybe\nZoom=2\n", "colour-blind-safe"},
    };
    for (const TDamage &c : cases) {
        std::filesystem::create_directories(folder.File("config/plenko"));
        std::ofstream(PreferencesFile(), std::ios::binary | std::ios::trunc) << c.Content;
        testing::internal::CaptureStderr();
        TMainWindow &plenko = Open();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.Said), std::string::npos) << c.Name << ": " << said;
        EXPECT_NE(said.find("plenko.ini"), std::string::npos) << c.Name << ": " << said;
        const TViewOptions &view = plenko.Box->Common->View;
        EXPECT_TRUE(view.Zoom == 1 || std::string(c.Said) != "zoom") << c.Name;
        EXPECT_TRUE(!view.SafeBoard || std::string(c.Said) != "colour-blind-safe") << c.Name;
    }
}

TEST_F(ViewWindow, UnreadablePreferencesGiveTheDefaultsAndALine)
{
    // A folder where the file should be: no user, root included, can read it as a file.
    std::filesystem::create_directories(PreferencesFile());
    testing::internal::CaptureStderr();
    TMainWindow &plenko = Open();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    EXPECT_FALSE(plenko.Box->Common->View.SafeBoard);
    EXPECT_EQ(plenko.Box->Common->View.Zoom, 1);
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

// ---------------------------------------------------------------------------
// Assistive technology

// Qt delivers accessibility events only to a platform bridge that is active,
// which the offscreen platform has not; the events are heard by the AT-SPI
// reader of tests/window/a11y.sh. Here the tree is read as a reader reads it
// after each event.
class Accessible : public ViewWindow {
protected:
    void SetUp() override { Open(); }
    QAccessibleInterface &Root() { return *QAccessible::queryAccessibleInterface(&View()); }
    void Key(TKey key, bool shift = false) { window->KeyPress({key, shift}); }
};

TEST_F(Accessible, MenuOptionsAreNamedControlsWithTheirValues)
{
    QAccessibleInterface &root = Root();
    EXPECT_EQ(root.role(), QAccessible::Client);
    std::map<QString, std::pair<QAccessible::Role, QString>> seen;
    for (int i = 0; i < root.childCount(); ++i) {
        QAccessibleInterface *option = root.child(i);
        seen[option->text(QAccessible::Name)] = {option->role(), option->text(QAccessible::Value)};
        EXPECT_EQ(option->parent(), &root);
        EXPECT_EQ(root.indexOfChild(option), i);
    }
    // The basic page of a first start: a limited game of 10 figures on the
    // largest board at the highest speed it allows.
    const std::map<QString, std::pair<QAccessible::Role, QString>> basic{
        {"Game mode", {QAccessible::ComboBox, "limited"}}, {"Speed", {QAccessible::SpinBox, "8"}},
        {"Level", {QAccessible::SpinBox, "0"}},            {"Rotate", {QAccessible::ComboBox, "right"}},
        {"Figures", {QAccessible::SpinBox, "10"}},         {"Skill", {QAccessible::SpinBox, "0"}},
    };
    EXPECT_EQ(seen, basic);
}

TEST_F(Accessible, FocusFollowsTheFocusFrameAndTheValueItsSteps)
{
    EXPECT_EQ(Root().focusChild(), nullptr);
    Key(TKey::Tab);
    QAccessibleInterface *focused = Root().focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->state().focused);
    const QString first = focused->text(QAccessible::Name);
    Key(TKey::Tab);
    EXPECT_NE(Root().focusChild()->text(QAccessible::Name), first);
    // Speed, stepped down with minus.
    while (Root().focusChild()->text(QAccessible::Name) != "Speed")
        Key(TKey::Tab);
    Key(TKey::Minus);
    EXPECT_EQ(Root().focusChild()->text(QAccessible::Value), "7");
}

TEST_F(Accessible, BoardIsATableOfCellsSayingWhatAClickPlays)
{
    window->Box->Common->NewGame();
    window->Box->ClickAt(1000, 1000);
    window->Redraw();
    QAccessibleInterface &root = Root();
    QAccessibleInterface *board = nullptr;
    std::map<QString, QString> counters;
    for (int i = 0; i < root.childCount(); ++i) {
        QAccessibleInterface *part = root.child(i);
        if (part->role() == QAccessible::Table)
            board = part;
        else
            counters[part->text(QAccessible::Name)] = part->text(QAccessible::Value);
    }
    ASSERT_NE(board, nullptr);
    const std::map<QString, QString> start{{"Score", "0"}, {"Rows", "0"}, {"Figures left", "9"}};
    EXPECT_EQ(counters, start);
    QAccessibleTableInterface *table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 20);
    EXPECT_EQ(table->columnCount(), 10);
    const TCore &core = *window->Box->Common->Core();
    // Every cell against the game: the words of its move.
    std::set<QString> words;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 10; ++c) {
            QAccessibleInterface *cell = table->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c);
            words.insert(cell->text(QAccessible::Name));
            const int right = core.RightReach->Get(c + 1, r + 1);
            const int down = core.DownReach->Get(c + 1, r + 1);
            const bool figure = core.Figure().Shape.Get(c + 1 - core.Falling().Column, r + 1 - core.Falling().Row) == 1;
            if (!figure && right > 0 && down == 0 && core.LeftReach->Get(c + 1, r + 1) == 0) {
                EXPECT_EQ(cell->text(QAccessible::Name), QString("move right %1").arg(right - 1));
            }
            if (!figure && down > 0 && right == 0 && core.LeftReach->Get(c + 1, r + 1) == 0) {
                EXPECT_EQ(cell->text(QAccessible::Name), QString("fall %1").arg(down - 1));
            }
        }
    EXPECT_TRUE(words.count("empty"));
    EXPECT_TRUE(words.count("drop") || words.count("turn"));
    EXPECT_TRUE(words.count("move left 1"));
    EXPECT_TRUE(words.count("fall 3"));
}

TEST_F(Accessible, CursorCellTakesTheFocusCountersChangeAfterATurnAndTheEndIsNamed)
{
    window->Box->Common->NewGame();
    window->Box->ClickAt(1000, 1000);
    window->Redraw();
    Key(TKey::Down);
    const TDrawCommon &common = *window->Box->Common;
    QAccessibleInterface *focused = Root().focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->role(), QAccessible::Cell);
    EXPECT_TRUE(focused->state().focused);
    EXPECT_EQ(focused->tableCellInterface()->rowIndex(), common.Cursor.Row - 1);
    EXPECT_EQ(focused->tableCellInterface()->columnIndex(), common.Cursor.Column - 1);
    // Dropping every figure ends the limited game of ten: the figures left count
    // down, the root says the game is over.
    const auto figuresLeft = [this] {
        for (int i = 0; i < Root().childCount(); ++i)
            if (Root().child(i)->text(QAccessible::Name) == "Figures left")
                return Root().child(i)->text(QAccessible::Value).toInt();
        return -1;
    };
    ASSERT_EQ(figuresLeft(), 9);
    for (int left = 9; left > 0 && !window->Box->Common->Core()->IsGameOver(); --left) {
        Key(TKey::Space);
        if (window->Box->Common->Core()->IsGameOver())
            break;
        ASSERT_EQ(figuresLeft(), left - 1);
    }
    if (!window->Box->Common->Core()->IsGameOver())
        Key(TKey::Space);
    ASSERT_TRUE(window->Box->Common->Core()->IsGameOver());
    // The end, with the final counters in the screen's name.
    EXPECT_EQ(Root().text(QAccessible::Name), QString("Game over, score %1, rows %2")
                                                   .arg(window->Box->Common->Core()->Options->Score())
                                                   .arg(window->Box->Common->Core()->Options->Lines()));
}

} // namespace
