// What the coach costs the window's event loop at each turn: TCoach::Follow,
// which the window calls after every redraw with the coach on. Goal: far
// under the 50 ms the window may ever be held (a hint's grade runs on the
// coach's worker, never here). A turn played on is the common case (a copy of
// the position and the turn played again on it to tell the turn from an
// undo; at a landing a copy of the figure's start handed to the worker); a
// turn taken back plays the figure's turns again from its start.
//
// Each run takes one of five limited games on a 10 by 20 board with a figure
// limit of 1000, played through the game session by the greedy hint (depth 1,
// beam 1) until it ends, so the history is that of real play; the turns are
// then played again with Redo (or taken back with Undo) one a time, the coach
// following each. The grade itself is left out (a grader that answers at
// once), so the timings are the event loop's alone. Ten runs give the median
// and spread.

#include "BenchMain.h"
#include "GreedyGame.h"
#include "UCoach.h"
#include "UCore.h"
#include "UGameSession.h"
#include "UOption.h"
#include "USolver.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct TPlayedGame {
    TMenuOptions Options;
    TGameSession Session{Options};
};

std::unique_ptr<TPlayedGame> Play(std::uint64_t seed)
{
    auto game = std::make_unique<TPlayedGame>();
    PlayGreedyGame(game->Session, seed, [] {});
    return game;
}

TPlayedGame &NextGame() { return NextOfFiveGames<TPlayedGame>(Play); }

TFigureReview AtOnce(const TCore &, const std::vector<TCell> &, TSolver &) { return {}; }

// The next game back at its start with a coach that follows it; at the end
// of a run the game is played on to its end again for the next.
struct TCoachedGame {
    TGameSession &Session = NextGame().Session;
    TCoach Coach{AtOnce};
    TCoachedGame()
    {
        Coach.SetOn(true);
        Session.Restart(0);
        Coach.Follow(&Session);
    }
    ~TCoachedGame()
    {
        while (Session.CanRedo())
            Session.Redo(0);
    }
};

void BM_CoachFollowsATurnPlayedOn(benchmark::State &state)
{
    TCoachedGame game;
    TGameSession &session = game.Session;
    TCoach &coach = game.Coach;
    for (auto _ : state) {
        state.PauseTiming();
        if (!session.CanRedo()) {
            session.Restart(0);
            coach.Follow(&session);
        }
        session.Redo(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        coach.Follow(&session);
    }
}
BENCHMARK(BM_CoachFollowsATurnPlayedOn)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_CoachFollowsATurnTakenBack(benchmark::State &state)
{
    TCoachedGame game;
    TGameSession &session = game.Session;
    TCoach &coach = game.Coach;
    while (session.CanRedo()) {
        session.Redo(0);
        coach.Follow(&session);
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        if (!session.CanUndo()) {
            while (session.CanRedo()) {
                session.Redo(0);
                coach.Follow(&session);
            }
        }
        session.Undo(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        coach.Follow(&session);
    }
}
BENCHMARK(BM_CoachFollowsATurnTakenBack)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // The coach posts its grades to the event loop.
    QCoreApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}
