// Taking turns back and playing them again: the positions come back to the
// byte, the draws stay the same, restart gives the start, the strip position
// comes back, and the records hear of a game once.

#include "EngineFixtures.h"
#include "GameParts.h"
#include "UDrawBox.h"
#include "UDrawCommon.h"
#include "UGameSession.h"
#include "UTurnHistory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

struct TPosition {
    const char *What;
    std::function<std::unique_ptr<TCore>()> Make;
    TTurn Turn;
    bool EndsGame = false;
};

std::unique_ptr<TCore> Limited(void (*configure)(TOption &) = nullptr) { return SmallGame(10, 20, 2, configure); }

std::unique_ptr<TCore> Unlimited()
{
    return SmallGame(10, 20, 2, [](TOption &options) {
        options.SetLimited(false);
        options.SetNextCount(3);
    });
}

// The lowest `rows` rows full but for the gap a vertical bar drops into; four
// leave the board cleared.
std::unique_ptr<TCore> WithRowsForBar(std::unique_ptr<TCore> core, int rows = 2)
{
    PrepareRowsForBar(*core, rows, 3);
    return core;
}

const std::vector<TPosition> &Positions()
{
    static const std::vector<TPosition> positions{
        {"limited, a fall", [] { return Limited(); }, {TTurnKind::Fall, 4}},
        {"limited, right", [] { return Limited(); }, {TTurnKind::Right, 3}},
        {"limited, left", [] { return Limited(); }, {TTurnKind::Left, 3}},
        {"limited, a turn", [] { return Limited(); }, {TTurnKind::Turn, 0}},
        {"limited, a drop that lands", [] { return Limited(); }, {TTurnKind::Drop, 0}},
        {"limited, two rows removed with the skill bonus",
         [] { return WithRowsForBar(Limited([](TOption &o) { o.SetSkill(3); })); }, {TTurnKind::Drop, 0}},
        {"limited, a cleared board gets debris",
         [] { return WithRowsForBar(Limited([](TOption &o) { o.SetLevelChange(true); }), 4); }, {TTurnKind::Drop, 0}},
        {"limited, the last figure",
         [] {
             auto core = Limited();
             TGameParts::Counters(*core).FiguresUsed = core->Settings().FigureLimit;
             return core;
         },
         {TTurnKind::Drop, 0}, true},
        {"limited, no room for the next figure", [] { return NoRoomAfterLanding(Limited()); },
         {TTurnKind::Drop, 0}, true},
        {"unlimited, a fall", [] { return Unlimited(); }, {TTurnKind::Fall, 3}},
        {"unlimited, a drop that lands and shows new candidates", [] { return Unlimited(); },
         {TTurnKind::Drop, 0}},
        {"unlimited, rows removed", [] { return WithRowsForBar(Unlimited()); }, {TTurnKind::Drop, 0}},
        {"unlimited, a cleared board gets debris",
         [] {
             auto core = WithRowsForBar(Unlimited(), 4);
             SetOption(TGameParts::Settings(*core), TOptionId::LevelChange, true);
             return core;
         },
         {TTurnKind::Drop, 0}},
        {"unlimited, game over", [] { return NoRoomAfterLanding(Unlimited()); }, {TTurnKind::Drop, 0}, true},
    };
    return positions;
}

TEST(TurnHistory, UndoGivesTheSavedBytesOfBeforeAndRedoThoseOfAfter)
{
    for (const TPosition &p : Positions()) {
        SCOPED_TRACE(p.What);
        TMenuOptions options;
        TGameSession session(options);
        session.AdoptGame(p.Make());
        EXPECT_FALSE(session.CanUndo());
        const std::unique_ptr<TCore> before = session.Core()->Clone();
        const std::string beforeBytes = EngineBytes(*before);

        const TTurnResult played = session.PlayTurn(p.Turn);
        ASSERT_EQ(played.GameOver, p.EndsGame);
        const std::unique_ptr<TCore> after = session.Core()->Clone();
        const std::string afterBytes = EngineBytes(*after);
        ASSERT_NE(afterBytes, beforeBytes) << "the turn changed nothing";
        ASSERT_TRUE(session.CanUndo());
        EXPECT_FALSE(session.CanRedo());

        session.Undo(0);
        EXPECT_EQ(EngineBytes(*session.Core()), beforeBytes);
        ExpectSameGame(*session.Core(), *before);
        EXPECT_FALSE(session.CanUndo());
        ASSERT_TRUE(session.CanRedo());

        session.Redo(0);
        EXPECT_EQ(EngineBytes(*session.Core()), afterBytes);
        ExpectSameGame(*session.Core(), *after);
        EXPECT_FALSE(session.CanRedo());
        if (HasFailure())
            return;
    }
}

// Random turns from a new game to its end, in both kinds of game: every
// position comes back on the way down, and again on the way up.
TEST(TurnHistory, GamePlayedToItsEndUndoesToEveryPositionAndRedoesToTheEnd)
{
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        TMenuOptions options;
        SetBoardSize(options, 12, 22, 3);
        options.SetLimited(limited);
        options.SetFigureLimit(60);
        options.SetSkill(2);
        options.SetLevel(1);
        options.SetLevelChange(true);
        options.SetNextCount(2);
        TGameSession session(options);
        session.NewGame();
        std::vector<std::string> seen{EngineBytes(*session.Core())};
        std::mt19937 rng(limited ? 11 : 12);
        while (!session.Core()->IsGameOver()) {
            session.PlayTurn(RandomTurn(*session.Core(), rng));
            seen.push_back(EngineBytes(*session.Core()));
        }
        ASSERT_GT(seen.size(), 20u);
        for (std::size_t k = seen.size() - 1; k-- > 0;) {
            session.Undo(0);
            ASSERT_EQ(EngineBytes(*session.Core()), seen[k]) << "undo to turn " << k;
        }
        EXPECT_FALSE(session.CanUndo());
        for (std::size_t k = 1; k < seen.size(); ++k) {
            session.Redo(0);
            ASSERT_EQ(EngineBytes(*session.Core()), seen[k]) << "redo to turn " << k;
        }
        EXPECT_TRUE(session.Core()->IsGameOver());
    }
}

// Restart puts the start back, and the same turns played again meet the same
// figures, candidates and debris, in an unlimited game too.
TEST(TurnHistory, RestartEqualsTheStartAndTheSameTurnsPlayTheSameGame)
{
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        TMenuOptions options;
        SetBoardSize(options, 10, 20, 2);
        options.SetLimited(limited);
        options.SetLevel(2);
        options.SetNextCount(3);
        TGameSession session(options);
        session.NewGame();
        const std::unique_ptr<TCore> start = session.Core()->Clone();
        std::vector<TTurn> turns;
        std::vector<std::string> seen;
        std::mt19937 rng(3);
        for (int k = 0; k < 40 && !session.Core()->IsGameOver(); ++k) {
            turns.push_back(RandomTurn(*session.Core(), rng));
            session.PlayTurn(turns.back());
            seen.push_back(EngineBytes(*session.Core()));
        }
        session.Restart(0);
        EXPECT_EQ(EngineBytes(*session.Core()), EngineBytes(*start));
        ExpectSameGame(*session.Core(), *start);
        EXPECT_FALSE(session.CanUndo());
        EXPECT_TRUE(session.CanRedo());
        for (std::size_t k = 0; k < turns.size(); ++k) {
            session.PlayTurn(turns[k]);
            ASSERT_EQ(EngineBytes(*session.Core()), seen[k]) << "turn " << k << " played again";
        }
        // A new turn drops the turns that could be played again.
        EXPECT_FALSE(session.CanRedo());
    }
}

// Regression guard: the debris of a cleared board was drawn by the level it is
// filled for, which stops rising at its top, so from there every cleared board
// got the rows of the one before, and a game started at the top level got its
// starting debris again at its first clear.
TEST(TurnHistory, EveryClearedBoardAtTheTopLevelGetsFreshDebrisAndUndoMeetsItAgain)
{
    TMenuOptions options;
    SetBoardSize(options, 8, 12, 2);
    options.SetLimited(true);
    options.SetFigureLimit(40);
    options.SetLevelChange(true);
    options.SetLevel(4);
    ASSERT_EQ(LevelAfterClear(options.Settings()), 4) << "the fixture starts at the top level";
    std::unique_ptr<TCore> game = TCore::Create(options.Settings(), TChance(0xDEB815));
    const auto debris = [](const TCore &core) {
        const TRows rows = BoardRows(core.Board());
        return TRows(rows.end() - 1 - core.Settings().Level, rows.end() - 1);
    };
    std::vector<TRows> seen{debris(*game)};
    TGameSession session(options);
    for (int clear = 1; clear <= 6; ++clear) {
        SCOPED_TRACE(clear);
        PrepareRowsForBar(*game, 4, 3);
        session.AdoptGame(std::move(game));
        ASSERT_TRUE(session.PlayTurn({TTurnKind::Drop, 0}).Cleared);
        const TRows fresh = debris(*session.Core());
        for (const TRows &before : seen)
            EXPECT_NE(fresh, before) << "debris repeated";
        session.Undo(0);
        session.PlayTurn({TTurnKind::Drop, 0});
        EXPECT_EQ(debris(*session.Core()), fresh) << "undo met other debris";
        seen.push_back(fresh);
        game = session.Core()->Clone();
    }
}

// Regression guard: after exactly one turn was taken back, the turn played
// next kept the one taken back in the history, and a later undo seemed to do
// nothing. However many were taken back, a new turn replaces them all, and
// undo then walks back through the new turn and the ones before it.
TEST(TurnHistory, TurnPlayedAfterUndoReplacesTheTurnsTakenBack)
{
    for (const std::size_t takenBack : {std::size_t{1}, std::size_t{2}, std::size_t{4}}) {
        SCOPED_TRACE(std::to_string(takenBack) + " taken back");
        TMenuOptions options;
        SetBoardSize(options, 10, 20, 2);
        options.SetFigureLimit(30);
        TGameSession session(options);
        session.AdoptGame(TCore::Create(options.Settings(), TChance(7)));
        std::vector<std::string> seen{EngineBytes(*session.Core())};
        for (int k = 0; k < 4; ++k) {
            session.PlayTurn({k % 2 == 0 ? TTurnKind::Fall : TTurnKind::Drop, 2});
            seen.push_back(EngineBytes(*session.Core()));
        }
        for (std::size_t k = 0; k < takenBack; ++k)
            session.Undo(0);
        seen.resize(seen.size() - takenBack);
        ASSERT_EQ(EngineBytes(*session.Core()), seen.back());
        session.PlayTurn({TTurnKind::Right, 2});
        ASSERT_NE(EngineBytes(*session.Core()), seen.back()) << "the new turn changed nothing";
        EXPECT_FALSE(session.CanRedo());
        for (std::size_t k = seen.size(); k-- > 0;) {
            ASSERT_TRUE(session.CanUndo()) << "nothing to undo at turn " << k;
            session.Undo(0);
            ASSERT_EQ(EngineBytes(*session.Core()), seen[k]) << "undo to turn " << k;
        }
        EXPECT_FALSE(session.CanUndo());
    }
}

// Regression guard: undo and restart kept the hint of the position taken back.
// The hint belongs to one position: every way back, and forth, drops it.
TEST(TurnHistory, UndoRedoAndRestartDropTheHint)
{
    const struct {
        const char *Name;
        void (*Move)(TGameSession &session);
    } moves[] = {
        {"undo", [](TGameSession &session) { session.Undo(0); }},
        {"restart", [](TGameSession &session) { session.Restart(0); }},
        {"redo", [](TGameSession &session) { session.Redo(0); }},
    };
    for (const auto &move : moves) {
        SCOPED_TRACE(move.Name);
        TMenuOptions options;
        TGameSession session(options);
        session.AdoptGame(TCore::Create(options.Settings(), TChance(9)));
        session.PlayTurn({TTurnKind::Drop, 0});
        session.PlayTurn({TTurnKind::Drop, 0});
        session.Undo(0);
        session.ShowHint();
        ASSERT_NE(session.Hint(), nullptr);
        move.Move(session);
        EXPECT_EQ(session.Hint(), nullptr);
    }
}

// Regression guard: the history keeps a copy of the game every
// CheckpointTurns turns and replays from the nearest one. A turn played after
// taking back turns past a copy must forget the copies of the turns dropped;
// one left behind was replayed from, giving the position of the turns taken
// back instead of those played since.
TEST(TurnHistory, TurnsPlayedAfterUndoingPastKeptCopiesComeBackAsPlayed)
{
    constexpr std::size_t K = TTurnHistory::CheckpointTurns;
    TMenuOptions options;
    SetBoardSize(options, 12, 22, 3);
    options.SetLimited(false);
    TGameSession session(options);
    // A fixed chance: the same game, long enough, every run.
    session.AdoptGame(TCore::Create(options.Settings(), TChance(2)));
    // Figures spread over the board by a fixed cycle of shifts, each let
    // fall row by row: hundreds of turns before the board fills.
    constexpr int Shifts[] = {-4, 3, -2, 1, 4, -3, 2, -1, 0};
    std::size_t figure = 0;
    bool entered = true;
    // seen[k]: the bytes of the position k turns from the start.
    std::vector<std::string> seen{EngineBytes(*session.Core())};
    const auto play = [&](std::size_t until) {
        while (seen.size() <= until && !session.Core()->IsGameOver()) {
            const int shift = Shifts[figure % std::size(Shifts)];
            TTurn turn{TTurnKind::Fall, 1};
            if (entered && shift != 0)
                turn = {shift < 0 ? TTurnKind::Left : TTurnKind::Right, shift < 0 ? -shift : shift};
            entered = session.PlayTurn(turn).Landed;
            figure += entered ? 1 : 0;
            seen.push_back(EngineBytes(*session.Core()));
        }
        ASSERT_EQ(seen.size(), until + 1) << "the game ended too soon for the test";
    };
    play(2 * K + 10);
    while (session.History().Done() > K - 5)
        session.Undo(0);
    const std::string takenBack = seen[K - 4];
    seen.resize(K - 4);
    // Another turn than the one taken back, so that the turns after it differ.
    session.PlayTurn({TTurnKind::Turn, 0});
    seen.push_back(EngineBytes(*session.Core()));
    ASSERT_NE(seen.back(), takenBack) << "the new turn led where the one taken back did";
    // Straight back into the turns just played, where the positions passed on
    // the way down before were those of the turns taken back.
    play(K);
    session.Undo(0);
    ASSERT_EQ(EngineBytes(*session.Core()), seen[K - 1]) << "undo right after the new turns";
    session.Redo(0);
    play(3 * K);
    // Back one turn at a time, then up again, then a jump back past a kept copy.
    for (std::size_t k = seen.size() - 1; k-- > 0;) {
        session.Undo(0);
        ASSERT_EQ(EngineBytes(*session.Core()), seen[k]) << "undo to turn " << k;
    }
    for (std::size_t k = 1; k < seen.size(); ++k) {
        session.Redo(0);
        ASSERT_EQ(EngineBytes(*session.Core()), seen[k]) << "redo to turn " << k;
    }
    for (std::size_t k = 0; k < K + 3; ++k)
        session.Undo(0);
    EXPECT_EQ(EngineBytes(*session.Core()), seen[seen.size() - 1 - (K + 3)]);
}

TEST(TurnHistory, NothingToUndoOrRedoChangesNothing)
{
    TMenuOptions options;
    TGameSession session(options);
    EXPECT_FALSE(session.CanUndo());
    EXPECT_EQ(session.Undo(4), 4);
    EXPECT_EQ(session.Redo(4), 4);
    EXPECT_EQ(session.Restart(4), 4);
    session.NewGame();
    const std::string start = EngineBytes(*session.Core());
    EXPECT_EQ(session.Undo(5), 5);
    EXPECT_EQ(session.Redo(5), 5);
    EXPECT_EQ(EngineBytes(*session.Core()), start);
    session.PlayTurn({TTurnKind::Drop, 0});
    session.LeaveGame();
    EXPECT_FALSE(session.CanUndo()) << "a left game keeps its turns";
}

TEST(TurnHistory, StripPositionComesBackWithThePosition)
{
    TMenuOptions options;
    options.SetFigureLimit(30);
    TDrawBox box(options, {});
    TDrawCommon &common = *box.Common;
    common.NewGame();
    common.FutureOffset = 4;
    common.PlayTurn({TTurnKind::Drop, 0});
    common.FutureOffset = 9;
    common.PlayTurn({TTurnKind::Drop, 0});
    common.FutureOffset = 12;
    box.Undo();
    EXPECT_EQ(common.FutureOffset, 9);
    box.Undo();
    EXPECT_EQ(common.FutureOffset, 4);
    box.Redo();
    EXPECT_EQ(common.FutureOffset, 9);
    box.Redo();
    EXPECT_EQ(common.FutureOffset, 12);
    box.Restart();
    EXPECT_EQ(common.FutureOffset, 4);
    // On the menu the commands do nothing.
    common.LeaveGame();
    common.FutureOffset = 0;
    box.Redo();
    EXPECT_EQ(common.FutureOffset, 0);
}

// Regression guard: without the once-only rule, ending a game, taking the
// last turn back and playing it again counted the game twice.
TEST(TurnHistory, RecordsHearOfAGameOnceThroughUndoRedoAndRestart)
{
    TMenuOptions options;
    TGameSession session(options);
    std::vector<int> told;
    const auto hear = [&] {
        for (const TGameEnd &end : session.TakeNews().Ended)
            told.push_back(end.Score);
    };
    std::unique_ptr<TCore> lastFigure = WithRowsForBar(Limited());
    TGameParts::Counters(*lastFigure).FiguresUsed = lastFigure->Settings().FigureLimit;
    session.AdoptGame(std::move(lastFigure));
    ASSERT_TRUE(session.PlayTurn({TTurnKind::Drop, 0}).GameOver);
    hear();
    ASSERT_EQ(told, std::vector<int>{400});
    EXPECT_EQ(options.RecordScore(), 0) << "the record waits until the game is left";

    session.Undo(0);
    EXPECT_FALSE(session.Core()->IsGameOver()) << "undo takes back the turn that ended the game";
    session.Redo(0);
    session.Restart(0);
    session.PlayTurn({TTurnKind::Fall, 2});
    session.LeaveGame();
    hear();
    EXPECT_EQ(told, std::vector<int>{400});
    // From the counters of the end that was told, not of the position left.
    EXPECT_EQ(options.RecordScore(), 400);
    EXPECT_EQ(options.RecordLines(), 2);
}

} // namespace
