// How fast the engine plays, how much a copy of a game costs, how fast a long
// game is saved and loaded, and what keeping the game in play costs a landing.
// Goals: at least 1,000,000 turn actions per second; save and load of a limited
// game of 9990 figures well under a millisecond; the kept game's write at a
// landing under a millisecond of processor time (its wall time is the disk's
// flush, which the game waits for so that a crash keeps the landing). A copy is
// what the hint and undo pay for every position they keep or try, so its cost
// must not grow with the length of the game.

#include "UCore.h"
#include "UIntFile.h"
#include "UOption.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace {

// A small, fast generator: the benchmark must measure the engine, not the dice.
class TDice {
public:
    explicit TDice(std::uint64_t seed) : state(seed) {}
    int Below(int n)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<int>(state % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state;
};

// The furthest step marked along one row or column of a reach grid. Every
// figure covers the centre cell of its box, so the centre row holds every
// sideways step and the centre column every falling step; the chooser is the
// driver, and what is measured is the engine.
int MaxStep(const TField &grid, int col, int row, int dc, int dr)
{
    int best = 0;
    for (; col < grid.ColCount() && row < grid.RowCount(); col += dc, row += dr)
        best = std::max(best, grid.Get(col, row));
    return best;
}

// One turn as the screen composes it, a legal one chosen at random from what
// the reach grids and CanRotate offer, played through TCore::Play.
void PlayRandomTurn(TCore &core, TDice &dice)
{
    const int x = core.Falling().Column;
    const int y = core.Falling().Row;
    const int centre = BoxCentre;
    const int down = MaxStep(core.DownReach(), x + centre, 0, 0, 1);
    const int right = MaxStep(core.RightReach(), 0, y + centre, 1, 0);
    const int left = MaxStep(core.LeftReach(), 0, y + centre, 1, 0);
    for (;;) {
        switch (dice.Below(5)) {
        case 0:
            if (down < 2)
                continue;
            core.Play({TTurnKind::Fall, 2 + dice.Below(down - 1)});
            return;
        case 1:
            if (right < 1)
                continue;
            core.Play({TTurnKind::Right, 1 + dice.Below(right)});
            return;
        case 2:
            if (left < 1)
                continue;
            core.Play({TTurnKind::Left, 1 + dice.Below(left)});
            return;
        case 3:
            if (!core.CanRotate())
                continue;
            core.Play({TTurnKind::Turn, 0});
            return;
        default:
            core.Play({TTurnKind::Drop, 0});
            return;
        }
    }
}

void BM_TurnActions(benchmark::State &state)
{
    TOption window;
    window.SetLimited(state.range(0) != 0);
    window.SetNextCount(4);
    window.SetFigureLimit(TOption::MaxFigureLimit);
    TDice dice(0x9E3779B97F4A7C15ull);
    auto core = TCore::Create(window.Settings());
    std::int64_t games = 1;
    for (auto _ : state) {
        if (core->IsGameOver()) {
            // A new game (a limited one draws its whole sequence) is not a turn.
            state.PauseTiming();
            core = TCore::Create(window.Settings());
            ++games;
            state.ResumeTiming();
        }
        PlayRandomTurn(*core, dice);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_TurnActions)->ArgName("limited")->Arg(0)->Arg(1);

void BM_SaveAndLoadLongLimitedGame(benchmark::State &state)
{
    TOption window;
    window.SetLimited(true);
    window.SetFigureLimit(TOption::MaxFigureLimit);
    const auto core = TCore::Create(window.Settings());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::stringstream file(std::ios::in | std::ios::out | std::ios::binary);
        {
            TIntWriter writer(file);
            writer.Write(SavedGameMagic);
            core->SaveTo(writer);
        }
        TIntReader reader(file);
        if (reader.Read() != SavedGameMagic)
            state.SkipWithError("magic number lost");
        auto loaded = TCore::Load(reader);
        benchmark::DoNotOptimize(loaded.get());
        bytes = file.str().size();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveAndLoadLongLimitedGame)->Unit(benchmark::kMicrosecond);

// A limited 10 by 20 game of `figures` figures, a few turns in so that the
// board holds blocks.
std::unique_ptr<TCore> LimitedGame(int figures)
{
    TOption window;
    window.SetWidth(10);
    window.SetHeight(20);
    window.SetLimited(true);
    window.SetFigureLimit(figures);
    auto core = TCore::Create(window.Settings());
    TDice dice(0x2545F4914F6CDD1Dull);
    for (int turn = 0; turn < 20 && !core->IsGameOver(); ++turn)
        PlayRandomTurn(*core, dice);
    return core;
}

void BM_Clone(benchmark::State &state)
{
    const auto core = LimitedGame(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto copy = core->Clone();
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Clone)->ArgName("figures")->Arg(1000)->Arg(TOption::MaxFigureLimit);

// What a look-ahead pays for one tried turn: a copy, and the turn played on it.
void BM_CloneAndPlay(benchmark::State &state)
{
    const auto core = LimitedGame(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto copy = core->Clone();
        benchmark::DoNotOptimize(copy->Play({TTurnKind::Drop, 0}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CloneAndPlay)->ArgName("figures")->Arg(1000)->Arg(TOption::MaxFigureLimit);

// The game in play written as it is at every landing: the whole saved game
// into a new file beside the old one, flushed to disk and renamed over it, in
// the working folder, as the game keeps "current.sav" beside "config.ini". Run
// it from a folder on the disk the player's folder is on: the flush is most of
// the time. An endless 10 by 20 game, and the largest file, a limited game of
// 9990 figures.
void BM_KeepGameAtLanding(benchmark::State &state)
{
    TOption options;
    options.SetLimited(state.range(0) != 0);
    options.SetFigureLimit(TOption::MaxFigureLimit);
    const auto core = TCore::Create(options.Settings());
    const std::string path = "bench-kept-game.sav";
    for (auto _ : state)
        SaveGameFile(path, *core);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_KeepGameAtLanding)->ArgName("limited")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
