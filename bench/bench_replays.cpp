// What replays cost: writing one at a game's end, loading the list of 60
// replays of 1000-figure games, stepping through one turn by turn to its
// end and back, and a long game's replay so far kept with the game at a
// landing and taken up again at the next start. Goals: the write and the load well under the tenth of a second
// a player notices, and every step within a frame (16 ms) at any position.
//
// The game is a limited game of 1000 figures on a 12 by 22 board, played
// through the session by a short hint (depth 4, beam 8) from a fixed seed;
// where that hint loses before the last figure, the game is started again
// from the next seed, and the longest one is taken (the "figures" counter
// says how long it is, "turns" how many turns it took).
//
// Where the screen's items are built, the viewer's key is measured whole too:
// the step, then the position shown on a screen of its own and painted. Run
// it from the source folder (the items read media/).
//
//   replays_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
// reports the median and the spread (standard deviation) of each.

#include "GreedyGame.h"
#include "UCore.h"
#include "UGameSession.h"
#include "UKeptGame.h"
#include "UOption.h"
#include "UReplayFile.h"
#include "USolver.h"
#ifdef PLENKO_BENCH_VIEWER
#include "UDrawBox.h"
#include "UScreenItems.h"
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct TLongGame {
    TReplayRecord Record;
    int Figures = 0;
};

const TLongGame &LongGame()
{
    static const TLongGame game = [] {
        TLongGame longest;
        for (std::uint64_t seed = 1; seed <= 6 && longest.Figures < 1000; ++seed) {
            TMenuOptions options;
            const TGameCode code = LongGameCode(1000, seed);
            TGameSession session(options);
            session.NewGame(code);
            TSolver solver(ShippedWeights, {4, 8});
            while (!session.Core()->IsGameOver()) {
                const auto hint = solver.Hint(*session.Core());
                for (const TTurn &turn : hint->Way)
                    session.PlayTurn(turn);
            }
            const int figures = session.Core()->Counters().FiguresUsed;
            if (figures > longest.Figures) {
                longest.Figures = figures;
                longest.Record.Replay = *session.Replay();
                longest.Record.Score = session.Core()->Counters().Score;
                longest.Record.Rows = session.Core()->Counters().Rows;
                longest.Record.Figures = figures;
                longest.Record.Date = 1798900000;
            }
        }
        return longest;
    }();
    return game;
}

std::string Folder()
{
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("plenko_replays_bench_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    return folder;
}

void Counters(benchmark::State &state)
{
    state.counters["figures"] = LongGame().Figures;
    state.counters["turns"] = static_cast<double>(LongGame().Record.Replay.Turns.size());
}

// A game ends: its replay goes into a file that holds the last fifty already.
void WriteAtGameEnd(benchmark::State &state)
{
    const std::string path = Folder() + "/" + ReplaysFileName;
    std::vector<TReplayRecord> before(ReplaysOfLastGames, LongGame().Record);
    {
        std::ofstream(path, std::ios::binary) << ReplaysText(before);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(AddReplay(path, LongGame().Record));
    state.counters["file kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1000.0;
    Counters(state);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(WriteAtGameEnd)->Unit(benchmark::kMillisecond);

// The Replays window opens: sixty replays, ten of them best games' kept beyond the fifty.
void LoadList(benchmark::State &state)
{
    const std::string path = Folder() + "/" + ReplaysFileName;
    std::vector<TReplayRecord> replays(60, LongGame().Record);
    for (std::size_t k = 0; k < 10; ++k)
        replays[k].Best = true;
    {
        std::ofstream(path, std::ios::binary) << ReplaysText(replays);
    }
    for (auto _ : state) {
        const TReplaysFile file = LoadReplays(path);
        if (file.Replays.size() != 60)
            state.SkipWithError("the list does not hold sixty replays");
        benchmark::DoNotOptimize(file);
    }
    state.counters["file kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1000.0;
    Counters(state);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(LoadList)->Unit(benchmark::kMillisecond);

// From the start to the end a turn at a time, then back to the start; the
// player is made once, as the viewer makes it when it opens.
void StepToTheEndAndBack(benchmark::State &state)
{
    TReplayPlayer player(LongGame().Record.Replay);
    for (auto _ : state) {
        while (player.Forward()) {
        }
        while (player.Back()) {
        }
    }
    Counters(state);
}
BENCHMARK(StepToTheEndAndBack)->Unit(benchmark::kMillisecond);

// An iteration a step back from a kept copy's position, from the last copy
// down to the first and again; `then` follows each step, timed with it.
template <class TThen> void StepBackFromEachCopy(benchmark::State &state, TReplayPlayer &player, TThen then)
{
    const std::size_t copies = player.Turns() / TReplayPlayer::CheckpointTurns;
    std::size_t copy = copies;
    for (auto _ : state) {
        state.PauseTiming();
        player.Seek(copy * TReplayPlayer::CheckpointTurns);
        copy = copy > 1 ? copy - 1 : copies;
        state.ResumeTiming();
        player.Back();
        then();
    }
}

// One step back at its dearest: from a kept copy's position, where the turn
// before is played from the copy before it. Each iteration is one key.
void StepBackFromAKeptCopy(benchmark::State &state)
{
    TReplayPlayer player(LongGame().Record.Replay);
    player.Seek(player.Turns());
    StepBackFromEachCopy(state, player, [] {});
    Counters(state);
}
BENCHMARK(StepBackFromAKeptCopy)->Unit(benchmark::kMicrosecond);

// The long game near its end (its last figure not yet landed) and its replay so far.
struct TNearTheEnd {
    TReplay Replay;
    std::unique_ptr<TCore> Game;
};
TNearTheEnd NearTheEnd()
{
    TNearTheEnd near;
    near.Replay = LongGame().Record.Replay;
    while (!near.Replay.Turns.empty() && near.Replay.Turns.back().Kind != TTurnKind::Drop)
        near.Replay.Turns.pop_back();
    near.Replay.Turns.pop_back();
    near.Game = ReplayEnd(near.Replay);
    return near;
}

// The game kept at a landing of a long game: its notes, which hold its replay
// so far (some 20 kB), then the game itself, each written whole and renamed.
void KeepALongGameAtALanding(benchmark::State &state)
{
    const std::string folder = Folder();
    const TNearTheEnd near = NearTheEnd();
    const TGameCode code = std::get<TGameCode>(near.Replay.Start);
    TKeptGame kept(folder + "/" + KeptGameFileName);
    for (auto _ : state)
        kept.Keep(*near.Game, false, code, {}, near.Replay);
    state.counters["notes kB"] = static_cast<double>(std::filesystem::file_size(kept.NotesPath())) / 1000.0;
    Counters(state);
    std::filesystem::remove_all(folder);
}
BENCHMARK(KeepALongGameAtALanding)->Unit(benchmark::kMillisecond);

// The start continues a long game closed near its end: its replay so far is
// played from the code to the kept position and checked against it, to the
// byte, before the game's replay goes on from it.
void ResumeALongGamesReplay(benchmark::State &state)
{
    const TNearTheEnd near = NearTheEnd();
    const TGameCode code = std::get<TGameCode>(near.Replay.Start);
    TMenuOptions options;
    for (auto _ : state) {
        state.PauseTiming();
        TGameSession session(options);
        session.AdoptGame(near.Game->Clone());
        state.ResumeTiming();
        session.KeepGameIn(TKeptGame("unused"), false, code, {}, near.Replay);
        if (session.Replay()->Turns.size() != near.Replay.Turns.size())
            state.SkipWithError("the replay was not taken up");
    }
    Counters(state);
}
BENCHMARK(ResumeALongGamesReplay)->Unit(benchmark::kMillisecond);

#ifdef PLENKO_BENCH_VIEWER
// The replay viewer's key at its dearest, as the viewer answers it: the step
// back from a kept copy's position, then that position adopted by the
// viewer's own screen and the whole back buffer painted.
void ViewerStepBackFromAKeptCopy(benchmark::State &state)
{
    TReplayPlayer player(LongGame().Record.Replay);
    TMenuOptions options;
    TDrawBox box(options, CreateScreenItems);
    StepBackFromEachCopy(state, player, [&] {
        box.LoadGame(player.Core().Clone());
        box.Session().TakeNews();
        box.Render();
    });
    Counters(state);
}
BENCHMARK(ViewerStepBackFromAKeptCopy)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

BENCHMARK_MAIN();
