// The windows as they are built: the About window's texts, fonts and places,
// the web page window's size, the keys the client area passes to the game and
// the message about a damaged settings file. Their places on a real screen are
// checked by tests/window/start.sh.

#include "EngineFixtures.h"
#include "GameParts.h"
#include "ModalAnswer.h"
#include "QtApplication.h"
#include "UAboutWindow.h"
#include "UBestGamesWindow.h"
#include "UOption.h"
#include "UReplayFile.h"
#include "UTurn.h"
#include "UMainWindow.h"
#include "UScreenView.h"
#include "UWebPageWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A failed comparison shows the text, not its UTF-16 code units.
void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class Windows : public TWithApplication {};

TEST_F(Windows, AboutWindowShowsItsThreeLinesAtTheirPlaces)
{
    TAboutWindow about;
    EXPECT_EQ(about.windowTitle(), QString("About Plenko "));
    EXPECT_EQ(about.size(), QSize(205, 120));
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "the About window can be resized";
    EXPECT_EQ(about.pos(), QPoint(286, 187));
    EXPECT_TRUE(about.isHidden());

    struct TLine {
        const char *Name;
        const QLabel &Label;
        QString Text;
        QPoint Place;
        int Pixels;
        bool Bold;
    };
    const TLine lines[] = {
        {"NameLabel", about.NameLabel, "Plenko", {8, 16}, 21, true},
        {"VersionLabel", about.VersionLabel, "Version :Plenko for windows 1.04", {8, 56}, 11, false},
        // The release line's words are the game's own; only its place is fixed.
        {"ReleaseLabel", about.ReleaseLabel, about.ReleaseLabel.text(), {8, 72}, 11, false},
    };
    for (const TLine &line : lines) {
        EXPECT_EQ(line.Label.text(), line.Text) << line.Name;
        EXPECT_FALSE(line.Label.text().isEmpty()) << line.Name;
        EXPECT_EQ(line.Label.pos(), line.Place) << line.Name;
        EXPECT_EQ(line.Label.font().pixelSize(), line.Pixels) << line.Name;
        EXPECT_EQ(line.Label.font().bold(), line.Bold) << line.Name;
        // Each line is shown whole inside the window.
        EXPECT_TRUE(about.rect().contains(line.Label.geometry())) << line.Name;
        EXPECT_GE(line.Label.width(), line.Label.sizeHint().width()) << line.Name;
    }
    about.ensurePolished();
    EXPECT_EQ(about.NameLabel.palette().color(about.NameLabel.foregroundRole()), QColor(Qt::black));
    EXPECT_EQ(about.font().family(), QString("MS Sans Serif"));
}

// The main window makes its About window when the player first opens it, not
// at start (measuring its lines would cost every start the loading of its
// fonts), and shows that same window each time after.
TEST_F(Windows, MainWindowMakesOneAboutWindowWhenFirstOpened)
{
    const auto aboutWindows = [] {
        std::vector<bool> shown;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (const auto *about = dynamic_cast<TAboutWindow *>(top))
                shown.push_back(about->isVisible());
        return shown;
    };
    TWebPageWindow web;
    TMainWindow window(web);
    QAction *open = nullptr;
    for (QAction *top : window.menuBar()->actions())
        if (top->menu())
            for (QAction *action : top->menu()->actions())
                if (action->objectName() == "AboutAction")
                    open = action;
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(aboutWindows(), std::vector<bool>{});
    for (int opened = 1; opened <= 2; ++opened) {
        open->trigger();
        EXPECT_EQ(aboutWindows(), std::vector<bool>{true}) << "opened " << opened << " times";
    }
}

TEST_F(Windows, WebPageWindowIsFixedInSizeAndHiddenUntilAPageOpens)
{
    TWebPageWindow web;
    EXPECT_EQ(web.size(), QSize(594, 450));
    EXPECT_EQ(web.minimumSize(), web.maximumSize()) << "the web page window can be resized";
    EXPECT_EQ(web.pos(), QPoint(100, 33));
    EXPECT_TRUE(web.isHidden());
    EXPECT_EQ(web.Browser, nullptr) << "the browser is loaded before a page is opened";
}

// What the client area passes to the game for a key typed on it: the whole
// road from the toolkit's key event, modifiers included.
struct TKeyCase {
    const char *Name;
    int QtKey;
    Qt::KeyboardModifiers Modifiers;
    std::optional<TKeyPress> Expected;
};

std::string Describe(const std::optional<TKeyPress> &press)
{
    // In the order of TKey.
    constexpr const char *Names[] = {"Left",  "Right", "Up",  "Down",   "Home",  "End", "PageUp", "PageDown",
                                     "Enter", "Space", "Tab", "Escape", "Minus", "Plus", "R",     "H"};
    if (!press)
        return "nothing";
    return std::string(Names[static_cast<int>(press->Key)]) + (press->Shift ? " with Shift" : "");
}

// Regressions: the keypad's Enter played as Space (a drop instead of the
// cursor's cell), Home as End, a '+' typed with Shift stepped the figure limit
// by 100 as Shift+Right does, and Alt+key, meant for the menu bar, played too.
TEST_F(Windows, ClientAreaPassesEachKeyAsTheGameKnowsIt)
{
    const TKeyCase cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, TKeyPress{TKey::Enter}},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, TKeyPress{TKey::Enter}},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, TKeyPress{TKey::Enter, true}},
        {"Space", Qt::Key_Space, Qt::NoModifier, TKeyPress{TKey::Space}},
        {"Home", Qt::Key_Home, Qt::NoModifier, TKeyPress{TKey::Home}},
        {"End", Qt::Key_End, Qt::NoModifier, TKeyPress{TKey::End}},
        {"keypad Home", Qt::Key_Home, Qt::KeypadModifier, TKeyPress{TKey::Home}},
        {"Left", Qt::Key_Left, Qt::NoModifier, TKeyPress{TKey::Left}},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, TKeyPress{TKey::Right, true}},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, TKeyPress{TKey::PageUp}},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, TKeyPress{TKey::PageDown}},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, TKeyPress{TKey::Tab}},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, TKeyPress{TKey::Tab, true}},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, TKeyPress{TKey::Escape}},
        {"'+' typed with Shift", Qt::Key_Plus, Qt::ShiftModifier, TKeyPress{TKey::Plus}},
        {"keypad '+'", Qt::Key_Plus, Qt::KeypadModifier, TKeyPress{TKey::Plus}},
        {"'='", Qt::Key_Equal, Qt::NoModifier, TKeyPress{TKey::Plus}},
        {"'-'", Qt::Key_Minus, Qt::NoModifier, TKeyPress{TKey::Minus}},
        {"'_' typed with Shift", Qt::Key_Underscore, Qt::ShiftModifier, TKeyPress{TKey::Minus}},
        {"R", Qt::Key_R, Qt::NoModifier, TKeyPress{TKey::R}},
        {"H", Qt::Key_H, Qt::NoModifier, TKeyPress{TKey::H}},
        {"Alt+R", Qt::Key_R, Qt::AltModifier, std::nullopt},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, std::nullopt},
        {"Alt+Shift+Return", Qt::Key_Return, Qt::AltModifier | Qt::ShiftModifier, std::nullopt},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, std::nullopt},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, std::nullopt},
        {"Meta+H", Qt::Key_H, Qt::MetaModifier, std::nullopt},
        {"S", Qt::Key_S, Qt::NoModifier, std::nullopt},
        {"F5", Qt::Key_F5, Qt::NoModifier, std::nullopt},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, std::nullopt},
    };
    std::optional<TKeyPress> passed;
    TScreenView view(nullptr, [](int, int) {}, [&passed](const TKeyPress &key) { passed = key; });
    for (const TKeyCase &c : cases) {
        passed.reset();
        QKeyEvent press(QEvent::KeyPress, c.QtKey, c.Modifiers);
        QCoreApplication::sendEvent(&view, &press);
        EXPECT_EQ(Describe(passed), Describe(c.Expected)) << c.Name;
    }
}

// Regression: the message named the folder as the damaged file and the file
// as its folder.
TEST_F(Windows, DamagedSettingsMessageNamesTheKeptFileAndItsFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The pictures are found in the working folder, as the game finds them.
    ASSERT_TRUE(QFile::link(QDir::current().absoluteFilePath("media"), folder.filePath("media")));
    {
        // The magic number and a record, cut short.
        QFile cut(folder.filePath("config.ini"));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(QByteArray("\x15\xcd\x5b\x07\x07\x00\x00\x00", 8));
    }
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    QString caption;
    QString text;
    // The message shows once the event loop runs, as a modal box of its own.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    answer.start();
    {
        TWebPageWindow web;
        TAboutWindow about;
        TMainWindow window(web, about);
        window.Start();
        for (int tries = 0; tries < 500 && text.isEmpty(); ++tries)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        window.close();
    }
    answer.stop();
    QDir::setCurrent(before);

    EXPECT_EQ(caption, QString("Settings reset"));
    EXPECT_EQ(text, QString("The settings file was damaged, so your options and record were reset. "
                            "The damaged file is kept as \"config.ini.damaged\" in %1.")
                        .arg(QDir::toNativeSeparators(folder.path())));
}

// Guards against a full disk stopping every landing with a box: a game that
// cannot be kept is told once a run, at the first failure, and play goes on.
TEST_F(Windows, AFailureToKeepTheGameIsShownOnceARun)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::link(QDir::current().absoluteFilePath("media"), folder.filePath("media")));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    TModalAnswer answer;
    const QStringList &shown = answer.Asked;
    int landings = 0;
    {
        TWebPageWindow web;
        TAboutWindow about;
        TMainWindow window(web, about);
        window.Start();
        // The kept game's name taken by a folder that no rename can replace.
        ASSERT_TRUE(QDir(folder.path()).mkpath("current.sav/inside"));
        TDrawCommon &common = *window.Box->Common;
        common.NewGame();
        for (int turn = 0; turn < 4; ++turn) {
            landings += common.PlayTurn({TTurnKind::Drop, 0}).Landed ? 1 : 0;
            for (int spin = 0; spin < 20; ++spin)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_TRUE(common.Page == TPage::Game);
        window.close();
    }
    answer.Stop();
    QDir::setCurrent(before);

    EXPECT_EQ(landings, 4);
    ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown[0].startsWith("Game not kept: The game could not be kept in \"current.sav\"")) << shown[0].toStdString();
}


// Plays the last figure of a limited game over two rows it clears, 400
// points; whether the game ended.
bool EndAGameOf400Points(TMainWindow &window)
{
    auto game = fixtures::SmallGame(10, 20, 2);
    fixtures::PrepareRowsForBar(*game, 2, 3);
    TGameParts::Counters(*game).FiguresUsed = game->Settings().FigureLimit;
    window.Box->LoadGame(std::move(game));
    return window.Box->Common->PlayTurn({TTurnKind::Drop, 0}).GameOver;
}

// A game's end writes its replay beside the best games, marked as a best
// game's when the game is offered a place in them; a replays' file that
// cannot be written is told, in the box of what was not saved.
TEST_F(Windows, AGamesEndWritesItsReplayOrTellsWhyNot)
{
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "written" : "a folder in its place");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::link(QDir::current().absoluteFilePath("media"), folder.filePath("media")));
        const QString before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        if (!writable) {
            ASSERT_TRUE(QDir(folder.path()).mkpath(ReplaysFileName));
        }
        // The name of the best game is asked as the window closes.
        TModalAnswer answer("Watcher");
        const QStringList &shown = answer.Asked;
        std::string end;
        {
            TWebPageWindow web;
            TAboutWindow about;
            TMainWindow window(web, about);
            window.Start();
            ASSERT_TRUE(EndAGameOf400Points(window));
            end = fixtures::EngineBytes(*window.Box->Session().Core());
            window.Redraw();
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 3000 && (writable ? false : shown.isEmpty()))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            window.close();
        }
        answer.Stop();
        const TReplaysFile file = LoadReplays(folder.filePath(ReplaysFileName).toStdString());
        QDir::setCurrent(before);
        if (!writable) {
            ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
            EXPECT_TRUE(shown[0].contains("The replay of your game could not be saved to \"replays.txt\""))
                << shown[0].toStdString();
            EXPECT_EQ(shown[1], QString("New best game"));
            continue;
        }
        EXPECT_EQ(shown, QStringList{"New best game"}) << "nothing but the name is asked";
        ASSERT_EQ(file.Replays.size(), 1U);
        const TReplayRecord &kept = file.Replays[0];
        EXPECT_EQ(kept.Score, 400);
        EXPECT_EQ(kept.Rows, 2);
        EXPECT_TRUE(kept.Best);
        ASSERT_TRUE(std::holds_alternative<TLoadedStart>(kept.Replay.Start));
        std::unique_ptr<TCore> played = ReplayStart(kept.Replay);
        for (const TTurn &turn : kept.Replay.Turns)
            played->Play(turn);
        EXPECT_EQ(fixtures::EngineBytes(*played), end);
    }
}

// Regression guard for a best game lost at a logout: the desktop session
// ending quits without closing the window, so the name of a finished game
// that makes the best games could not be asked, and the offer went with the
// program. Its count lands at the quit; the name is asked once, at the next
// start, with the game's own date; the start after asks nothing more.
TEST_F(Windows, AFinishedGameThatALogoutQuitIsAskedForItsNameAtTheNextStart)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::link(QDir::current().absoluteFilePath("media"), folder.filePath("media")));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const auto bestGames = [&folder] {
        std::ifstream file(folder.filePath("bestgames.txt").toStdString());
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };

    TModalAnswer answer("Logged Out");
    const QStringList &asked = answer.Asked;
    const auto run = [](int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    {
        TWebPageWindow web;
        TAboutWindow about;
        TMainWindow window(web, about);
        window.Start();
        ASSERT_TRUE(EndAGameOf400Points(window));
        window.Redraw();
        // The logout: the application quits, no window is closed.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        EXPECT_TRUE(asked.isEmpty()) << "asked during the logout: " << asked.join(" | ").toStdString();
    }
    EXPECT_NE(bestGames().find("\t1 1 2 400 400\n"), std::string::npos) << "not counted at the quit:\n" << bestGames();
    EXPECT_EQ(bestGames().find("game\t"), std::string::npos) << "entered without a name:\n" << bestGames();

    for (int start = 0; start < 2; ++start) {
        TWebPageWindow web;
        TAboutWindow about;
        TMainWindow window(web, about);
        window.Start();
        run(start == 0 ? 1500 : 500);
        window.close();
    }
    answer.Stop();
    QDir::setCurrent(before);

    EXPECT_EQ(asked, QStringList{"New best game"}) << "the name is asked once, at the next start";
    EXPECT_NE(bestGames().find("\t400 2 "), std::string::npos) << bestGames();
    EXPECT_NE(bestGames().find("\tLogged Out\n"), std::string::npos) << bestGames();
    EXPECT_NE(bestGames().find("\t1 1 2 400 400\n"), std::string::npos) << "counted again:\n" << bestGames();
    EXPECT_FALSE(QFile::exists(folder.filePath("current.txt"))) << "the end is not settled";
}

} // namespace

// The current options' kind first whether it has games or not, then every
// kind with games or statistics; the marked row is the new game's, in the
// first kind only; every part has a name for a screen reader.
TEST_F(Windows, BestGamesWindowPutsTheCurrentKindFirstAndMarksTheNewRow)
{
    TBestGames table;
    TMenuOptions small;
    small.SetWidth(8);
    small.Reclamp();
    TMenuOptions unlimited;
    unlimited.SetLimited(false);
    const TCategory current = CategoryOf(TOption()), withGames = CategoryOf(small),
                    counted = CategoryOf(unlimited);
    for (int score : {300, 200, 100}) {
        TBestGame game;
        game.Name = "p" + std::to_string(score);
        game.Score = score;
        game.Date = 1797438605;
        table.Enter(withGames, game);
        table.Enter(current, game);
    }
    table.Count(counted, 0, 0, false);
    TCategory empty = current;
    empty.Skill = 3;
    table.Categories[empty];

    TBestGamesWindow window(nullptr);
    window.Show(table, current, 1, {});
    ASSERT_EQ(window.Chooser.count(), 3) << "a kind without games or statistics is not offered";
    EXPECT_EQ(window.Chooser.itemText(0), CategoryCaption(current));
    EXPECT_EQ(window.Chooser.itemText(0), QString("10 x 20, speed 8, level 0, 10 figures, skill 0"));
    EXPECT_EQ(window.Table.rowCount(), 3);
    EXPECT_EQ(window.Table.item(1, 1)->text(), QString("p200"));
    ASSERT_EQ(window.Table.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(window.Table.selectionModel()->selectedRows().front().row(), 1);
    window.Chooser.setCurrentIndex(1);
    EXPECT_TRUE(window.Table.selectionModel()->selectedRows().isEmpty()) << "the mark belongs to the new game's kind";
    window.Chooser.setCurrentIndex(2);
    EXPECT_EQ(window.Table.rowCount(), 0);
    EXPECT_TRUE(window.Statistics.text().startsWith("Games played: 1 ")) << window.Statistics.text().toStdString();

    TBestGamesWindow fresh(nullptr);
    fresh.Show(TBestGames(), counted, -1, "This table is not saved.");
    EXPECT_EQ(fresh.Chooser.count(), 1) << "the current kind is offered even without games";
    EXPECT_EQ(fresh.Chooser.itemText(0), QString("10 x 20, speed 8, level 0, unlimited, 1 shown, skill 0"));
    EXPECT_FALSE(fresh.Note.isHidden());
    for (QWidget *part : std::initializer_list<QWidget *>{&window.Chooser, &window.Table, &window.Statistics})
        EXPECT_FALSE(part->accessibleName().isEmpty()) << part->metaObject()->className();

    // Regression guard: the statistics line and the note said only their names
    // ("Statistics", "Note") to a screen reader, not what they read.
    const auto readerText = [](QWidget &part) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&part);
        return read == nullptr ? QString() : read->text(QAccessible::Name) + " | " + read->text(QAccessible::Description);
    };
    EXPECT_TRUE(readerText(window.Statistics).contains(window.Statistics.text()))
        << readerText(window.Statistics).toStdString();
    EXPECT_TRUE(readerText(fresh.Note).contains("This table is not saved.")) << readerText(fresh.Note).toStdString();
}

// The puzzles' days come after the settings' kinds, newest first, each as
// "Puzzle of <date>" (a day with neither games nor statistics is left out);
// a puzzle's new best game shows its day first with its row marked, then the
// other kinds; a screen reader reads the chosen day as it reads a kind.
TEST_F(Windows, BestGamesWindowListsThePuzzlesDaysNewestFirst)
{
    const TCategory current = CategoryOf(TOption());
    TCategory puzzleKind = current;
    puzzleKind.FigureLimit = 100;
    TBestGames table;
    table.Count(current, 10, 1, true);
    TPuzzleGames puzzles;
    // 2027-01-01, -02 and -03 out of order, and an empty table on 2027-01-04.
    for (const std::int64_t day : {20820, 20819, 20821}) {
        TBestGame game;
        game.Name = "d" + std::to_string(day);
        game.Score = static_cast<int>(day);
        game.Date = day * 86400;
        puzzles.Days[day].Count(puzzleKind, game.Score, 0, true);
        puzzles.Days[day].Enter(puzzleKind, game);
    }
    puzzles.Days[20822].Categories[puzzleKind];

    const auto captions = [](const TBestGamesWindow &window) {
        QStringList items;
        for (int k = 0; k < window.Chooser.count(); ++k)
            items << window.Chooser.itemText(k);
        return items;
    };
    TBestGamesWindow window(nullptr);
    window.Show(table, puzzles, current, std::nullopt, -1, {});
    EXPECT_EQ(captions(window), (QStringList{CategoryCaption(current), "Puzzle of 2027-01-03", "Puzzle of 2027-01-02",
                                             "Puzzle of 2027-01-01"}))
        << captions(window).join(" | ").toStdString();
    window.Chooser.setCurrentIndex(2);
    ASSERT_EQ(window.Table.rowCount(), 1);
    EXPECT_EQ(window.Table.item(0, 1)->text(), QString("d20820"));
    EXPECT_TRUE(window.Statistics.text().startsWith("Games played: 1 ")) << window.Statistics.text().toStdString();
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(&window.Chooser);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Value), QString("Puzzle of 2027-01-02"));

    TBestGamesWindow entered(nullptr);
    entered.Show(table, puzzles, current, 20820, 0, {});
    EXPECT_EQ(captions(entered), (QStringList{"Puzzle of 2027-01-02", CategoryCaption(current), "Puzzle of 2027-01-03",
                                              "Puzzle of 2027-01-01"}))
        << captions(entered).join(" | ").toStdString();
    EXPECT_EQ(entered.Table.item(0, 1)->text(), QString("d20820"));
    ASSERT_EQ(entered.Table.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(entered.Table.selectionModel()->selectedRows().front().row(), 0);
}
