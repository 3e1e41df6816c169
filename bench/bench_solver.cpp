// How fast a hint is found and how well a player who always takes it plays.
//
// Goals, on a 10 by 20 board: a hint in 8 ms or less (median) and 25 ms or
// less at worst, on one core, in one run of BM_Hint. Quality, over limited games of 1000 figures at
// Skill 0 without level change, on held-out sequences that the tuning never
// played: points per 100 figures (goal 13,000), the share of rows removed four
// at a time (goal 85 %), rows per 100 figures (39 or more, no game lost before
// its last figure), the hint above the greedy one-figure bot on the same
// sequences, and the hint at 90 % or more of an offline wide beam's points.
// Unlimited games of up to 1000 figures, NextCount 1 to 4: points per 100
// figures and the games that reach the 1000th figure, hint against greedy.
// Every quality figure is reported as a median with its first and third
// quartiles across games (and the mean where the goal is an average).
//
// A limited game's sequence comes from this program's own generator, seeded
// by the game's number, so every bot meets the same figures in game g, and
// tuning games (seeds from 100000 on) never meet the held-out ones (seeds
// 5000 on).
//
// solver_bench --tune CHECKPOINT [GENERATIONS [THREADS]] runs the
// cross-entropy search for the weights, starting from ShippedWeights and
// resumable from CHECKPOINT; see Tune below. Run it at low priority
// (nice -n 19) in the background: a generation plays 64 games.
// solver_bench --tune-unlimited CHECKPOINT [GENERATIONS [THREADS]] runs the
// same search for the unlimited table on unlimited games, starting from
// ShippedUnlimitedWeights (see UnlimitedTuningScore).
// solver_bench --compare CHECKPOINT [GAMES [FIGURES [THREADS]]] plays the
// search's current estimate against ShippedWeights on validation sequences.
// solver_bench --games GAMES FIGURES [DEPTH BEAM [THREADS]] is a quick look at
// a look-ahead: the hint and the greedy bot on held-out sequences.
// solver_bench --wide [GAMES [FIGURES [DEPTH BEAM [THREADS]]]] sets par against
// the same search with a wider beam and a deeper look-ahead (depth 32, beam 64
// unless told) and against the all-four-row ceiling.
// solver_bench --unlimited [GAMES [THREADS [FIRST_SEED [TABLE [FROM TO]]]]]
// plays unlimited games with FROM to TO candidates shown (1 to 4), on the
// held-out seeds unless told, with the unlimited table read from TABLE (lines
// ".Name = value" over the shipped one; "-" for the shipped table itself).
// solver_bench --skill [GAMES [FIGURES [SKILL [THREADS]]]] plays the hint at
// a skill against the same search with the bonus weighed at nothing.

#include "UCore.h"
#include "../tests/GameParts.h"
#include "UOption.h"
#include "UPar.h"
#include "UPlaceSearch.h"
#include "URandom.h"
#include "USolver.h"
#include "../tests/SupplyParts.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <time.h>
#include <vector>

// ---------------------------------------------------------------------------
// The engine's random source, replaced for this program: it only picks the
// first figure of a game (the rest of a limited game's sequence is set from
// the game's own generator below) and the candidates of unlimited games. One
// per thread, so that tuning threads do not share draws.
namespace {
thread_local std::uint64_t GameSeed = 0;
thread_local std::uint64_t Batch = 0;
thread_local std::mt19937_64 Generator;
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

struct TGameKind {
    int Width = 10; // playable columns
    int Height = 20;
    int Speed = 8;
    bool LevelChange = false;
    bool Limited = true;
    int NextCount = 1;
    int Skill = 0;
};

// A new game; a limited game's figures after the first come from the game's own generator.
std::unique_ptr<TCore> NewGame(const TGameKind &kind, int figures, std::uint64_t seed, int level = 0)
{
    SeedGame(seed);
    TOption options;
    options.SetWidth(kind.Width + 2);
    options.SetHeight(kind.Height + 2);
    options.SetSpeed(kind.Speed);
    options.SetLevel(level);
    options.SetSkill(kind.Skill);
    options.SetLimited(kind.Limited);
    options.SetLevelChange(kind.LevelChange);
    options.SetNextCount(kind.NextCount);
    options.SetFigureLimit(figures);
    auto core = TCore::Create(options.Settings());
    if (core->Supply().Limited()) {
        TKindSequence &sequence = TSupplyParts::Limited(TGameParts::Supply(*core)).Sequence;
        std::mt19937_64 figuresOf(seed * 0x2545F4914F6CDD1DULL + 1);
        for (std::size_t k = 1; k < sequence.size(); ++k)
            sequence[k] = static_cast<int>(figuresOf() % 7);
    }
    return core;
}

const TGameKind Standard{};
constexpr std::uint64_t HeldOutSeed = 5000;

// Positions from real play: debris at the start, then a few figures placed by
// the greedy bot, so the boards are ragged the way boards in play are.
std::vector<std::unique_ptr<TCore>> DebrisPositions(const TGameKind &kind = Standard)
{
    std::vector<std::unique_ptr<TCore>> positions;
    TSolver greedy(ShippedWeights, {1, 1});
    for (int game = 0; game < 32; ++game) {
        auto core = NewGame(kind, 200, 1000 + static_cast<std::uint64_t>(game), 8);
        for (int figure = 0; figure < game % 8 && !core->IsGameOver(); ++figure)
            core->Play(greedy.Hint(*core)->Way.front());
        while (!core->IsGameOver() && core->Counters().FiguresUsed < 1 + game % 8)
            core->Play(greedy.Hint(*core)->Way.front());
        if (!core->IsGameOver())
            positions.push_back(std::move(core));
    }
    return positions;
}

double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    const auto high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

double Mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

void Report(benchmark::State &state, const std::string &name, const std::vector<double> &values)
{
    state.counters[name + "_median"] = Quantile(values, 0.5);
    state.counters[name + "_q1"] = Quantile(values, 0.25);
    state.counters[name + "_q3"] = Quantile(values, 0.75);
}

// What copying a whole game costs: the price of planning each landing on a
// copy played through TCore::Play.
void BM_Clone(benchmark::State &state)
{
    auto core = NewGame(Standard, 1000, 77);
    for (auto _ : state) {
        auto copy = core->Clone();
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_Clone)->Unit(benchmark::kMicrosecond);

// The processor time this thread has used, in milliseconds: on a shared
// machine the wall clock also counts other programs' turns.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One hint per iteration, over positions with debris; the worst single hint
// of the run (processor time) is reported besides Google Benchmark's median
// and spread (read the CPU column).
void BM_Hint(benchmark::State &state)
{
    TGameKind kind = Standard;
    kind.Limited = state.range(2) == 0;
    kind.NextCount = std::max(1, static_cast<int>(state.range(2)));
    const auto positions = DebrisPositions(kind);
    TSolver solver(ShippedWeightsByGame, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    std::size_t next = 0;
    double worst = 0;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        const auto hint = solver.Hint(*positions[next]);
        worst = std::max(worst, ThreadMilliseconds() - start);
        benchmark::DoNotOptimize(hint.has_value() ? hint->Value : 0.0);
        next = (next + 1) % positions.size();
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_Hint)
    ->ArgNames({"depth", "beam", "unlimited_next"})
    ->Args({1, 1, 0})
    ->Args({ShippedLookahead.Depth, ShippedLookahead.Beam, 0})
    ->Args({ShippedLookahead.Depth, 2 * ShippedLookahead.Beam, 0})
    ->Args({ShippedLookahead.Depth, ShippedLookahead.Beam, 1})
    ->Args({ShippedLookahead.Depth, ShippedLookahead.Beam, 4})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A limited game's par, the hint played over the whole known sequence
// through the engine, for a game of 100 and of 1000 figures on held-out
// sequences (a new one each iteration, one solver for all, as a review of
// many games would keep it). Besides the time, the par in points per 100
// figures and as a share of the ceiling that removing every row four at a
// time would give: 10 cells a row, 4 a figure, so 10 rows per 100 figures,
// 1600 points each four, 16,000 points per 100 figures on a board 10 wide.
void BM_Par(benchmark::State &state)
{
    const int figures = static_cast<int>(state.range(0));
    constexpr double AllFourCeiling = 16000;
    TSolver solver;
    std::vector<double> points;
    std::uint64_t game = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto start = NewGame(Standard, figures, HeldOutSeed + game++);
        state.ResumeTiming();
        const int par = Par(*start, solver).value_or(0);
        points.push_back(100.0 * par / figures);
    }
    Report(state, "par_per_100", points);
    state.counters["par_pct_of_all_four"] = 100.0 * Mean(points) / AllFourCeiling;
}
BENCHMARK(BM_Par)->ArgNames({"figures"})->Arg(100)->Arg(1000)->Iterations(3)->Unit(benchmark::kSecond);

struct TGameResult {
    int Figures = 0;
    int Lines = 0;
    int Score = 0;
    int FourRowLines = 0;
    bool Lost = false; // ended before its last figure
};

// The greedy one-figure bot the hint is measured against: the best place of
// the current figure alone by the survival evaluation the hint used before it
// played for the score, with the weights a coordinate search found for it
// then (holes and column transitions dominating).
class TGreedyBot {
public:
    std::vector<TTurn> Way(const TCore &core)
    {
        const TGameSettings &settings = core.Settings();
        const TCounters &counters = core.Counters();
        const TTurnedFigure figure(core.Supply().Shapes(), core.Falling().Kind, core.Falling().Quarter,
                                   settings.RotateLeft);
        search.Run(core.Board(), figure, core.Falling().Column, core.Falling().Row, counters.SpeedInForce);
        const auto places = search.Places();
        double best = -1e300;
        std::size_t chosen = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const TPlace &p = places[i];
            scratch = core.Board();
            double row = 0;
            for (const TCell &cell : figure.Cells(p.Quarter))
                row += p.Y + cell.Row;
            row /= static_cast<double>(figure.Cells(p.Quarter).size());
            const int points = LandFigure(core.Transformer(), scratch, figure.Figure(p.Quarter), p.X, p.Y,
                                          settings.LevelChange).Points;
            const double value = 0.0075 * points + Survival(scratch) - 4.5 * ((scratch.RowCount() - 1) - row);
            if (value > best) {
                best = value;
                chosen = i;
            }
        }
        return search.WayTo(chosen);
    }

private:
    static double Survival(const TField &board)
    {
        const int cols = board.ColCount();
        const int rows = board.RowCount();
        auto filled = [&board](int c, int r) { return board.Get(c, r) != 0; };
        int holes = 0, height = 0, bumpiness = 0, wells = 0, rowTransitions = 0, columnTransitions = 0;
        int previous = -1;
        for (int c = 1; c <= cols - 2; ++c) {
            const int top = StackTop(board, c);
            height += rows - 1 - top;
            if (previous >= 0)
                bumpiness += std::abs(rows - 1 - top - previous);
            previous = rows - 1 - top;
            bool above = false;
            for (int r = 1; r <= rows - 2; ++r) {
                columnTransitions += filled(c, r) != above ? 1 : 0;
                holes += !filled(c, r) && r > top ? 1 : 0;
                above = filled(c, r);
            }
            columnTransitions += above ? 0 : 1;
            int depth = 0;
            for (int r = 1; r < top; ++r)
                wells += filled(c - 1, r) && filled(c + 1, r) ? ++depth : (depth = 0);
        }
        for (int r = 1; r <= rows - 2; ++r)
            for (int c = 0; c + 1 < cols; ++c)
                rowTransitions += filled(c, r) != filled(c + 1, r) ? 1 : 0;
        return -40.0 * holes - 0.234375 * height - 0.15625 * bumpiness - 1.875 * wells - 6.4 * rowTransitions -
               18.6 * columnTransitions;
    }

    TPlaceSearch search;
    TField scratch{1, 1};
};

// A bot that takes the first turn of its way, then asks again; with
// `wholeWay` it plays the whole way at once, as a player who follows the
// outline does (the quality benchmarks and the tuning, for time: one hint per
// figure instead of one per turn).
template <typename TWayOf>
TGameResult PlayWith(TWayOf wayOf, const TGameKind &kind, int figures, std::uint64_t seed, bool wholeWay = false,
                     int limit = 0)
{
    auto core = NewGame(kind, limit > 0 ? limit : figures, seed);
    TGameResult result;
    while (!core->IsGameOver() && core->Counters().FiguresUsed <= figures) {
        for (const TTurn &step : wayOf(*core)) {
            const TTurnResult turn = core->Play(step);
            if (turn.Landed && turn.Rows == 4)
                result.FourRowLines += 4;
            if (turn.Landed || !wholeWay)
                break;
        }
        if (!kind.Limited && core->Counters().FiguresUsed > figures)
            break;
    }
    const TGameSettings &settings = core->Settings();
    const TCounters &counters = core->Counters();
    result.Figures = std::min(counters.FiguresUsed, figures);
    result.Lines = counters.Rows;
    result.Score = counters.Score;
    result.Lost = kind.Limited ? counters.FiguresUsed < settings.FigureLimit : core->IsGameOver();
    return result;
}

// `limit`, when given, is a limited game's figure limit at the start, which
// the skill bonus may raise up to `figures`.
TGameResult PlayGame(TSolver &solver, const TGameKind &kind, int figures, std::uint64_t seed, bool wholeWay = false,
                     int limit = 0)
{
    return PlayWith([&solver](const TCore &core) { return solver.Hint(core)->Way; }, kind, figures, seed, wholeWay,
                    limit);
}

TGameResult PlayGreedy(const TGameKind &kind, int figures, std::uint64_t seed)
{
    TGreedyBot bot;
    return PlayWith([&bot](const TCore &core) { return bot.Way(core); }, kind, figures, seed, true);
}

enum class TBot { Hint, Greedy };

// The table for one bot: limited games of 1000 figures on held-out sequences.
void BM_Quality(benchmark::State &state)
{
    const auto bot = static_cast<TBot>(state.range(0));
    const int games = static_cast<int>(state.range(1));
    const int figures = static_cast<int>(state.range(2));
    TSolver solver(ShippedWeightsByGame, ShippedLookahead);
    std::vector<double> points, fourShare, rows;
    int lost = 0;
    for (auto _ : state) {
        for (int game = 0; game < games; ++game) {
            const auto seed = HeldOutSeed + static_cast<std::uint64_t>(game);
            const TGameResult r = bot == TBot::Greedy ? PlayGreedy(Standard, figures, seed)
                                                      : PlayGame(solver, Standard, figures, seed, true);
            points.push_back(100.0 * r.Score / std::max(r.Figures, 1));
            rows.push_back(100.0 * r.Lines / std::max(r.Figures, 1));
            fourShare.push_back(r.Lines > 0 ? 100.0 * r.FourRowLines / r.Lines : 0);
            lost += r.Lost ? 1 : 0;
            // Each game as it ends, for a run that is cut short.
            std::cerr << (bot == TBot::Greedy ? "greedy" : "hint") << " game " << game << ": " << r.Score
                      << " points, " << r.Lines << " rows, " << r.FourRowLines << " in fours"
                      << (r.Lost ? ", lost" : "") << std::endl;
        }
    }
    Report(state, "points_per_100", points);
    state.counters["points_per_100_mean"] = Mean(points);
    Report(state, "four_row_share_pct", fourShare);
    Report(state, "rows_per_100", rows);
    state.counters["rows_per_100_mean"] = Mean(rows);
    state.counters["games_lost"] = lost;
}
BENCHMARK(BM_Quality)
    ->ArgNames({"bot", "games", "figures"})
    ->Args({static_cast<int>(TBot::Hint), 100, 1000})
    ->Args({static_cast<int>(TBot::Greedy), 100, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Unlimited games of up to 1000 figures, hint against greedy, per NextCount.
void BM_Unlimited(benchmark::State &state)
{
    const auto bot = static_cast<TBot>(state.range(0));
    TGameKind kind = Standard;
    kind.Limited = false;
    kind.NextCount = static_cast<int>(state.range(1));
    const int games = static_cast<int>(state.range(2));
    TSolver solver(ShippedWeightsByGame, ShippedLookahead);
    std::vector<double> points;
    int reached = 0;
    for (auto _ : state)
        for (int game = 0; game < games; ++game) {
            const auto seed = HeldOutSeed + static_cast<std::uint64_t>(game);
            const TGameResult r =
                bot == TBot::Greedy ? PlayGreedy(kind, 1000, seed) : PlayGame(solver, kind, 1000, seed, true);
            points.push_back(100.0 * r.Score / std::max(r.Figures, 1));
            reached += r.Lost ? 0 : 1;
        }
    Report(state, "points_per_100", points);
    state.counters["reached_1000th"] = reached;
}
BENCHMARK(BM_Unlimited)
    ->ArgNames({"bot", "next", "games"})
    ->ArgsProduct({{static_cast<int>(TBot::Hint), static_cast<int>(TBot::Greedy)}, {1, 2, 3, 4}, {8}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Hint against greedy on the board sizes, speeds and level change a player can
// choose: every width, heights 8 to 20 in steps of 4, every speed the width
// allows, with and without level change; shorter games (200 figures), the
// same held-out sequences for both. Each setting plays as many figures: at
// least three sequences, and more while the two bots together have played
// fewer figures than three whole games each (at most 30 sequences), so that a
// setting where every game is lost within a few dozen figures is judged on
// more than three short games. Reports, per setting, the sequences played,
// the bots' mean scores and the hint's mean less the greedy bot's.
void BM_AgainstGreedy(benchmark::State &state)
{
    TGameKind kind;
    kind.Width = static_cast<int>(state.range(0));
    kind.Height = static_cast<int>(state.range(1));
    kind.Speed = std::min(static_cast<int>(state.range(2)), kind.Width - 2);
    kind.LevelChange = state.range(3) != 0;
    constexpr int Figures = 200;
    constexpr int LeastGames = 3;
    constexpr int MostGames = 30;
    TSolver hint(ShippedWeightsByGame, ShippedLookahead);
    double hintScore = 0, greedyScore = 0;
    int games = 0;
    for (auto _ : state) {
        int played = 0; // figures, both bots together
        while (games < MostGames && (games < LeastGames || played < 2 * LeastGames * Figures)) {
            const auto seed = HeldOutSeed + 700 + static_cast<std::uint64_t>(games);
            const TGameResult h = PlayGame(hint, kind, Figures, seed, true);
            const TGameResult g = PlayGreedy(kind, Figures, seed);
            hintScore += h.Score;
            greedyScore += g.Score;
            played += h.Figures + g.Figures;
            ++games;
        }
    }
    state.counters["games"] = games;
    state.counters["hint_mean"] = hintScore / games;
    state.counters["greedy_mean"] = greedyScore / games;
    state.counters["hint_minus_greedy"] = (hintScore - greedyScore) / games;
}
BENCHMARK(BM_AgainstGreedy)
    ->ArgNames({"width", "height", "speed", "levelchange"})
    ->Apply([](benchmark::internal::Benchmark *b) {
        for (int width = 6; width <= 10; ++width)
            for (int height = 8; height <= 20; height += 4)
                for (int speed = 0; speed <= width - 2; ++speed)
                    for (int levelChange = 0; levelChange <= 1; ++levelChange)
                        b->Args({width, height, speed, levelChange});
    })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// --- the ceiling: an offline wide beam over a whole known sequence ---

// Plays the whole sequence of a limited game with a beam of `width` boards
// per figure, ranked by the shipped objective, and returns the best final
// score. It sees everything a player sees and has all the time it wants.
int WideBeamScore(const TGameKind &kind, int figures, std::uint64_t seed, int width)
{
    auto core = NewGame(kind, figures, seed);
    const TGameSettings &settings = core->Settings();
    const TTransformer &transformer = core->Transformer();
    const std::vector<int> sequence(core->Supply().KnownSequence().begin(), core->Supply().KnownSequence().end());
    TSolver value(ShippedWeights, {1, 1});
    struct TLine {
        TField Board;
        int Score;
        double Sum;
        double Value;
    };
    std::vector<TLine> lines{{core->Board(), 0, 0, 0}};
    std::vector<TLine> next;
    TPlaceSearch search;
    TField board = core->Board();
    for (int index = 0; index < figures; ++index) {
        const TTurnedFigure shapes(core->Supply().Shapes(), sequence[static_cast<std::size_t>(index)], 0,
                                   settings.RotateLeft);
        const double fade = value.Fade(figures - 1 - index);
        next.clear();
        for (const TLine &line : lines) {
            const int speed = SpeedInForce(settings.Speed, line.Score, settings.Width);
            search.Run(line.Board, shapes, EntryColumn(settings), EntryRow(shapes.Figure(0)), speed,
                       TPlaceSearch::TFind::PlacesOnly);
            for (const TPlace &p : search.Places()) {
                board = line.Board;
                const TLanding landing = LandFigure(transformer, board, shapes.Figure(p.Quarter), p.X, p.Y, false);
                const double sum = line.Sum + value.LandingValue(settings, landing.Rows, landing.Points, false, fade);
                next.push_back({board, line.Score + landing.Points, sum, sum + fade * value.BoardValue(board)});
            }
        }
        if (next.empty())
            break;
        std::sort(next.begin(), next.end(), [](const TLine &a, const TLine &b) { return a.Value > b.Value; });
        // Equal boards merged: the better line kept.
        lines.clear();
        std::unordered_set<std::uint64_t> seen;
        for (TLine &line : next) {
            if (static_cast<int>(lines.size()) == width)
                break;
            std::uint64_t hash = 1469598103934665603ULL;
            for (std::int32_t cell : line.Board.Cells())
                hash = (hash ^ static_cast<std::uint64_t>(cell != 0)) * 1099511628211ULL;
            if (seen.insert(hash).second)
                lines.push_back(std::move(line));
        }
    }
    int best = 0;
    for (const TLine &line : lines)
        best = std::max(best, line.Score);
    return best;
}

// The wide beam and the shipped hint on the same held-out sequences.
void BM_Ceiling(benchmark::State &state)
{
    const int games = static_cast<int>(state.range(0));
    const int figures = static_cast<int>(state.range(1));
    const int width = static_cast<int>(state.range(2));
    TSolver solver(ShippedWeightsByGame, ShippedLookahead);
    std::vector<double> beam, hint, ratio;
    for (auto _ : state)
        for (int game = 0; game < games; ++game) {
            const auto seed = HeldOutSeed + static_cast<std::uint64_t>(game);
            const int wide = WideBeamScore(Standard, figures, seed, width);
            const int shipped = PlayGame(solver, Standard, figures, seed, true).Score;
            std::cerr << "ceiling game " << game << ": wide beam " << wide << ", hint " << shipped << std::endl;
            beam.push_back(100.0 * wide / figures);
            hint.push_back(100.0 * shipped / figures);
            ratio.push_back(wide > 0 ? 100.0 * shipped / wide : 100);
        }
    Report(state, "beam_points_per_100", beam);
    Report(state, "hint_points_per_100", hint);
    Report(state, "hint_pct_of_beam", ratio);
    state.counters["hint_pct_of_beam_mean"] = 100.0 * Mean(hint) / std::max(Mean(beam), 1.0);
}
BENCHMARK(BM_Ceiling)
    ->ArgNames({"games", "figures", "width"})
    ->Args({8, 1000, 1000})
    ->Args({1, 300, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// --- the weight search for ShippedWeights ---
//
// Cross-entropy search: each generation draws Population weight vectors from
// independent normal distributions (a mean and a spread per weight), plays
// every one on the same Games tuning sequences (common random numbers: the
// noise of the sequences cancels between candidates), keeps the Elite best by
// mean score and moves each weight's mean and spread to theirs (spread
// smoothed and kept above a floor so the search does not stop early). The
// sequences change from one generation to the next (seeds from 100000 on,
// never the held-out ones). After each generation the state is written to the
// checkpoint file (beside it, then renamed over it); a run started again with
// the same file goes on from there. The search plays with a smaller look-ahead
// than the shipped one, for time.

constexpr int Population = 16;
constexpr int Elite = 4;
constexpr int TuneGames = 4;
constexpr int TuneFigures = 400;
constexpr TLookahead TuneLookahead{8, 4};
constexpr std::size_t WeightCount = 13;

std::array<double, WeightCount> AsArray(const TWeights &w)
{
    return {w.Holes,      w.RowTransitions, w.ColumnTransitions, w.Bumpiness,   w.Wells,
            w.ReadyRows,  w.HeightRisk,     w.SafeHeight,        w.Burn,        w.FadeFigures,
            w.BonusFigure, w.DebrisRow,     w.DeepestWell};
}

TWeights FromArray(const std::array<double, WeightCount> &a)
{
    return {.Holes = a[0],
            .RowTransitions = a[1],
            .ColumnTransitions = a[2],
            .Bumpiness = a[3],
            .Wells = a[4],
            .DeepestWell = a[12],
            .ReadyRows = a[5],
            .HeightRisk = a[6],
            .SafeHeight = std::clamp(a[7], 0.1, 0.9),
            .Burn = std::clamp(a[8], 0.0, 2.0),
            .FadeFigures = std::max(a[9], 1.0),
            .BonusFigure = a[10],
            .DebrisRow = a[11]};
}

const char *const WeightNames[WeightCount] = {"Holes",     "RowTransitions", "ColumnTransitions", "Bumpiness",
                                              "Wells",     "ReadyRows",      "HeightRisk",        "SafeHeight",
                                              "Burn",      "FadeFigures",    "BonusFigure",       "DebrisRow",
                                              "DeepestWell"};
// The tuning games are played at Skill 0 without level change, where bonus
// figures and debris never come: those two weights keep their hand-set values
// rather than drift with the noise. The deepest well is left to the tuning
// of unlimited games, where a well deeper than the bar is long is a risk.
constexpr std::array<bool, WeightCount> Tuned{true, true, true, true, true,  true, true,
                                              true, true, true, false, false, false};
// Unlimited games never fade (there is no last figure).
constexpr std::array<bool, WeightCount> TunedUnlimited{true, true, true, true,  true,  true, true,
                                                       true, true, false, false, false, true};

struct TSearchState {
    int Generation = 0;
    std::array<double, WeightCount> Mean{};
    std::array<double, WeightCount> Spread{};
    std::array<double, WeightCount> Best{};
    double BestScore = -1;
};

void SaveState(const std::string &path, const TSearchState &s)
{
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary);
        out.precision(17);
        out << s.Generation << " " << s.BestScore << "\n";
        for (std::size_t k = 0; k < WeightCount; ++k)
            out << s.Mean[k] << " " << s.Spread[k] << " " << s.Best[k] << "\n";
        if (!out)
            throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot replace " + path);
}

// The tuning of the stacking table (limited games) or of the unlimited table.
enum class TTuned { Stacking, Unlimited };

const TWeights &StartingTable(TTuned tuned)
{
    return tuned == TTuned::Unlimited ? ShippedUnlimitedWeights : ShippedWeights;
}
const std::array<bool, WeightCount> &TunedWeights(TTuned tuned)
{
    return tuned == TTuned::Unlimited ? TunedUnlimited : Tuned;
}

bool LoadState(const std::string &path, TSearchState &s, TTuned tuned = TTuned::Stacking)
{
    std::ifstream in(path);
    if (!in)
        return false;
    in >> s.Generation >> s.BestScore;
    for (std::size_t k = 0; k < WeightCount; ++k)
        in >> s.Mean[k] >> s.Spread[k] >> s.Best[k];
    if (!in)
        throw std::runtime_error("damaged checkpoint " + path);
    // The weights the search leaves alone are the shipped ones, whatever an
    // older checkpoint holds for them.
    for (std::size_t k = 0; k < WeightCount; ++k)
        if (!TunedWeights(tuned)[k])
            s.Mean[k] = s.Best[k] = AsArray(StartingTable(tuned))[k];
    return true;
}

// The unlimited table's tuning plays unlimited games of UnlimitedTuneFigures
// figures with the shipped look-ahead, one game for each count of candidates
// shown (1 to 4), on seeds from 400000 on: apart from the held-out seeds
// (5000 on) and from the screening seeds (300000 on) of solver_bench
// --unlimited. A game lost early scores the little it made. Games of 500
// figures never reached the slowest speed, where the tables they found lost
// their games of 1000 figures; so the games are as long as the goal's.
constexpr int UnlimitedTuneFigures = 1000;

double UnlimitedTuningScore(const TWeights &weights, int generation)
{
    TSolver solver(TWeightsByGame{ShippedWeights, ShippedSafeWeights, weights}, ShippedLookahead);
    double score = 0;
    for (int next = 1; next <= 4; ++next) {
        TGameKind kind = Standard;
        kind.Limited = false;
        kind.NextCount = next;
        const auto seed = 400000 + static_cast<std::uint64_t>(generation) * 4 + static_cast<std::uint64_t>(next - 1);
        score += PlayGame(solver, kind, UnlimitedTuneFigures, seed, true).Score;
    }
    return score / 4;
}

double TuningScore(const TWeights &weights, int generation)
{
    TSolver solver(weights, TuneLookahead);
    double score = 0;
    for (int game = 0; game < TuneGames; ++game) {
        const auto seed = 100000 + static_cast<std::uint64_t>(generation) * TuneGames + static_cast<std::uint64_t>(game);
        score += PlayGame(solver, Standard, TuneFigures, seed, true).Score;
    }
    return score / TuneGames;
}

int Tune(const std::string &checkpoint, int generations, int threads, TTuned tuned = TTuned::Stacking)
{
    TSearchState s;
    if (LoadState(checkpoint, s, tuned)) {
        std::cout << "resuming at generation " << s.Generation << "\n";
    } else {
        s.Mean = AsArray(StartingTable(tuned));
        for (std::size_t k = 0; k < WeightCount; ++k)
            // A weight that starts at nothing is searched in points around it.
            s.Spread[k] = s.Mean[k] == 0 ? 10.0 : std::max(std::abs(s.Mean[k]) * 0.5, 0.05);
        s.Best = s.Mean;
    }
    for (; s.Generation < generations; ++s.Generation) {
        std::mt19937_64 draw(424242 + static_cast<std::uint64_t>(s.Generation));
        std::vector<std::array<double, WeightCount>> candidates(Population);
        candidates[0] = s.Mean; // the mean itself, for the record
        for (std::size_t c = 1; c < candidates.size(); ++c)
            for (std::size_t k = 0; k < WeightCount; ++k)
                candidates[c][k] =
                    TunedWeights(tuned)[k] ? std::normal_distribution<double>(s.Mean[k], s.Spread[k])(draw)
                                           : s.Mean[k];
        std::vector<double> scores(Population);
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                for (int c = t; c < Population; c += threads)
                    scores[static_cast<std::size_t>(c)] =
                        tuned == TTuned::Unlimited
                            ? UnlimitedTuningScore(FromArray(candidates[static_cast<std::size_t>(c)]), s.Generation)
                            : TuningScore(FromArray(candidates[static_cast<std::size_t>(c)]), s.Generation);
            });
        for (std::thread &thread : pool)
            thread.join();
        std::vector<int> order(Population);
        for (int c = 0; c < Population; ++c)
            order[static_cast<std::size_t>(c)] = c;
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)]; });
        for (std::size_t k = 0; k < WeightCount; ++k) {
            double mean = 0;
            for (int e = 0; e < Elite; ++e)
                mean += candidates[static_cast<std::size_t>(order[static_cast<std::size_t>(e)])][k] / Elite;
            double variance = 0;
            for (int e = 0; e < Elite; ++e) {
                const double d = candidates[static_cast<std::size_t>(order[static_cast<std::size_t>(e)])][k] - mean;
                variance += d * d / Elite;
            }
            const double floor = std::max(std::abs(mean) * 0.05, 0.01);
            s.Spread[k] = std::max(0.7 * std::sqrt(variance) + 0.3 * s.Spread[k], floor);
            s.Mean[k] = mean;
        }
        // The mean is the estimate; its own score on this generation's games is
        // reported to follow the run (one batch, so noisy).
        s.BestScore = scores[0];
        s.Best = candidates[0];
        std::cout << "generation " << s.Generation << ": mean's score " << scores[0] << ", best "
                  << scores[static_cast<std::size_t>(order[0])] << "\n";
        for (std::size_t k = 0; k < WeightCount; ++k)
            std::cout << "  ." << WeightNames[k] << " = " << s.Mean[k] << ", spread " << s.Spread[k] << "\n";
        std::cout << std::flush;
        TSearchState saved = s;
        ++saved.Generation;
        SaveState(checkpoint, saved);
    }
    return 0;
}

// Whether the search's estimate beats the shipped table: both play the same
// validation sequences (seeds from 200000 on, apart from the tuning's and the
// held-out ones) with the shipped look-ahead, split over `threads`. Prints
// each game and the mean of the paired differences with its standard error.
int Compare(const std::string &checkpoint, int games, int figures, int threads)
{
    TSearchState s;
    if (!LoadState(checkpoint, s)) {
        std::cerr << "no checkpoint " << checkpoint << "\n";
        return 1;
    }
    const TWeights tuned = FromArray(s.Mean);
    std::vector<double> shipped(static_cast<std::size_t>(games)), found(static_cast<std::size_t>(games));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            TSolver a(ShippedWeights, ShippedLookahead);
            TSolver b(tuned, ShippedLookahead);
            for (int game = t; game < games; game += threads) {
                const auto seed = 200000 + static_cast<std::uint64_t>(game);
                const TGameResult x = PlayGame(a, Standard, figures, seed, true);
                const TGameResult y = PlayGame(b, Standard, figures, seed, true);
                shipped[static_cast<std::size_t>(game)] = x.Score;
                found[static_cast<std::size_t>(game)] = y.Score;
                if (x.Lost || y.Lost)
                    std::cerr << "game " << game << " lost by" << (x.Lost ? " the shipped table" : "")
                              << (y.Lost ? " the search's estimate" : "") << std::endl;
            }
        });
    for (std::thread &thread : pool)
        thread.join();
    std::vector<double> difference;
    for (int game = 0; game < games; ++game) {
        const auto g = static_cast<std::size_t>(game);
        difference.push_back(found[g] - shipped[g]);
        std::cout << "game " << game << ": shipped " << shipped[g] << ", search " << found[g] << "\n";
    }
    const double meanDifference = Mean(difference);
    double variance = 0;
    for (double d : difference)
        variance += (d - meanDifference) * (d - meanDifference);
    variance /= std::max<double>(games - 1, 1);
    std::cout << "shipped mean " << Mean(shipped) << ", search mean " << Mean(found) << ", difference "
              << meanDifference << " (standard error " << std::sqrt(variance / games) << ")\n";
    return 0;
}

// A quick look at a look-ahead: the hint and the greedy bot on the first
// `games` held-out sequences, split over `threads`, each game as it ends and
// then the whole: points per 100 figures, the share of rows removed four at
// a time, the games lost and the processor time per hint.
int QuickLook(int games, int figures, TLookahead lookahead, int threads)
{
    std::vector<TGameResult> hint(static_cast<std::size_t>(games)), greedy(static_cast<std::size_t>(games));
    std::vector<double> perHint(static_cast<std::size_t>(games));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            TSolver solver(ShippedWeightsByGame, lookahead);
            for (int game = t; game < games; game += threads) {
                const auto g = static_cast<std::size_t>(game);
                const auto seed = HeldOutSeed + static_cast<std::uint64_t>(game);
                const double start = ThreadMilliseconds();
                hint[g] = PlayGame(solver, Standard, figures, seed, true);
                perHint[g] = (ThreadMilliseconds() - start) / std::max(hint[g].Figures, 1);
                greedy[g] = PlayGreedy(Standard, figures, seed);
                std::cerr << "game " << game << ": hint " << hint[g].Score << " (" << hint[g].Lines << " rows, "
                          << hint[g].FourRowLines << " in fours" << (hint[g].Lost ? ", lost" : "") << ", "
                          << perHint[g] << " ms a hint), greedy " << greedy[g].Score << " (" << greedy[g].Lines
                          << " rows" << (greedy[g].Lost ? ", lost" : "") << ")" << std::endl;
            }
        });
    for (std::thread &thread : pool)
        thread.join();
    std::vector<double> points, greedyPoints, share;
    int lines = 0, fours = 0, lost = 0;
    for (std::size_t g = 0; g < hint.size(); ++g) {
        points.push_back(100.0 * hint[g].Score / std::max(hint[g].Figures, 1));
        greedyPoints.push_back(100.0 * greedy[g].Score / std::max(greedy[g].Figures, 1));
        share.push_back(hint[g].Lines > 0 ? 100.0 * hint[g].FourRowLines / hint[g].Lines : 0);
        lines += hint[g].Lines;
        fours += hint[g].FourRowLines;
        lost += hint[g].Lost ? 1 : 0;
    }
    std::cout << "hint: points per 100 figures mean " << Mean(points) << ", median " << Quantile(points, 0.5)
              << " (" << Quantile(points, 0.25) << "-" << Quantile(points, 0.75) << "); four-row share median "
              << Quantile(share, 0.5) << " % (" << Quantile(share, 0.25) << "-" << Quantile(share, 0.75)
              << "), of all rows " << 100.0 * fours / std::max(lines, 1) << " %; lost " << lost << " of " << games
              << "; ms a hint median " << Quantile(perHint, 0.5) << "\n"
              << "greedy: points per 100 figures median " << Quantile(greedyPoints, 0.5) << "\n";
    return 0;
}

// The hint at Skill `skill` (bonus figures for every row) on the first
// `games` held-out sequences of a limited game of `figures` figures at the
// start, against the same search with bonus figures weighed at nothing:
// each game's score and figures for both, and the mean difference.
int SkillLook(int games, int figures, int skill, int threads)
{
    TGameKind kind = Standard;
    kind.Skill = skill;
    TWeightsByGame withoutBonus = ShippedWeightsByGame;
    withoutBonus.Stacking.BonusFigure = 0;
    withoutBonus.Safe.BonusFigure = 0;
    withoutBonus.Unlimited.BonusFigure = 0;
    std::vector<TGameResult> shipped(static_cast<std::size_t>(games)), plain(static_cast<std::size_t>(games));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            TSolver a(ShippedWeightsByGame, ShippedLookahead);
            TSolver b(withoutBonus, ShippedLookahead);
            for (int game = t; game < games; game += threads) {
                const auto g = static_cast<std::size_t>(game);
                const auto seed = HeldOutSeed + static_cast<std::uint64_t>(game);
                shipped[g] = PlayGame(a, kind, TOption::MaxFigureLimit, seed, true, figures);
                plain[g] = PlayGame(b, kind, TOption::MaxFigureLimit, seed, true, figures);
                std::cerr << "skill " << skill << " game " << game << ": shipped " << shipped[g].Score << " in "
                          << shipped[g].Figures << " figures (" << shipped[g].FourRowLines << " of "
                          << shipped[g].Lines << " rows in fours" << (shipped[g].Lost ? ", lost" : "")
                          << "), without the bonus " << plain[g].Score << " in " << plain[g].Figures << " ("
                          << plain[g].FourRowLines << " of " << plain[g].Lines << (plain[g].Lost ? ", lost" : "")
                          << ")" << std::endl;
            }
        });
    for (std::thread &thread : pool)
        thread.join();
    double a = 0, b = 0;
    int ahead = 0;
    for (std::size_t g = 0; g < shipped.size(); ++g) {
        a += shipped[g].Score;
        b += plain[g].Score;
        ahead += plain[g].Score > shipped[g].Score ? 1 : 0;
    }
    std::cout << "skill " << skill << ": shipped mean " << a / games << ", without the bonus " << b / games << " ("
              << 100.0 * (b - a) / std::max(a, 1.0) << " % more), ahead in " << ahead << " of " << games << "\n";
    return 0;
}

// How far par is from a much wider search and from the ceiling: on the
// first `games` held-out sequences of `figures` figures, split over
// `threads`, par (the shipped hint over the whole known sequence, as the
// game computes it) against the same search with `wide` (a wider beam and a
// deeper look-ahead) playing the same sequences, and both against removing
// every row four at a time (16,000 points per 100 figures on a board 10
// wide). Each game as it ends, then the table: points per 100 figures as
// mean, median and quartiles, par as a share of the wide search per game.
int WideLook(int games, int figures, TLookahead wide, int threads)
{
    constexpr double AllFourCeiling = 16000;
    std::vector<double> par(static_cast<std::size_t>(games)), wider(static_cast<std::size_t>(games));
    std::vector<double> parMs(static_cast<std::size_t>(games)), wideMs(static_cast<std::size_t>(games));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            TSolver shipped;
            TSolver deep(ShippedWeightsByGame, wide);
            for (int game = t; game < games; game += threads) {
                const auto g = static_cast<std::size_t>(game);
                const auto start = NewGame(Standard, figures, HeldOutSeed + g);
                double begun = ThreadMilliseconds();
                par[g] = 100.0 * Par(*start, shipped).value_or(0) / figures;
                parMs[g] = (ThreadMilliseconds() - begun) / figures;
                begun = ThreadMilliseconds();
                wider[g] = 100.0 * Par(*start, deep).value_or(0) / figures;
                wideMs[g] = (ThreadMilliseconds() - begun) / figures;
                std::cerr << "game " << game << " (seed " << HeldOutSeed + g << "): par " << par[g]
                          << " per 100 figures (" << parMs[g] << " ms a figure), wide " << wider[g] << " ("
                          << wideMs[g] << " ms a figure)" << std::endl;
            }
        });
    for (std::thread &thread : pool)
        thread.join();
    std::vector<double> share;
    for (std::size_t g = 0; g < par.size(); ++g)
        share.push_back(wider[g] > 0 ? 100.0 * par[g] / wider[g] : 100);
    auto row = [](const char *name, const std::vector<double> &v) {
        std::cout << name << ": mean " << Mean(v) << ", median " << Quantile(v, 0.5) << " (" << Quantile(v, 0.25)
                  << "-" << Quantile(v, 0.75) << "), " << 100.0 * Mean(v) / AllFourCeiling
                  << " % of the all-four-row ceiling\n";
    };
    std::cout << games << " held-out sequences of " << figures << " figures (seeds " << HeldOutSeed << " on); wide: depth "
              << wide.Depth << ", beam " << wide.Beam << "; points per 100 figures\n";
    row("par (shipped hint)", par);
    row("wide search", wider);
    std::cout << "par as % of the wide search per game: median " << Quantile(share, 0.5) << " (" << Quantile(share, 0.25)
              << "-" << Quantile(share, 0.75) << "), of the means " << 100.0 * Mean(par) / std::max(Mean(wider), 1.0)
              << " %; ms a figure median: par " << Quantile(parMs, 0.5) << ", wide " << Quantile(wideMs, 0.5) << "\n";
    return 0;
}

// A table for the unlimited game read from a file of lines ".Name = value",
// as the tuning prints them, over ShippedUnlimitedWeights; names not given keep
// the shipped value. Throws on a name it does not know.
TWeights UnlimitedWeightsFrom(const std::string &path)
{
    std::array<double, WeightCount> table = AsArray(ShippedUnlimitedWeights);
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, equals;
        double value = 0;
        if (!(words >> name >> equals >> value) || name.size() < 2 || name[0] != '.')
            continue;
        if (name.back() == ',')
            name.pop_back();
        const auto known = std::find(std::begin(WeightNames), std::end(WeightNames), name.substr(1));
        if (known == std::end(WeightNames))
            throw std::runtime_error("no weight " + name);
        table[static_cast<std::size_t>(known - std::begin(WeightNames))] = value;
    }
    return FromArray(table);
}

// Unlimited games of up to 1000 figures on `games` seeds from `firstSeed` on
// (the held-out ones unless told), with `fromNext` to `toNext` candidates
// shown, split over `threads`, played with `tables`: the games that reach
// their 1000th figure, points per 100 figures (mean, median and quartiles),
// the share of rows removed four at a time and the processor time per hint.
int UnlimitedLook(int games, int threads, std::uint64_t firstSeed = HeldOutSeed,
                  const TWeightsByGame &tables = ShippedWeightsByGame, int fromNext = 1, int toNext = 4)
{
    for (int next = fromNext; next <= toNext; ++next) {
        TGameKind kind = Standard;
        kind.Limited = false;
        kind.NextCount = next;
        std::vector<TGameResult> results(static_cast<std::size_t>(games));
        std::vector<double> perHint(static_cast<std::size_t>(games));
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                TSolver solver(tables, ShippedLookahead);
                for (int game = t; game < games; game += threads) {
                    const auto g = static_cast<std::size_t>(game);
                    const double start = ThreadMilliseconds();
                    results[g] = PlayGame(solver, kind, 1000, firstSeed + g, true);
                    perHint[g] = (ThreadMilliseconds() - start) / std::max(results[g].Figures, 1);
                    if (results[g].Lost)
                        std::cerr << next << " shown, seed " << firstSeed + g << ": lost at figure "
                                  << results[g].Figures << std::endl;
                }
            });
        for (std::thread &thread : pool)
            thread.join();
        std::vector<double> points;
        int reached = 0, lines = 0, fours = 0;
        for (const TGameResult &r : results) {
            points.push_back(100.0 * r.Score / std::max(r.Figures, 1));
            reached += r.Lost ? 0 : 1;
            lines += r.Lines;
            fours += r.FourRowLines;
        }
        std::cout << "unlimited, " << next << " shown, seeds " << firstSeed << " on: reached the 1000th figure in "
                  << reached << " of " << games << "; points per 100 figures mean " << Mean(points) << ", median "
                  << Quantile(points, 0.5) << " (" << Quantile(points, 0.25) << "-" << Quantile(points, 0.75)
                  << "); rows in fours " << 100.0 * fours / std::max(lines, 1) << " %; ms a hint median "
                  << Quantile(perHint, 0.5) << " (" << Quantile(perHint, 0.25) << "-" << Quantile(perHint, 0.75)
                  << ")" << std::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--unlimited") == 0) {
        TWeightsByGame tables = ShippedWeightsByGame;
        if (argc > 5 && argv[5][0] != '\0' && std::strcmp(argv[5], "-") != 0)
            tables.Unlimited = UnlimitedWeightsFrom(argv[5]);
        return UnlimitedLook(argc > 2 ? std::atoi(argv[2]) : 8, argc > 3 ? std::max(1, std::atoi(argv[3])) : 1,
                             argc > 4 ? std::strtoull(argv[4], nullptr, 10) : HeldOutSeed, tables,
                             argc > 6 ? std::atoi(argv[6]) : 1, argc > 7 ? std::atoi(argv[7]) : 4);
    }
    if (argc > 1 && std::strcmp(argv[1], "--wide") == 0)
        return WideLook(argc > 2 ? std::atoi(argv[2]) : 10, argc > 3 ? std::atoi(argv[3]) : 1000,
                        {argc > 4 ? std::atoi(argv[4]) : 32, argc > 5 ? std::atoi(argv[5]) : 64},
                        argc > 6 ? std::max(1, std::atoi(argv[6])) : 1);
    if (argc > 1 && std::strcmp(argv[1], "--skill") == 0)
        return SkillLook(argc > 2 ? std::atoi(argv[2]) : 4, argc > 3 ? std::atoi(argv[3]) : 100,
                         argc > 4 ? std::atoi(argv[4]) : 1, argc > 5 ? std::max(1, std::atoi(argv[5])) : 1);
    if (argc > 1 && std::strcmp(argv[1], "--tune") == 0) {
        if (argc < 3) {
            std::cerr << "usage: solver_bench --tune CHECKPOINT [GENERATIONS [THREADS]]\n";
            return 2;
        }
        return Tune(argv[2], argc > 3 ? std::atoi(argv[3]) : 200, argc > 4 ? std::max(1, std::atoi(argv[4])) : 1);
    }
    if (argc > 1 && std::strcmp(argv[1], "--tune-unlimited") == 0) {
        if (argc < 3) {
            std::cerr << "usage: solver_bench --tune-unlimited CHECKPOINT [GENERATIONS [THREADS]]\n";
            return 2;
        }
        return Tune(argv[2], argc > 3 ? std::atoi(argv[3]) : 200, argc > 4 ? std::max(1, std::atoi(argv[4])) : 1,
                    TTuned::Unlimited);
    }
    if (argc > 1 && std::strcmp(argv[1], "--compare") == 0) {
        if (argc < 3) {
            std::cerr << "usage: solver_bench --compare CHECKPOINT [GAMES [FIGURES [THREADS]]]\n";
            return 2;
        }
        return Compare(argv[2], argc > 3 ? std::atoi(argv[3]) : 16, argc > 4 ? std::atoi(argv[4]) : 400,
                       argc > 5 ? std::max(1, std::atoi(argv[5])) : 1);
    }
    if (argc > 1 && std::strcmp(argv[1], "--games") == 0)
        return QuickLook(argc > 2 ? std::atoi(argv[2]) : 4, argc > 3 ? std::atoi(argv[3]) : 300,
                         {argc > 4 ? std::atoi(argv[4]) : ShippedLookahead.Depth,
                          argc > 5 ? std::atoi(argv[5]) : ShippedLookahead.Beam},
                         argc > 6 ? std::max(1, std::atoi(argv[6])) : 1);
    return RunBenchmarks(argc, argv);
}
