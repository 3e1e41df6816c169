// How fast a turn is taken back and played again, and what the history costs.
// Goals: undo and redo each well under a millisecond (a key press), and a
// 9,990-figure game with every turn undoable in a few megabytes, which at
// some three turns a figure leaves about 100 bytes a turn. The history keeps
// the turns and a copy of the game every TTurnHistory::CheckpointTurns turns;
// undo steps back from the end one turn at a time, as a player does.
//
// Each run takes one of five limited games on a 10 by 20 board with a figure
// limit of 1000, played through the game session by the greedy hint (depth 1,
// beam 1) from a seed of its own until it ends, so the history is that of
// real play; that hint loses most of them after a few hundred figures, which
// the "figures" counter shows. Ten runs give the median and spread of the
// times and of the history's bytes per turn (what its vectors hold, their
// spare room included).

#include "GreedyGame.h"
#include "UCore.h"
#include "UGameSession.h"
#include "UOption.h"
#include "USolver.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

struct TPlayedGame {
    TMenuOptions Options;
    TGameSession Session{Options};
    std::size_t Turns = 0;
    int Figures = 0;
    double BytesPerTurn = 0;
};

std::unique_ptr<TPlayedGame> Play(std::uint64_t seed)
{
    auto game = std::make_unique<TPlayedGame>();
    TGameSession &session = game->Session;
    std::size_t start = 0;
    PlayGreedyGame(session, seed, [&] { start = session.History().Bytes(); });
    game->Turns = session.History().Done();
    game->Figures = session.Core()->Counters().FiguresUsed;
    game->BytesPerTurn =
        static_cast<double>(session.History().Bytes() - start) / static_cast<double>(game->Turns);
    return game;
}

TPlayedGame &NextGame() { return NextOfFiveGames<TPlayedGame>(Play); }

void RedoAll(TGameSession &session)
{
    while (session.CanRedo())
        session.Redo(0);
}

// The same inside the timed loop, out of the timing.
void RedoAllUntimed(benchmark::State &state, TGameSession &session)
{
    state.PauseTiming();
    RedoAll(session);
    state.ResumeTiming();
}

void Report(benchmark::State &state, const TPlayedGame &game)
{
    state.counters["turns"] = static_cast<double>(game.Turns);
    state.counters["figures"] = game.Figures;
    state.counters["bytes_per_turn"] = game.BytesPerTurn;
}

void BM_Undo(benchmark::State &state)
{
    TPlayedGame &game = NextGame();
    TGameSession &session = game.Session;
    for (auto _ : state) {
        if (!session.CanUndo())
            RedoAllUntimed(state, session);
        session.Undo(0);
    }
    RedoAll(session);
    Report(state, game);
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_Redo(benchmark::State &state)
{
    TPlayedGame &game = NextGame();
    TGameSession &session = game.Session;
    session.Restart(0);
    for (auto _ : state) {
        if (!session.CanRedo()) {
            state.PauseTiming();
            session.Restart(0);
            state.ResumeTiming();
        }
        session.Redo(0);
    }
    RedoAll(session);
    Report(state, game);
}
BENCHMARK(BM_Redo)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Back to the start of a whole game at once.
void BM_RestartWholeGame(benchmark::State &state)
{
    TPlayedGame &game = NextGame();
    TGameSession &session = game.Session;
    for (auto _ : state) {
        session.Restart(0);
        RedoAllUntimed(state, session);
    }
    Report(state, game);
}
BENCHMARK(BM_RestartWholeGame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
