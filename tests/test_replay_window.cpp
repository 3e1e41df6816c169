// The Replays window on a headless main window: it lists what "replays.txt"
// holds, newest first, and says when the file held nothing or was damaged;
// the viewer it opens steps through a replay by its keys and buttons and
// shows the very positions the game had.

#include "main_window.h"
#include "EngineFixtures.h"
#include "UCore.h"
#include "UDailyPuzzle.h"
#include "UBestGames.h"
#include "UReplayFile.h"
#include "UReplayViewer.h"
#include "UReplaysWindow.h"
#include "UBestGamesWindow.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

TReplayRecord CodeRecord(std::int64_t date, int score, int rows)
{
    TGameCode code;
    code.Settings.SetLimited(true);
    code.Seed = 77;
    TReplayRecord record;
    record.Date = date;
    record.Score = score;
    record.Rows = rows;
    record.Figures = 10;
    record.Replay.Start = code;
    record.Replay.Turns = {{TTurnKind::Drop, 0}, {TTurnKind::Fall, 3}};
    return record;
}

TReplayRecord LoadedRecord(std::int64_t date, int score, int rows)
{
    TGameCode code;
    const std::unique_ptr<TCore> game = TCore::Create(code.Settings.Settings(), TChance(5));
    TReplayRecord record = CodeRecord(date, score, rows);
    record.Replay.Start = TLoadedStart{SavedGameWords(*game), 5};
    return record;
}

class ReplayWindow : public ViewWindow {
protected:
    void WriteReplays(const std::string &text) { std::ofstream(folder.File(ReplaysFileName), std::ios::binary) << text; }
    // A file of one replay, of a game that scored nothing.
    void WriteReplayOf(const TReplay &replay)
    {
        TReplayRecord record = CodeRecord(1798000000, 0, 0);
        record.Replay = replay;
        WriteReplays(ReplaysText({record}));
    }

    // A dialog of the window by its class (which declares no meta-object of
    // its own, so findChild would take any dialog for it).
    template <class TDialog> TDialog *Find() const
    {
        for (QDialog *dialog : window->findChildren<QDialog *>())
            if (auto *found = dynamic_cast<TDialog *>(dialog))
                return found;
        return nullptr;
    }

    TReplaysWindow &ShowList()
    {
        Open();
        Action("ReplaysAction").trigger();
        auto *list = Find<TReplaysWindow>();
        EXPECT_NE(list, nullptr);
        return *list;
    }

    static QStringList Row(const TReplaysWindow &list, int row)
    {
        QStringList cells;
        for (int column = 0; column < list.Table.columnCount(); ++column)
            cells << list.Table.item(row, column)->text();
        return cells;
    }
};

TEST_F(ReplayWindow, ListsTheFilesReplaysNewestFirst)
{
    // In file order, which is the order the games ended in: two games end in
    // one second, the later written one is the newer.
    const std::int64_t day = QDateTime(QDate(2027, 1, 2), QTime(10, 0)).toSecsSinceEpoch();
    TReplayRecord continued = LoadedRecord(day - 60, 50, 0);
    continued.Replay.From = TReplayOrigin{CodeRecord(day, 0, 0).Replay.Start, 2};
    WriteReplays(ReplaysText({continued, CodeRecord(day, 100, 1), LoadedRecord(day + 120, 400, 4),
                              CodeRecord(day + 60, 200, 2), CodeRecord(day + 120, 300, 3)}));
    TReplaysWindow &list = ShowList();
    ASSERT_TRUE(list.isVisible());
    ASSERT_EQ(list.Table.rowCount(), 5);
    const QString kind = ReplayKindCaption(CodeRecord(day, 0, 0));
    const struct {
        const char *Time;
        QString Kind;
        const char *Score;
        const char *Rows;
    } expected[] = {{"10:02", kind, "300", "3"},
                    {"10:02", TReplaysWindow::tr("a loaded game"), "400", "4"},
                    {"10:01", kind, "200", "2"},
                    {"10:00", kind, "100", "1"},
                    {"09:59", TReplaysWindow::tr("continued from a replay"), "50", "0"}};
    for (int row = 0; row < 5; ++row) {
        const auto &want = expected[row];
        EXPECT_EQ(Row(list, row), (QStringList{QString("2027-01-02 ") + want.Time, want.Kind, want.Score, want.Rows}))
            << "row " << row;
    }
    EXPECT_TRUE(kind.contains("10 figures")) << kind.toStdString();
    EXPECT_EQ(list.Chosen()->Score, 300);
    EXPECT_TRUE(list.Note.isHidden());
}

TEST_F(ReplayWindow, SaysWhenNothingIsKeptOrLinesWereDamaged)
{
    const struct {
        const char *Name;
        std::string Text;
        int Rows;
        const char *Says;
    } cases[] = {
        {"no file", "", 0, "No game has been kept as a replay yet."},
        {"damaged line", ReplaysText({CodeRecord(1798000000, 100, 1)}) + "replay\tnot one\n", 1, "replays.txt.damaged"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(folder.File(ReplaysFileName));
        if (!c.Text.empty())
            WriteReplays(c.Text);
        TReplaysWindow &list = ShowList();
        EXPECT_EQ(list.Table.rowCount(), c.Rows);
        EXPECT_FALSE(list.Note.isHidden());
        EXPECT_TRUE(list.Note.text().contains(c.Says)) << list.Note.text().toStdString();
        EXPECT_EQ(list.Note.accessibleDescription(), list.Note.text());
    }
}

// A game played at random from a code, with the saved-game bytes and the
// figure count of each of its positions.
// The saved-game words of a position, an ended game's too.
using TBytes = std::vector<std::int32_t>;

struct TWatchedGame {
    TReplay Replay;
    std::vector<TBytes> Bytes;
    std::vector<int> Figures;
};

TWatchedGame PlayedGame()
{
    TWatchedGame game;
    TGameCode code;
    code.Seed = 4242;
    code.Settings.SetNextCount(3);
    game.Replay.Start = code;
    const std::unique_ptr<TCore> core = ReplayStart(game.Replay);
    std::mt19937 rng(7);
    constexpr TTurnKind Kinds[] = {TTurnKind::Fall, TTurnKind::Right, TTurnKind::Left, TTurnKind::Turn,
                                   TTurnKind::Drop};
    for (int k = 0; k <= 90 && !core->IsGameOver(); ++k) {
        game.Bytes.push_back(SavedGameWords(*core));
        game.Figures.push_back(core->Counters().FiguresUsed);
        if (k == 90)
            break;
        const fixtures::TMoveChoice choice = fixtures::ChooseMove(*core, rng);
        const TTurn turn{Kinds[static_cast<int>(choice.Move)], choice.N};
        core->Play(turn);
        game.Replay.Turns.push_back(turn);
    }
    if (game.Bytes.size() == game.Replay.Turns.size()) {
        game.Bytes.push_back(SavedGameWords(*core));
        game.Figures.push_back(core->Counters().FiguresUsed);
    }
    return game;
}

TEST_F(ReplayWindow, WatchStepsByKeysAndButtonsThroughTheGamesOwnPositions)
{
    const TWatchedGame game = PlayedGame();
    const std::size_t last = game.Replay.Turns.size();
    ASSERT_GT(last, 40u);
    // The first position of the figure after the one at `turn`, and of the
    // one at `turn` (of the one before where `turn` is the first).
    const auto nextFigure = [&](std::size_t turn) {
        std::size_t t = turn;
        while (t < last && game.Figures[t] == game.Figures[turn])
            ++t;
        return t;
    };
    const auto figureBack = [&](std::size_t turn) {
        if (turn == 0)
            return turn;
        std::size_t t = turn - 1;
        while (t > 0 && game.Figures[t - 1] == game.Figures[turn - 1])
            --t;
        return t;
    };
    WriteReplayOf(game.Replay);
    TReplaysWindow &list = ShowList();
    list.Watch.click();
    auto *viewer = Find<TReplayViewer>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->isVisible());
    viewer->activateWindow();

    // Keys go where the focus is: on the position line, which selects its
    // text by the arrows, then on a button.
    viewer->Position.setFocus();
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *focus = viewer->focusWidget();
        QTest::keyClick(focus ? focus : viewer, k, modifiers);
    };
    std::size_t at = 0;
    const std::function<std::size_t(std::size_t)> to[] = {
        [&](std::size_t t) { return std::min(t + 1, last); },                    // 0 a turn on
        [&](std::size_t t) { return t == 0 ? t : t - 1; },                       // 1 a turn back
        nextFigure,                                                              // 2 a figure on
        figureBack,                                                              // 3 a figure back
        [&](std::size_t) { return last; },                                       // 4 the end
        [&](std::size_t) { return std::size_t{0}; },                             // 5 the start
    };
    const struct {
        const char *Name;
        std::function<void()> Press;
        int Step;
    } presses[] = {
        {"Left at the start", [&] { key(Qt::Key_Left); }, 1},
        {"Right", [&] { key(Qt::Key_Right); }, 0},
        {"Right", [&] { key(Qt::Key_Right); }, 0},
        {"Shift+Right", [&] { key(Qt::Key_Right, Qt::ShiftModifier); }, 2},
        {"Page Down", [&] { key(Qt::Key_PageDown); }, 2},
        {"a figure on", [&] {
             viewer->FigureForwardButton.setFocus();
             viewer->FigureForwardButton.click();
         }, 2},
        {"Right", [&] { key(Qt::Key_Right); }, 0},
        {"Shift+Left", [&] { key(Qt::Key_Left, Qt::ShiftModifier); }, 3},
        {"Page Up", [&] { key(Qt::Key_PageUp); }, 3},
        {"End", [&] { key(Qt::Key_End); }, 4},
        {"Right at the end", [&] { key(Qt::Key_Right); }, 0},
        {"a turn back", [&] { viewer->TurnBackButton.click(); }, 1},
        {"a figure back", [&] { viewer->FigureBackButton.click(); }, 3},
        {"Home", [&] { key(Qt::Key_Home); }, 5},
        {"to the end", [&] { viewer->End.click(); }, 4},
        {"to the start", [&] { viewer->Start.click(); }, 5},
        {"a turn on", [&] { viewer->TurnForwardButton.click(); }, 0},
    };
    for (const auto &press : presses) {
        SCOPED_TRACE(std::string(press.Name) + " from turn " + std::to_string(at));
        press.Press();
        at = to[press.Step](at);
        ASSERT_EQ(viewer->Player().Turn(), at);
        EXPECT_TRUE(SavedGameWords(viewer->Shown()) == game.Bytes[at]);
        const QString line = viewer->Position.text();
        EXPECT_TRUE(line.startsWith(QString("Turn %1 of %2").arg(at).arg(last))) << line.toStdString();
        EXPECT_TRUE(line.contains(QString("figures: %1").arg(game.Figures[at]))) << line.toStdString();
        EXPECT_EQ(viewer->Position.accessibleDescription(), line);
    }
}

TEST_F(ReplayWindow, WatchPlaysOnAtItsPaceUntilTheEnd)
{
    TWatchedGame game = PlayedGame();
    game.Replay.Turns.resize(3);
    WriteReplayOf(game.Replay);
    ShowList().Watch.click();
    auto *viewer = Find<TReplayViewer>();
    ASSERT_NE(viewer, nullptr);
    viewer->Pace.setValue(viewer->Pace.maximum());
    viewer->PlayButton.click();
    EXPECT_TRUE(viewer->Playing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !viewer->Playing(); }, 5000));
    EXPECT_EQ(viewer->Player().Turn(), 3u);
    EXPECT_TRUE(SavedGameWords(viewer->Shown()) == game.Bytes[3]);
}

// "Play from Here" takes the shown position as a game of its own: the very
// bytes, drawing on by the replay's chance (the turns the replay played next
// give the positions it had), and counted in the best games apart, its
// replay starting at that position.
TEST_F(ReplayWindow, PlayFromHereContinuesTheShownPositionAsANewGame)
{
    const TWatchedGame game = PlayedGame();
    const std::uint64_t seed = std::get<TGameCode>(game.Replay.Start).Seed;
    WriteReplayOf(game.Replay);
    ShowList().Watch.click();
    TReplayViewer *viewer = Find<TReplayViewer>();
    ASSERT_NE(viewer, nullptr);
    viewer->FigureForward();
    viewer->FigureForward();
    const std::size_t at = viewer->Player().Turn();
    ASSERT_GT(at, 0u);
    viewer->PlayFromHere.click();

    ASSERT_EQ(window->Box->Page(), TPage::Game);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_TRUE(SavedGameWords(*window->Box->Core()) == game.Bytes[at]);
    EXPECT_EQ(window->Box->Core()->Chance(), TChance(seed));
    constexpr std::size_t more = 3;
    for (std::size_t k = at; k < at + more; ++k)
        window->Box->Session().PlayTurn(game.Replay.Turns[k]);
    EXPECT_TRUE(SavedGameWords(*window->Box->Core()) == game.Bytes[at + more]);
    ASSERT_EQ(window->Box->Core()->Counters().Score, 0) << "a scoring game would ask for a name";

    Action("LeaveToMenuAction").trigger();
    const TBestGamesFile best = LoadBestGames(folder.File(BestGamesFileName));
    const TCategory category = CategoryOf(std::get<TGameCode>(game.Replay.Start).Settings);
    ASSERT_TRUE(best.Table.Categories.contains(category));
    EXPECT_EQ(best.Table.Categories.at(category).Stats.Played, 1);
    const TReplaysFile replays = LoadReplays(folder.File(ReplaysFileName));
    ASSERT_EQ(replays.Replays.size(), 2u);
    const auto *start = std::get_if<TLoadedStart>(&replays.Replays.back().Replay.Start);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->Words == game.Bytes[at]);
    EXPECT_EQ(start->Seed, seed);
    EXPECT_EQ(replays.Replays.back().Replay.Turns.size(), more);
    const std::optional<TReplayOrigin> &from = replays.Replays.back().Replay.From;
    ASSERT_TRUE(from.has_value()) << "the replay says where the game came from";
    EXPECT_EQ(from->Turn, at);
    EXPECT_EQ(ReplayStartText(from->Start), ReplayStartText(game.Replay.Start));
    EXPECT_FALSE(replays.Replays.front().Replay.From.has_value());
}

// A game played from a replay's position that makes the best games is
// entered as a game of its own, and its row says it was continued from a
// replay, to the eye, in its tooltip and to a screen reader.
TEST_F(ReplayWindow, AGamePlayedFromHereIsMarkedInTheBestGames)
{
    // The daily puzzle's settings, where the hint's play scores, but not as that day's puzzle.
    TReplay watched;
    watched.Start = PuzzleOfTheDay(20820);
    WriteReplayOf(watched);
    QTimer answer;
    answer.setInterval(10);
    int asked = 0;
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->windowTitle() == "New best game") {
            ++asked;
            dialog->findChild<QLineEdit *>()->setText("Again");
            dialog->accept();
        }
    });
    answer.start();
    ShowList().Watch.click();
    TReplayViewer *viewer = Find<TReplayViewer>();
    ASSERT_NE(viewer, nullptr);
    viewer->PlayFromHere.click();
    ASSERT_EQ(window->Box->Session().PuzzleDay(), std::nullopt);
    ASSERT_GT(PlayToItsEndWithAScore(*window), 0);
    window->LeaveToMenu();
    const auto shown = [this] {
        auto *best = Find<TBestGamesWindow>();
        return best != nullptr && best->isVisible() ? best : nullptr;
    };
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000 && !shown())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    answer.stop();
    EXPECT_EQ(asked, 1);
    ASSERT_NE(shown(), nullptr);
    const QTableWidgetItem *name = shown()->Table.item(0, 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Again (continued from a replay)");
    EXPECT_FALSE(name->toolTip().isEmpty());
    EXPECT_EQ(name->data(Qt::AccessibleDescriptionRole).toString(), name->toolTip());
}

// The best games window offers "Watch" on the rows whose replay is kept: a
// replay matches a best game by its date, score, rows and figures and by its
// kind of game, whether it started from a code or a loaded position.
TEST_F(ReplayWindow, BestGamesWatchOnlyTheRowsWhoseReplayIsKept)
{
    const TCategory category = CategoryOf(TOption());
    const std::int64_t date = 1798000000;
    const auto record = [&](int score, int figures, const TOption &settings) {
        TReplayRecord r = CodeRecord(date, score, score / 100);
        r.Figures = figures;
        r.Best = true;
        TGameCode code;
        code.Settings = settings;
        r.Replay.Start = code;
        r.Replay.Turns.assign(static_cast<std::size_t>(score / 50), {TTurnKind::Left, 1});
        return r;
    };
    TOption limited;
    limited.SetLimited(!limited.Limited());
    TReplayRecord loaded = record(50, 10, TOption());
    loaded.Replay.Start = TLoadedStart{SavedGameWords(*TCore::Create(FirstStartSettings(), TChance(9))), 9};
    TReplayRecord continued = record(40, 10, TOption());
    continued.Replay.Start = std::get<TLoadedStart>(loaded.Replay.Start);
    continued.Replay.From = TReplayOrigin{TGameCode{}, 3};
    TReplayRecord continuedOfOtherFigures = continued;
    continuedOfOtherFigures.Figures = 11;
    const struct {
        const char *Name;
        int Score;
        TReplayRecord Replay;
        bool Watch;
        // Marked as continued from a replay.
        bool Continued = false;
    } rows[] = {
        {"its replay", 500, record(500, 10, TOption()), true},
        {"a replay of other figures", 300, record(300, 11, TOption()), false},
        {"a replay of another kind", 200, record(200, 10, limited), false},
        {"its replay from a loaded position", 50, loaded, true},
        {"its replay, continued from a replay", 40, continued, true, true},
        {"another game's replay, continued from a replay", 30, continuedOfOtherFigures, false},
    };
    TBestGamesFile best;
    std::vector<TReplayRecord> replays;
    for (const auto &row : rows) {
        best.Table.Categories[category].Games.push_back({"Ann", row.Score, row.Score / 100, 10, date, false});
        replays.push_back(row.Replay);
    }
    SaveBestGames(folder.File(BestGamesFileName), best);
    WriteReplays(ReplaysText(replays));

    Open();
    ASSERT_EQ(CategoryOf(*window->Options), category);
    Action("BestGamesAction").trigger();
    TBestGamesWindow *table = Find<TBestGamesWindow>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Table.rowCount(), static_cast<int>(std::size(rows)));
    for (int k = 0; k < static_cast<int>(std::size(rows)); ++k) {
        SCOPED_TRACE(rows[k].Name);
        table->Table.selectRow(k);
        EXPECT_EQ(table->Watch.isEnabled(), rows[k].Watch);
        const QTableWidgetItem *name = table->Table.item(k, 1);
        EXPECT_EQ(name->text(), rows[k].Continued ? "Ann (continued from a replay)" : "Ann");
        EXPECT_EQ(name->toolTip().isEmpty(), !rows[k].Continued);
    }
    table->Table.selectRow(0);
    table->Watch.click();
    TReplayViewer *viewer = Find<TReplayViewer>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Player().Turns(), rows[0].Replay.Replay.Turns.size());
}

} // namespace

namespace {

// The end of a game lets the replay of a game that left the best games go,
// as one of the last games only, and keeps the replays of those still there;
// a best games file this program cannot write (here a later version's) lets
// none go.
TEST_F(ReplayWindow, AGamesEndLetsGoTheReplaysOfGamesNoLongerAmongTheBest)
{
    const std::int64_t date = 1797000000;
    const TCategory category = CategoryOf(std::get<TGameCode>(CodeRecord(date, 900, 9).Replay.Start).Settings);
    const struct {
        const char *What;
        const char *VersionLine;
        bool DroppedKept;
    } cases[] = {
        {"a table of this version", "plenko-best-games 1\n", false},
        {"a table of a later version", "plenko-best-games 9\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TBestGames table;
        table.Categories[category].Games.push_back({"Ann", 900, 9, 10, date, false});
        std::string text = table.Text();
        text.replace(0, text.find('\n') + 1, c.VersionLine);
        std::ofstream(folder.File(BestGamesFileName), std::ios::binary) << text;
        std::vector<TReplayRecord> replays{CodeRecord(date, 900, 9), CodeRecord(date + 1, 800, 8)};
        replays[0].Best = replays[1].Best = true;
        for (std::size_t k = 0; k < ReplaysOfLastGames; ++k)
            replays.push_back(CodeRecord(1798000000 + static_cast<std::int64_t>(k), 0, 0));
        WriteReplays(ReplaysText(replays));

        Open();
        window->Box->Common->NewGame();
        Action("LeaveToMenuAction").trigger();
        const TReplaysFile after = LoadReplays(folder.File(ReplaysFileName));
        ASSERT_EQ(after.Replays.size(), ReplaysOfLastGames + (c.DroppedKept ? 2 : 1));
        EXPECT_EQ(after.Replays[0].Date, date) << "the best game's replay stays";
        EXPECT_EQ(after.Replays[1].Date == date + 1, c.DroppedKept) << "the replay of the game not in the table";
        window.reset();
    }
}

} // namespace
