// How fast a hint is found and how well a player who always takes it plays.
// Goals: a hint on a 10 by 20 board with debris in under 5 ms (median) with the
// current figure alone, under 100 ms with the deepest lookahead shipped.
// Quality: rows removed per 100 figures and score over 100 limited games of
// 1000 figures at Skill 0 for the hint bot, a greedy bot that looks at the
// current figure only, and a random bot; the figures of game g are the same for
// all three. Each quality benchmark runs once and reports the median with the
// first and third quartiles across games.
//
// solver_bench --tune (instead of the benchmarks) runs the weight search that
// found ShippedWeights; see USolver.h.

#include "UCore.h"
#include "UOption.h"
#include "URandom.h"
#include "USolver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// The engine's random source, replaced for this program: every bot must meet
// the same figures in game g. Same contract as the game's: a fresh batch at
// every Reseed, uniform draws in [0, n).
namespace {
std::uint64_t GameSeed = 0;
std::uint64_t Batch = 0;
std::mt19937_64 Generator;
void SeedGame(std::uint64_t seed)
{
    GameSeed = seed;
    Batch = 0;
}
} // namespace

void TRandom::Reseed() { Generator.seed(GameSeed ^ (++Batch * 0x9E3779B97F4A7C15ULL)); }

int TRandom::Draw(int n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Generator);
}

namespace {

// One turn as the screen composes it from the engine's operations.
void PlayTurn(TCore &core, const TTurn &turn)
{
    core.ClearReach();
    switch (turn.Kind) {
    case TTurnKind::Fall:
        for (int k = 1; k < turn.Step; ++k)
            core.StepDown();
        break;
    case TTurnKind::Right:
        for (int k = 1; k < turn.Step; ++k)
            core.MoveRight();
        core.StepDown();
        break;
    case TTurnKind::Left:
        for (int k = 1; k < turn.Step; ++k)
            core.MoveLeft();
        core.StepDown();
        break;
    case TTurnKind::Turn:
        core.Rotate();
        core.StepDown();
        break;
    case TTurnKind::Drop:
        core.Drop();
        break;
    }
    core.ComputeReach();
}

// A limited game on a board of 10 by 20 playable cells at Skill 0.
std::unique_ptr<TCore> NewGame(int figures, int level)
{
    TOption options;
    options.SetWidth(12);
    options.SetHeight(22);
    options.SetSpeed(8);
    options.SetLevel(level);
    options.SetSkill(0);
    options.SetLimited(true);
    options.SetFigureLimit(figures);
    auto core = TCore::Create(options);
    core->ComputeReach();
    return core;
}

// Positions from real play: debris at the start, then a few figures placed by
// the greedy bot, so the boards are ragged the way boards in play are.
std::vector<std::unique_ptr<TCore>> DebrisPositions()
{
    std::vector<std::unique_ptr<TCore>> positions;
    TSolver greedy(ShippedWeights, {1, 1});
    for (int game = 0; game < 16; ++game) {
        SeedGame(1000 + static_cast<std::uint64_t>(game));
        auto core = NewGame(200, 8);
        for (int figure = 0; figure < game % 8 && !core->IsGameOver(); ++figure) {
            const auto hint = greedy.Hint(*core);
            for (const TTurn &turn : hint->Way)
                PlayTurn(*core, turn);
        }
        if (!core->IsGameOver())
            positions.push_back(std::move(core));
    }
    return positions;
}

void BM_Hint(benchmark::State &state)
{
    const auto positions = DebrisPositions();
    TSolver solver(ShippedWeights, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    std::size_t next = 0;
    for (auto _ : state) {
        const auto hint = solver.Hint(*positions[next]);
        benchmark::DoNotOptimize(hint.has_value() ? hint->Value : 0.0);
        next = (next + 1) % positions.size();
    }
}
BENCHMARK(BM_Hint)
    ->ArgNames({"depth", "beam"})
    ->Args({1, 1})
    ->Args({2, ShippedLookahead.Beam})
    ->Args({ShippedLookahead.Depth, ShippedLookahead.Beam})
    ->Args({4, 16})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

enum class TBot { Hint, Greedy, Random };

struct TGameResult {
    int Figures;
    int Lines;
    int Score;
};

// A legal turn chosen at random among the five forms the screen offers now.
TTurn RandomTurn(const TCore &core, std::mt19937 &dice)
{
    auto furthest = [](const TField &grid) {
        int best = 0;
        for (std::int32_t v : grid.Cells())
            best = std::max(best, static_cast<int>(v));
        return best;
    };
    for (;;) {
        const int form = std::uniform_int_distribution<int>(0, 4)(dice);
        const TField &grid = form == 0 ? *core.DownReach : form == 1 ? *core.RightReach : *core.LeftReach;
        if (form <= 2) {
            const int last = furthest(grid);
            if (last < 2)
                continue;
            return {static_cast<TTurnKind>(form), std::uniform_int_distribution<int>(2, last)(dice)};
        }
        if (form == 3 && !core.CanRotate())
            continue;
        return {form == 3 ? TTurnKind::Turn : TTurnKind::Drop, 0};
    }
}

TGameResult PlayGame(TBot bot, std::uint64_t seed, int figures, TSolver &solver)
{
    SeedGame(seed);
    auto core = NewGame(figures, 0);
    std::mt19937 dice(static_cast<std::uint32_t>(seed));
    while (!core->IsGameOver()) {
        if (bot == TBot::Random) {
            PlayTurn(*core, RandomTurn(*core, dice));
            continue;
        }
        // The bot takes the hint's first turn, then asks again, as a player would.
        PlayTurn(*core, solver.Hint(*core)->Way.front());
    }
    return {core->Options->FiguresUsed(), core->Options->Lines(), core->Options->Score()};
}

double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    const auto high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

void BM_Quality(benchmark::State &state)
{
    const auto bot = static_cast<TBot>(state.range(0));
    const int games = static_cast<int>(state.range(1));
    const int figures = static_cast<int>(state.range(2));
    TSolver solver(ShippedWeights, bot == TBot::Greedy ? TLookahead{1, 1} : ShippedLookahead);
    std::vector<double> rowsPer100;
    std::vector<double> scores;
    for (auto _ : state) {
        for (int game = 0; game < games; ++game) {
            const TGameResult result = PlayGame(bot, 5000 + static_cast<std::uint64_t>(game), figures, solver);
            rowsPer100.push_back(100.0 * result.Lines / std::max(result.Figures, 1));
            scores.push_back(result.Score);
        }
    }
    double scoreSum = 0;
    for (double s : scores)
        scoreSum += s;
    state.counters["rows_per_100_median"] = Quantile(rowsPer100, 0.5);
    state.counters["rows_per_100_q1"] = Quantile(rowsPer100, 0.25);
    state.counters["rows_per_100_q3"] = Quantile(rowsPer100, 0.75);
    state.counters["score_mean"] = scoreSum / static_cast<double>(scores.size());
    state.counters["score_median"] = Quantile(scores, 0.5);
    state.counters["score_q1"] = Quantile(scores, 0.25);
    state.counters["score_q3"] = Quantile(scores, 0.75);
}
BENCHMARK(BM_Quality)
    ->ArgNames({"bot", "games", "figures"})
    ->Args({static_cast<int>(TBot::Hint), 100, 1000})
    ->Args({static_cast<int>(TBot::Greedy), 100, 1000})
    ->Args({static_cast<int>(TBot::Random), 100, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// --- the weight search behind ShippedWeights ---

double TuningScore(const TWeights &weights)
{
    TSolver solver(weights, {1, 1});
    double score = 0;
    for (int game = 0; game < 20; ++game) {
        SeedGame(9000 + static_cast<std::uint64_t>(game));
        auto core = NewGame(300, 0);
        while (!core->IsGameOver())
            PlayTurn(*core, solver.Hint(*core)->Way.front());
        score += core->Options->Score();
    }
    return score / 20;
}

void Tune()
{
    TWeights weights = ShippedWeights;
    double *fields[] = {&weights.Points, &weights.Holes, &weights.Height, &weights.Bumpiness,
                        &weights.Wells, &weights.RowTransitions, &weights.ColumnTransitions, &weights.Landing};
    const char *names[] = {"Points", "Holes", "Height", "Bumpiness", "Wells", "RowTransitions",
                           "ColumnTransitions", "Landing"};
    double best = TuningScore(weights);
    std::cout << "start: mean score " << best << "\n";
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t f = 0; f < std::size(fields); ++f)
            for (double factor : {0.5, 2.0, 0.75, 1.25}) {
                const double kept = *fields[f];
                *fields[f] = kept * factor;
                const double score = TuningScore(weights);
                if (score > best) {
                    best = score;
                    std::cout << names[f] << " -> " << *fields[f] << ": " << best << "\n" << std::flush;
                } else {
                    *fields[f] = kept;
                }
            }
    std::cout << "final: " << best << "\n";
    for (std::size_t f = 0; f < std::size(fields); ++f)
        std::cout << "  ." << names[f] << " = " << *fields[f] << ",\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--tune") == 0) {
        Tune();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
