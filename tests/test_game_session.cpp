// The game session: what it tells of a game's end, when, and with which
// marks, and how a game ended and closed reaches the record.

#include "EngineFixtures.h"
#include "GameParts.h"
#include "TempFolder.h"
#include "UGameEnd.h"
#include "UGameSession.h"
#include "UKeptGame.h"
#include "UPar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

// The last figure of a limited game, a bar over two rows it clears: dropping
// it ends the game with 400 points and 2 rows.
std::unique_ptr<TCore> LastFigureClearingTwoRows()
{
    auto core = SmallGame(10, 20, 2);
    PrepareRowsForBar(*core, 2, 3);
    TGameParts::Counters(*core).FiguresUsed = core->Settings().FigureLimit;
    return core;
}

// A session, with options of its own, in the game of LastFigureClearingTwoRows.
struct TLastFigureSession {
    TMenuOptions Options;
    TGameSession Session{Options};

    TLastFigureSession() { Session.AdoptGame(LastFigureClearingTwoRows()); }
};

constexpr TTurn Drop{TTurnKind::Drop, 0};
constexpr TTurn Fall{TTurnKind::Fall, 2};

// Whether a game's end carries the mark of a turn taken back: set by any undo
// or restart that took something back before the end, never by one that had
// nothing to take back, and not carried into the next game.
TEST(GameSession, TheEndOfAGameIsMarkedWhenATurnOfItWasTakenBack)
{
    struct TCase {
        const char *What;
        std::function<void(TGameSession &)> BeforeTheEnd;
        bool Marked;
    } cases[] = {
        {"played straight", [](TGameSession &) {}, false},
        {"undo with nothing to take back", [](TGameSession &s) { s.Undo(0); }, false},
        {"restart with nothing to take back", [](TGameSession &s) { s.Restart(0); }, false},
        {"a fall taken back", [](TGameSession &s) {
             s.PlayTurn(Fall);
             s.Undo(0);
         }, true},
        {"a fall taken back and played again", [](TGameSession &s) {
             s.PlayTurn(Fall);
             s.Undo(0);
             s.Redo(0);
         }, true},
        {"restarted", [](TGameSession &s) {
             s.PlayTurn(Fall);
             s.Restart(0);
         }, true},
        {"taken back in the game before", [](TGameSession &s) {
             s.PlayTurn(Fall);
             s.Undo(0);
             s.LeaveGame();
             s.TakeNews();
             s.AdoptGame(LastFigureClearingTwoRows());
         }, false},
    };
    for (const TCase &c : cases) {
        TLastFigureSession game;
        TGameSession &session = game.Session;
        c.BeforeTheEnd(session);
        ASSERT_TRUE(session.PlayTurn(Drop).GameOver) << c.What;
        const std::vector<TGameEnd> ended = session.TakeNews().Ended;
        ASSERT_EQ(ended.size(), 1U) << c.What;
        EXPECT_EQ(ended[0].TurnTakenBack, c.Marked) << c.What;
        EXPECT_EQ(ended[0].Score, 400) << c.What;
        EXPECT_TRUE(ended[0].Finished) << c.What;
    }
}

// The best-games entry offered for a game carries its mark, so the table
// shows "(turn taken back)"; a table that is not written still counts the
// game but offers nothing.
TEST(GameSession, CountingAGameEndCarriesItsMarkIntoTheOfferedEntry)
{
    TGameEnd end;
    end.Score = 120;
    end.Rows = 3;
    end.Figures = 10;
    end.Finished = true;
    end.TurnTakenBack = true;
    end.Date = 1000;
    TBestGames table;
    const std::optional<TBestGameOffer> offer = CountGameEnd(table, end, true);
    ASSERT_TRUE(offer.has_value());
    EXPECT_TRUE(offer->Game.TurnTakenBack);
    EXPECT_EQ(offer->Game.Score, 120);
    EXPECT_EQ(offer->Game.Figures, 10);
    EXPECT_EQ(offer->Game.Date, 1000);
    EXPECT_EQ(table.Categories[end.Category].Stats, (TGameStats{1, 1, 3, 120, 120}));

    TBestGames readOnly;
    EXPECT_FALSE(CountGameEnd(readOnly, end, false).has_value());
    EXPECT_EQ(readOnly.Categories[end.Category].Stats.Played, 1);
}

// Regression guard for a game counted twice: the statistics are written when
// the window hears of the end, and a kill right after that brought the ended
// game back from the kept file, to be ended and counted again. The kept game
// must be gone by the time its end is told.
TEST(GameSession, TheKeptGameIsRemovedBeforeTheEndIsTold)
{
    TTempFolder folder;
    const std::string path = folder.File(KeptGameFileName);
    TMenuOptions options;
    TGameSession session(options);
    session.KeepGameIn(path);
    session.AdoptGame(LastFigureClearingTwoRows());
    ASSERT_TRUE(std::filesystem::exists(path));
    session.PlayTurn(Drop);
    const TGameSession::TNews news = session.TakeNews();
    ASSERT_EQ(news.Ended.size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    EXPECT_TRUE(news.KeepFailures.empty());
}

// A finished game that the window closes on, rather than leaving it, sets the
// record; once, however often the close asks and whatever follows.
TEST(GameSession, AGameEndedAndClosedSetsTheRecordOnce)
{
    TLastFigureSession game;
    game.Session.PlayTurn(Drop);
    ASSERT_TRUE(game.Session.EndedAndNotLeft());
    EXPECT_EQ(game.Options.RecordScore(), 0) << "the record waits for the leave or the close";
    game.Session.CountEndBeforeClose();
    EXPECT_EQ(game.Options.RecordScore(), 400);
    EXPECT_EQ(game.Options.RecordLines(), 2);
    EXPECT_FALSE(game.Session.EndedAndNotLeft());

    game.Options.SetRecordScore(0);
    game.Session.CountEndBeforeClose();
    game.Session.LeaveGame();
    EXPECT_EQ(game.Options.RecordScore(), 0) << "counted a second time";
    EXPECT_EQ(game.Session.TakeNews().Ended.size(), 1U) << "the end is told once";
}

// A game still in play is not ended by the close: it is kept, and neither the
// record nor the best games hear of it.
TEST(GameSession, AGameInPlayIsNotCountedAtTheClose)
{
    TLastFigureSession game;
    game.Session.PlayTurn(Fall);
    EXPECT_FALSE(game.Session.EndedAndNotLeft());
    game.Session.CountEndBeforeClose();
    EXPECT_EQ(game.Options.RecordScore(), 0);
    EXPECT_TRUE(game.Session.TakeNews().Ended.empty());
}

std::vector<std::pair<int, int>> CellsOf(const TPlan &plan)
{
    std::vector<std::pair<int, int>> cells;
    for (const TCell &cell : plan.Cells)
        cells.emplace_back(cell.Col, cell.Row);
    return cells;
}

// Following the hint turn by turn lands on the place it first outlined: asked
// again after each turn of its way, it shows the same place and the rest of
// the same way, in limited games and unlimited ones with one or four
// candidates shown. Regression: every hint was worked out afresh, and the
// look-ahead's answer one row lower now and then outlined another place
// halfway (about one figure in forty over whole limited games; the seeds of
// the limited games here show it, those of the unlimited ones did not).
TEST(GameSessionHint, FollowingTheMarksLandsOnTheFirstOutline)
{
    struct TGame {
        const char *What;
        bool Limited;
        int NextCount;
        std::uint64_t Seed;
    };
    const TGame games[] = {
        {"limited", true, 1, 3401}, {"limited", true, 1, 3402}, {"limited", true, 1, 3403},
        {"unlimited, one shown", false, 1, 3404}, {"unlimited, one shown", false, 1, 3405},
        {"unlimited, four shown", false, 4, 3406}, {"unlimited, four shown", false, 4, 3407},
    };
    constexpr int Figures = 24;
    for (const TGame &game : games) {
        TMenuOptions options;
        SetBoardSize(options, 12, 22, 8);
        options.SetLevel(5); // debris at the start, for ragged boards
        options.SetLimited(game.Limited);
        options.SetNextCount(game.NextCount);
        options.SetFigureLimit(200);
        TGameSession session(options);
        session.AdoptGame(TCore::Create(options.Settings(), TChance(game.Seed)));
        for (int figure = 0; figure < Figures && !session.Core()->IsGameOver(); ++figure) {
            SCOPED_TRACE(std::string(game.What) + ", seed " + std::to_string(game.Seed) + ", figure " +
                         std::to_string(figure));
            session.ShowHint();
            ASSERT_NE(session.Hint(), nullptr);
            const std::vector<std::pair<int, int>> outline = CellsOf(*session.Hint());
            TField landed = session.Core()->Board();
            for (const auto &[col, row] : outline)
                landed.Put(col, row, 1);
            landed.RemoveFullRows();
            TTurnResult turn;
            for (int step = 0; !turn.Landed && !turn.GameOver; ++step) {
                ASSERT_LT(step, 100) << "the way never lands";
                if (step > 0)
                    session.ShowHint();
                ASSERT_NE(session.Hint(), nullptr);
                ASSERT_EQ(CellsOf(*session.Hint()), outline) << "another place outlined after " << step << " turns";
                turn = session.PlayTurn(session.Hint()->Way.front());
            }
            if (!turn.Cleared) {
                EXPECT_EQ(session.Core()->Board(), landed) << "the figure did not land on the outline";
            }
        }
    }
}

// A turn off the hint's way makes the next hint afresh from where the figure
// now stands, as a solver that never saw the first one would give it; so
// does taking a followed turn back. A plan kept past either would show a way
// from a position the figure is no longer in.
TEST(GameSessionHint, ATurnOffTheWayOrTakenBackMakesANewHint)
{
    TMenuOptions options;
    SetBoardSize(options, 12, 22, 8);
    options.SetLevel(5);
    options.SetLimited(true);
    options.SetFigureLimit(200);
    struct TCase {
        const char *What;
        bool OffTheWay; // else the way's first turn, taken back
    };
    for (const TCase &c : {TCase{"a turn off the way", true}, TCase{"the way's first turn taken back", false}}) {
        SCOPED_TRACE(c.What);
        TGameSession session(options);
        session.AdoptGame(TCore::Create(options.Settings(), TChance(3410)));
        session.ShowHint();
        ASSERT_NE(session.Hint(), nullptr);
        const TPlan first = *session.Hint();
        ASSERT_GE(first.Way.size(), 2U);
        // A fall of one row: off the way unless the way starts with it.
        const TTurn off = first.Way.front() == Fall ? TTurn{TTurnKind::Fall, 3} : Fall;
        if (c.OffTheWay) {
            ASSERT_FALSE(session.PlayTurn(off).Landed);
        } else {
            ASSERT_FALSE(session.PlayTurn(first.Way.front()).Landed);
            session.Undo(0);
        }
        session.ShowHint();
        ASSERT_NE(session.Hint(), nullptr);
        TSolver fresh;
        const std::optional<TPlan> expected = fresh.Hint(*session.Core());
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(CellsOf(*session.Hint()), CellsOf(*expected));
        EXPECT_EQ(session.Hint()->Way, expected->Way);
    }
}

// A limited game's par is what the hint bot scores on the same sequence: a
// player who asks for the hint before every turn and plays its mark, through
// the session, from the game's start to its end. With Skill the rows bring
// bonus figures, which the par plays too, and with level change a cleared
// board its debris (at Skill 3 a row brings more figures than it takes, and
// a game runs to the limit's cap); an unlimited game has none.
TEST(GameSessionHint, ParIsTheScoreOfAPlayerWhoFollowsTheHint)
{
    struct TGame {
        const char *What;
        int Skill;
        bool LevelChange;
        int Level;
        std::uint64_t Seed;
    };
    const TGame games[] = {
        {"plain", 0, false, 0, 3420},
        {"Skill 1", 1, false, 0, 3421},
        {"Skill 1, level change, debris", 1, true, 3, 3422},
    };
    for (const TGame &game : games) {
        SCOPED_TRACE(game.What);
        TMenuOptions options;
        SetBoardSize(options, 12, 22, 8);
        options.SetLimited(true);
        options.SetFigureLimit(40);
        options.SetSkill(game.Skill);
        options.SetLevelChange(game.LevelChange);
        options.SetLevel(game.Level);
        const std::unique_ptr<TCore> start = TCore::Create(options.Settings(), TChance(game.Seed));
        const std::optional<int> par = Par(*start);
        ASSERT_TRUE(par.has_value());

        TGameSession session(options);
        session.AdoptGame(start->Clone());
        int turns = 0;
        while (!session.Core()->IsGameOver()) {
            ASSERT_LT(++turns, 10000);
            session.ShowHint();
            ASSERT_NE(session.Hint(), nullptr);
            session.PlayTurn(session.Hint()->Way.front());
        }
        EXPECT_GT(session.Core()->Counters().Score, 0) << "the game tells nothing";
        EXPECT_EQ(*par, session.Core()->Counters().Score);
        if (game.Skill > 0) {
            EXPECT_GT(session.Core()->Counters().FiguresUsed, 40) << "no bonus figure came";
        }
    }
    TMenuOptions unlimited;
    unlimited.SetLimited(false);
    EXPECT_FALSE(Par(*TCore::Create(unlimited.Settings(), TChance(3423))).has_value());
}


// A par worked out on a thread of its own is given up when the game is left:
// asked to stop, it gives nothing rather than a score of the figures so far,
// and one never asked gives the par itself.
TEST(Par, AStoppedParGivesNothing)
{
    TMenuOptions options;
    SetBoardSize(options, 12, 22, 8);
    options.SetLimited(true);
    options.SetFigureLimit(12);
    const std::unique_ptr<TCore> start = TCore::Create(options.Settings(), TChance(3424));
    TSolver solver;
    std::stop_source stop;
    EXPECT_EQ(Par(*start, solver, stop.get_token()), Par(*start));
    stop.request_stop();
    EXPECT_FALSE(Par(*start, solver, stop.get_token()).has_value());
}

} // namespace
