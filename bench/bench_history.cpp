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
    TMenuOptions options;
    options.SetWidth(12);
    options.SetHeight(22);
    options.SetSpeed(8);
    options.SetLimited(true);
    options.SetFigureLimit(1000);
    TSolver greedy(ShippedWeights, {1, 1});
    TGameSession &session = game->Session;
    session.AdoptGame(TCore::Create(options.Settings(), TChance(seed)));
    const std::size_t start = session.History().Bytes();
    while (!session.Core()->IsGameOver()) {
        const auto hint = greedy.Hint(*session.Core());
        for (const TTurn &turn : hint->Way)
            session.PlayTurn(turn);
    }
    game->Turns = session.History().Done();
    game->Figures = session.Core()->Counters().FiguresUsed;
    game->BytesPerTurn =
        static_cast<double>(session.History().Bytes() - start) / static_cast<double>(game->Turns);
    return game;
}

TPlayedGame &NextGame()
{
    static std::vector<std::unique_ptr<TPlayedGame>> games;
    static std::size_t next = 0;
    if (games.empty())
        for (std::uint64_t seed = 1; seed <= 5; ++seed)
            games.push_back(Play(seed));
    return *games[next++ % games.size()];
}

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
