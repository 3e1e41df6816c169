// What a review costs and what its grades say.
//
// Goals: the review of a limited game of 1000 figures on 10 by 20 ready in
// 10 s or less of wall time on two worker threads (BM_ReviewReplay, the par
// line included); one landing graded (BM_ReviewLanding: a hint and, where the
// player went elsewhere, the look-ahead from the player's place), which is
// what a coach pays after each landing.
//
//   taskset -c 2,3 review_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
// reports the median and the spread (standard deviation) of each. Measured
// so on a shared machine: the review in 3.95 s (standard deviation 0.39 s),
// a landing in 4.44 ms (0.03 ms; the slowest of 200, 9.3 ms).
//
// review_bench --grades GAMES FIGURES plays GAMES limited games of FIGURES
// figures on 10 by 20 with the hint and with a greedy one-figure player (the
// hint's safe table on the current figure alone, no look-ahead; the stacking
// table alone loses half its games early), reviews each and prints the share of each
// grade per player: the hint's own play should be Best throughout, and the
// greedy player's spread over the grades if the grades mean something
// (--grades 6 500: the hint 100 % Best over 3000 figures; the greedy player
// 31 % Best, 12 % Good, 18 % Inaccuracy, 30 % Mistake, 10 % Blunder over
// the 2151 figures its games lasted).
//
// The games come from game codes with fixed seeds, so every run meets the
// same figures. The benchmarks review the greedy player's game (the first of
// the seeds from 9001 that it plays to its 1000th figure): a player who is
// not the hint goes elsewhere at most figures, and each of those costs a
// second look-ahead, so this is the dearest review of a game that long.

#include "UCore.h"
#include "UGameCode.h"
#include "UOption.h"
#include "UReplay.h"
#include "UReview.h"
#include "USolver.h"

#include "BenchMain.h"
#include "GreedyGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

TSolver &Greedy()
{
    static TSolver greedy(ShippedSafeWeights, {1, 1});
    return greedy;
}

// The greedy player's longest game of the first seeds, the first that
// lasts all 1000 figures if any does.
const TReplay &GreedyGame()
{
    static const TReplay game = [] {
        TReplay longest;
        std::size_t most = 0;
        for (std::uint64_t seed = 9001; seed <= 9030 && most < 1000; ++seed) {
            TReplay replay = HintPlayedGame(LongGameCode(1000, seed), Greedy()).Replay;
            auto core = ReplayStart(replay);
            std::size_t figures = 0;
            for (const TTurn &turn : replay.Turns)
                figures += core->Play(turn).Landed ? 1 : 0;
            if (figures > most) {
                most = figures;
                longest = std::move(replay);
            }
        }
        return longest;
    }();
    return game;
}

void BM_ReviewReplay(benchmark::State &state)
{
    const TReplay &game = GreedyGame();
    std::size_t figures = 0;
    for (auto _ : state) {
        const TReview review = ReviewReplay(game, static_cast<unsigned>(state.range(0)));
        figures = review.Figures.size();
        benchmark::DoNotOptimize(review.Par);
    }
    state.counters["figures"] = static_cast<double>(figures);
}
BENCHMARK(BM_ReviewReplay)
    ->ArgNames({"threads"})
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// One landing graded, at each figure of the greedy game in turn, one solver
// for all as the coach keeps it; worst_ms is the slowest of a repetition.
void BM_ReviewLanding(benchmark::State &state)
{
    struct TLanding {
        std::unique_ptr<TCore> Before;
        std::vector<TCell> Played;
    };
    static const std::vector<TLanding> landings = [] {
        std::vector<TLanding> all;
        const TReplay &game = GreedyGame();
        auto core = ReplayStart(game);
        auto before = core->Clone();
        for (const TTurn &turn : game.Turns) {
            std::vector<TCell> cells = LandingCells(*core, turn);
            if (core->Play(turn).Landed) {
                all.push_back({std::move(before), std::move(cells)});
                before = core->Clone();
            }
        }
        return all;
    }();
    TSolver solver;
    std::size_t next = 0;
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const TFigureReview review = ReviewLanding(*landings[next].Before, landings[next].Played, solver);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(review.HintValue);
        next = (next + 1) % landings.size();
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_ReviewLanding)->Iterations(200)->Unit(benchmark::kMillisecond);

// --grades GAMES FIGURES
int Grades(int games, int figures)
{
    TSolver hint;
    struct TBot {
        const char *Name;
        TSolver &Solver;
        std::array<int, GradeBounds.size()> Count{};
        std::vector<double> Lost;
    };
    std::array<TBot, 2> bots{{{"hint", hint, {}, {}}, {"greedy", Greedy(), {}, {}}}};
    for (int g = 0; g < games; ++g)
        for (TBot &bot : bots) {
            const TGameCode code = LongGameCode(figures, 7000 + static_cast<std::uint64_t>(g));
            const TReview review = ReviewReplay(HintPlayedGame(code, bot.Solver).Replay, 2);
            for (const TFigureReview &figure : review.Figures) {
                ++bot.Count[static_cast<std::size_t>(figure.Grade)];
                bot.Lost.push_back(figure.Lost());
            }
        }
    for (TBot &bot : bots) {
        std::sort(bot.Lost.begin(), bot.Lost.end());
        const auto at = [&bot](double q) {
            return bot.Lost.empty() ? 0.0 : bot.Lost[static_cast<std::size_t>(q * static_cast<double>(bot.Lost.size() - 1))];
        };
        std::printf("%-6s %zu figures:", bot.Name, bot.Lost.size());
        for (std::size_t k = 0; k < GradeBounds.size(); ++k)
            std::printf(" %s %.1f %%", GradeName(GradeBounds[k].Grade),
                        bot.Lost.empty() ? 0.0 : 100.0 * bot.Count[k] / static_cast<double>(bot.Lost.size()));
        std::printf("\n       points lost: median %.0f, q1 %.0f, q3 %.0f, 90th %.0f, 99th %.0f\n", at(0.5), at(0.25),
                    at(0.75), at(0.9), at(0.99));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--grades") == 0)
        return Grades(std::atoi(argv[2]), std::atoi(argv[3]));
    return RunBenchmarks(argc, argv);
}
