// The main window's View menu (the colour-blind-safe board and the zoom, and
// that both come back at the next start) and its Game menu's Undo, Redo and
// Restart, and its game codes, headless.

#include "main_window.h"
#include "ModalAnswer.h"
#include "GameParts.h"
#include "UCore.h"
#include "UDrawCommon.h"
#include "UGameCode.h"
#include "EngineFixtures.h"
#include "UBoardView.h"
#include "UOption.h"
#include "UBestGames.h"
#include "UBestGamesWindow.h"
#include "UDailyPuzzle.h"
#include "UPuzzleGames.h"
#include "UViewOptions.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QGuiApplication>
#include <QTest>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Zoom

TEST_F(ViewWindow, ZoomStepsByWholeFactorsFromOneToFourAndSizesTheWindow)
{
    TMainWindow &plenko = Open();
    plenko.show();
    // What the window adds around the client area, measured at zoom 1 after showing it. It must
    // stay the same at the other zooms, so the window grows by exactly as much as the view.
    const QSize frame = plenko.size() - View().size();
    // The fourth step repeats 4 because zooming stops there: the view stays at 2288 x 1640.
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
    // Triggering a disabled action does nothing, so the size must not fall below zoom 1.
    Action("ZoomOutAction").trigger();
    EXPECT_EQ(View().size(), QSize(572, 410));
}

// Ctrl+= is there beside Ctrl++ because on many keyboards the plus sign is Shift and the equals
// key.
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
                if (core.RightReach().Get(c, r) == 2 && core.DownReach().Get(c, r) == 0 && core.LeftReach().Get(c, r) == 0)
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
    // The first window is destroyed inside this call, so the values checked below can have come
    // only from what it kept, not from memory.
    TMainWindow &again = Open();
    EXPECT_TRUE(Action("SafeBoardAction").isChecked());
    EXPECT_TRUE(again.Box->Common->View.SafeBoard);
    EXPECT_EQ(again.Box->Common->View.Zoom, 3);
    EXPECT_EQ(View().size(), QSize(572 * 3, 410 * 3));
    EXPECT_TRUE(std::filesystem::exists(PreferencesFile()));
    // The window is closed and destroyed before the file is measured, so anything it writes while
    // ending is counted too.
    window->close();
    window.reset();
    // The game's own settings file keeps its layout.
    EXPECT_EQ(std::filesystem::file_size(folder.File("config.ini")), 56u);
}

// Regression guards: the largest zoom was refused when the preferences were
// read (the next start was at actual size), and turning the colour-blind-safe
// board on or off was not saved until a zoom change happened to save it. Each
// change alone comes back at the next start.
TEST_F(ViewWindow, EachViewChangeAloneComesBackAtTheNextStart)
{
    const struct {
        const char *Name;
        std::vector<const char *> Actions;
        bool SafeBoard;
        int Zoom;
    } cases[] = {
        {"the safe board on", {"SafeBoardAction"}, true, 1},
        {"the safe board on and off again", {"SafeBoardAction", "SafeBoardAction"}, false, 1},
        {"zoom 2", {"ZoomInAction"}, false, 2},
        {"the largest zoom", {"ZoomInAction", "ZoomInAction", "ZoomInAction"}, false, TViewOptions::MaxZoom},
        {"zoomed in and out", {"ZoomInAction", "ZoomInAction", "ZoomOutAction"}, false, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(folder.File("config"));
        Open();
        for (const char *action : c.Actions)
            Action(action).trigger();
        Open();
        EXPECT_EQ(window->Box->Common->View.SafeBoard, c.SafeBoard);
        EXPECT_EQ(Action("SafeBoardAction").isChecked(), c.SafeBoard);
        EXPECT_EQ(window->Box->Common->View.Zoom, c.Zoom);
    }
}

TEST_F(ViewWindow, ShortcutTurnsTheSafeBoardOn)
{
    Open();
    EXPECT_EQ(Action("SafeBoardAction").shortcut(), QKeySequence("Ctrl+B"));
}

// Regression guard: what a kill left beside the game's own files stayed until
// the next write of the same file. The start removes those, and only those.
TEST_F(ViewWindow, StartRemovesWhatKilledWritesOfTheGamesFilesLeft)
{
    const std::vector<std::string> leftovers{".config.ini.k1ll3d", ".current.sav.AbC123", ".bestgames.txt.zz0099",
                                             ".reviews.txt.Q1w2E3"};
    const std::vector<std::string> kept{".notes.txt.AbC123", ".config.ini.short", ".current.sav.AbC123.bak"};
    for (const std::string &name : leftovers)
        std::ofstream(folder.File(name), std::ios::binary) << "half written";
    for (const std::string &name : kept)
        std::ofstream(folder.File(name), std::ios::binary) << "not the game's";
    Open();
    for (const std::string &name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(folder.File(name))) << name;
    for (const std::string &name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
}

// Regression guard: the window counted a game under the options it ended with,
// the figure limit grown by the skill bonus and the level raised by a cleared
// board, not those it started with. A loaded game's start is its file's
// options with the bonus figures taken off.
TEST_F(ViewWindow, GameIsCountedUnderTheOptionsItStartedWith)
{
    Open();
    TMenuOptions start;
    start.SetLimited(true);
    start.SetFigureLimit(10);
    start.SetSkill(1);
    start.SetLevelChange(true);
    std::unique_ptr<TCore> game = TCore::Create(start.Settings(), TChance(5));
    fixtures::PrepareRowsForBar(*game, 4, 3);
    TGameParts::Counters(*game).FiguresUsed = 10;
    window->Box->LoadGame(std::move(game));
    ASSERT_TRUE(window->Box->Common->PlayTurn({TTurnKind::Drop, 0}).Cleared);
    const TCore &core = *window->Box->Common->Core();
    ASSERT_EQ(core.Settings().FigureLimit, 14);
    ASSERT_EQ(core.Settings().Level, 1);
    for (int k = 0; k < 20 && !core.IsGameOver(); ++k)
        window->Box->Common->PlayTurn({TTurnKind::Drop, 0});
    ASSERT_TRUE(core.IsGameOver());
    // The window takes the game's end from the session as it redraws.
    window->Redraw();

    std::ifstream file(folder.File(BestGamesFileName), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string started = "stats\t" + CategoryText(CategoryOf(start)) + "\t1 1 4 ";
    EXPECT_NE(text.find(started), std::string::npos) << text;
    EXPECT_EQ(text.find(CategoryText(CategoryOf(core.Settings()))), std::string::npos) << text;
}

// ---------------------------------------------------------------------------
// Game > Undo, Redo, Restart

using fixtures::EngineBytes;

// Follows one turn through undo, redo and restart, checking at each stop both the offered commands
// and the engine's whole state as bytes.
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
    // The game is changed directly here, past the window's own commands, so the window is told to
    // redraw before its actions are read. After the menu commands below no such call is made: they
    // must bring the offers up to date themselves.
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
    // Restart keeps the turns for Redo: with one turn played, a single Redo leads from the start
    // back to the state after it.
    Action("RedoAction").trigger();
    EXPECT_EQ(offered(), (Offers{true, false, true}));

    plenko.LeaveToMenu();
    EXPECT_EQ(offered(), (Offers{false, false, false})) << "left to the menu";
}

// The lists are compared whole, so an added key or another order fails. Order matters because Qt
// treats the first shortcut as the primary one.
TEST_F(ViewWindow, UndoAndRedoKeysAreTheUsualOnes)
{
    Open();
    EXPECT_EQ(Action("UndoAction").shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(Action("RedoAction").shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_TRUE(Action("RestartAction").shortcuts().isEmpty());
}

// ---------------------------------------------------------------------------
// Game > Copy Game Code, Play Game Code..., Puzzle of the Day, Copy Result

// Copy Game Code and Copy Result are offered for a game with a code on the
// screen; a loaded game has none (its saved form holds no seed), nor has the menu.
TEST_F(ViewWindow, TheCodeEntriesAreOfferedOnlyForAGameWithACode)
{
    TMainWindow &plenko = Open();
    const auto offered = [this] {
        return std::vector<bool>{Action("CopyGameCodeAction").isEnabled(), Action("CopyResultAction").isEnabled(),
                                 Action("PlayGameCodeAction").isEnabled(),
                                 Action("PuzzleOfTheDayAction").isEnabled()};
    };
    using Offers = std::vector<bool>;
    EXPECT_EQ(offered(), (Offers{false, false, true, true})) << "on the menu screen";
    plenko.Box->Common->NewGame();
    plenko.Redraw();
    EXPECT_EQ(offered(), (Offers{true, true, true, true})) << "a new game";
    plenko.LeaveToMenu();
    EXPECT_EQ(offered(), (Offers{false, false, true, true})) << "left to the menu";
    plenko.Box->LoadGame(fixtures::SmallGame(10, 20, 2));
    plenko.Redraw();
    EXPECT_EQ(offered(), (Offers{false, false, true, true})) << "a loaded game";
}

// The code copied is the game's as it started, after turns too, and plays
// the same game again; the result line names the puzzle's date.
// Starts the puzzle of the day as the clock reads 2027-01-02.
void StartTheJan2Puzzle(QAction &puzzleOfTheDay)
{
    qputenv("PLENKO_TEST_NOW", "1798848000");
    puzzleOfTheDay.trigger();
    qunsetenv("PLENKO_TEST_NOW");
}

TEST_F(ViewWindow, TheCopiedCodePlaysTheSameGameAndTheResultNamesThePuzzle)
{
    TMainWindow &plenko = Open();
    TDrawCommon &common = *plenko.Box->Common;
    common.NewGame();
    plenko.Redraw();
    const std::string start = EngineBytes(*common.Core());
    for (int turn = 0; turn < 5; ++turn)
        common.PlayTurn({TTurnKind::Drop, 0});
    plenko.Redraw();
    Action("CopyGameCodeAction").trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.toStdString(), GameCodeText(*plenko.Box->Session().Code()));
    plenko.LeaveToMenu();
    plenko.PlayGameCode(copied.toLower().replace("-", " "));
    EXPECT_EQ(EngineBytes(*common.Core()), start);
    EXPECT_TRUE(plenko.ResultLine().startsWith("Plenko game " + copied + ": 0 points, 0 rows")) << plenko.ResultLine().toStdString();

    plenko.LeaveToMenu();
    StartTheJan2Puzzle(Action("PuzzleOfTheDayAction"));
    EXPECT_EQ(plenko.ResultLine(), "Plenko Puzzle of 2027-01-02: 0 points, 0 rows, 0 four-row removals");
    EXPECT_EQ(common.Core()->Settings().FigureLimit, 100);
}

// Regression guard for the puzzle of the day counted among the settings'
// kinds: its end is counted and entered in puzzlegames.txt under its date,
// its name asked once, the table then shown with that day first ("Puzzle of
// 2027-01-02") and its row marked; bestgames.txt keeps its bytes.
TEST_F(ViewWindow, AFinishedPuzzleIsFiledUnderItsDayAndNotInTheBestGames)
{
    const std::string dayText = "2027-01-02";
    const std::int64_t day = UtcDay(1798848000);
    ASSERT_EQ(DayText(day), dayText);
    // Another kind's best game, whose file must come through as it was.
    TBestGames others;
    TBestGame earlier;
    earlier.Name = "Earlier";
    earlier.Score = 50;
    earlier.Date = 1797438605;
    others.Enter(CategoryOf(TOption()), earlier);
    others.Count(CategoryOf(TOption()), 50, 0, true);
    {
        std::ofstream file(folder.File(BestGamesFileName), std::ios::binary);
        file << others.Text();
    }
    const auto bytes = [](const std::string &path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    const std::string bestBefore = bytes(folder.File(BestGamesFileName));

    TMainWindow &plenko = Open();
    TModalAnswer answer("Daily");
    const QStringList &asked = answer.Asked;
    StartTheJan2Puzzle(Action("PuzzleOfTheDayAction"));
    ASSERT_EQ(plenko.Box->Session().PuzzleDay(), day);
    const int score = PlayToItsEndWithAScore(plenko);
    ASSERT_GT(score, 0);
    plenko.LeaveToMenu();
    QElapsedTimer clock;
    clock.start();
    const auto shown = [&plenko] {
        auto *best = plenko.findChild<TBestGamesWindow *>();
        return best != nullptr && best->isVisible() ? best : nullptr;
    };
    while (clock.elapsed() < 5000 && !shown())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // A second leave and a redraw ask nothing more.
    plenko.Redraw();
    for (int spin = 0; spin < 20; ++spin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    answer.Stop();

    EXPECT_EQ(asked, QStringList{"New best game"});
    ASSERT_NE(shown(), nullptr) << "the table is not shown after the name";
    TBestGamesWindow &best = *shown();
    EXPECT_EQ(best.Chooser.itemText(0), QString("Puzzle of 2027-01-02"));
    EXPECT_EQ(best.Chooser.currentIndex(), 0);
    ASSERT_GE(best.Table.rowCount(), 1);
    EXPECT_EQ(best.Table.item(0, 1)->text(), QString("Daily"));
    ASSERT_EQ(best.Table.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(best.Table.selectionModel()->selectedRows().front().row(), 0);

    EXPECT_EQ(bytes(folder.File(BestGamesFileName)), bestBefore) << "the puzzle went into the best games";
    const TPuzzleGamesFile puzzles = LoadPuzzleGames(folder.File(PuzzleGamesFileName));
    ASSERT_EQ(puzzles.Table.Days.size(), 1U) << bytes(folder.File(PuzzleGamesFileName));
    ASSERT_EQ(puzzles.Table.Days.begin()->first, day);
    const TCategory kind = CategoryOf(PuzzleOfTheDay(day).Settings);
    const TBestGames &table = puzzles.Table.Days.begin()->second;
    ASSERT_EQ(table.Categories.count(kind), 1U) << bytes(folder.File(PuzzleGamesFileName));
    const TCategoryTable &entry = table.Categories.at(kind);
    ASSERT_EQ(entry.Games.size(), 1U);
    EXPECT_EQ(entry.Games[0].Name, "Daily");
    EXPECT_EQ(entry.Games[0].Score, score);
    EXPECT_EQ(entry.Stats.Played, 1);
    EXPECT_EQ(entry.Stats.Finished, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.File(KeptNotesFileName))) << "the end is not settled";
}

// A write of the puzzles' best games that fails is told in the one box of
// what was not saved, naming puzzlegames.txt, after the name is asked.
TEST_F(ViewWindow, AFailedWriteOfThePuzzlesBestGamesIsTold)
{
    TMainWindow &plenko = Open();
    // Taken, after the start read it, by a folder no rename can replace.
    std::filesystem::create_directories(folder.File(PuzzleGamesFileName) + "/inside");
    TModalAnswer answer("Daily");
    const QStringList &asked = answer.Asked;
    StartTheJan2Puzzle(Action("PuzzleOfTheDayAction"));
    ASSERT_GT(PlayToItsEndWithAScore(plenko), 0);
    plenko.LeaveToMenu();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000 && asked.size() < 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int spin = 0; spin < 20; ++spin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    answer.Stop();
    ASSERT_EQ(asked.size(), 2) << asked.join(" | ").toStdString();
    EXPECT_EQ(asked[0], QString("New best game"));
    EXPECT_TRUE(asked[1].startsWith("Not saved: Your best games could not be saved to \"puzzlegames.txt\""))
        << asked[1].toStdString();
    EXPECT_FALSE(std::filesystem::exists(folder.File(BestGamesFileName))) << "the puzzle went into the best games";
}

// The dialog of Play Game Code...: its field has the keys, a name for screen
// readers and its label's shortcut; a bad code typed there is told in a box
// that says why, and nothing starts; a good one, typed in lower case with
// spaces, starts its game.
TEST_F(ViewWindow, TheCodeDialogIsReadAndTypedAndABadCodeStartsNothing)
{
    TMainWindow &plenko = Open();
    TDrawCommon &common = *plenko.Box->Common;
    TGameCode code;
    code.Seed = 12345;
    const QString good = QString::fromStdString(GameCodeText(code)).toLower().replace("-", " ");
    QString bad = QString::fromStdString(GameCodeText(code));
    bad[3] = bad[3] == 'A' ? 'B' : 'A';

    QString field, boxText;
    // Types `text` into the dialog once it is up, and notes what the box that
    // follows says.
    const auto typeWhenAsked = [&](const QString &text) {
        QTimer::singleShot(0, [&, text] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto *edit = dialog->findChild<QLineEdit *>("GameCodeEdit");
            ASSERT_NE(edit, nullptr);
            // The widget that has the keys once the dialog is active.
            EXPECT_EQ(dialog->focusWidget(), edit);
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(edit);
            field = read->text(QAccessible::Name);
            const QLabel *label = dialog->findChild<QLabel *>();
            EXPECT_EQ(label->buddy(), edit);
            EXPECT_TRUE(label->text().startsWith("&"));
            QTest::keyClicks(edit, text);
            QTimer::singleShot(0, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    boxText = box->text();
                    box->accept();
                }
            });
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };

    typeWhenAsked(bad);
    Action("PlayGameCodeAction").trigger();
    EXPECT_EQ(field, "Game code");
    EXPECT_TRUE(boxText.contains("does not pass its check")) << boxText.toStdString();
    EXPECT_EQ(common.Page, TPage::Menu);
    EXPECT_EQ(common.Core(), nullptr);

    boxText.clear();
    typeWhenAsked(good);
    Action("PlayGameCodeAction").trigger();
    EXPECT_TRUE(boxText.isEmpty()) << boxText.toStdString();
    EXPECT_EQ(common.Page, TPage::Game);
    ASSERT_TRUE(plenko.Box->Session().Code());
    EXPECT_EQ(plenko.Box->Session().Code()->Seed, 12345u);
}

} // namespace
