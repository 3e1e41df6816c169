// How long a click takes from the mouse to a repainted back buffer: the click is
// offered to every item, then the whole screen is painted again. A key that
// plays the same turn (Enter on the cursor's cell) is timed beside it; its goal
// is to cost no more than the click. Measured on the
// menu and on the game screen of the largest board, next to one plain copy of
// the whole back buffer, which is the yardstick the click cycle is held to.
// Goals: a click cycle on the 10 by 20 game screen under 100 microseconds and at
// most twice a buffer copy.
//
// Run from the source folder (the items read their pictures from media/) with
// QT_QPA_PLATFORM=offscreen, e.g.
//   screen_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
// The time of a click cycle is wall time; its counter cpu_us is the processor
// time of the same part, which tells a slow cycle from a busy machine. After the
// table, the ratios of each click cycle to the buffer copy are printed, in wall
// and in processor time, from the medians (or the single runs without
// repetitions).

#include "BenchMain.h"
#include "UCore.h"
#include "../tests/GameParts.h"
#include "UBoardView.h"
#include "UDrawBox.h"
#include "UDrawCommon.h"
#include "UIntFile.h"
#include "UScreenItems.h"
#include "UOption.h"

#include <QImage>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The whole screen as the main window builds it: every item, in its fixed order.
struct TScreen {
    TMenuOptions Options;
    std::unique_ptr<TDrawBox> Box;

    TScreen() { Box = std::make_unique<TDrawBox>(Options, CreateScreenItems); }
    TDrawCommon &Common() { return *Box->Common; }
    const TCore *Core() const { return Box->Common->Core(); }

    template <typename T> T *Find()
    {
        for (auto &item : Box->Items)
            if (auto *found = dynamic_cast<T *>(item.get()))
                return found;
        return nullptr;
    }
};

// The processor time of this thread: on a shared machine the wall time of a
// cycle also holds the time other jobs had the core.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Manual timing of the click and the repaint only: anything a benchmark does to
// set up the next click stays outside the measured part. The wall time is the
// benchmark's time; the processor time of the same part is the counter cpu_us.
template <typename TSetUp, typename TClick>
void TimeCycles(benchmark::State &state, TScreen &screen, TSetUp setUp, TClick click)
{
    using TClock = std::chrono::steady_clock;
    double cpu = 0;
    for (auto _ : state) {
        setUp();
        const double cpuStart = ThreadSeconds();
        const auto start = TClock::now();
        click();
        screen.Box->Render();
        const auto stop = TClock::now();
        cpu += ThreadSeconds() - cpuStart;
        benchmark::DoNotOptimize(screen.Box->BufferImage().constBits());
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    state.counters["cpu_us"] = benchmark::Counter(cpu * 1e6, benchmark::Counter::kAvgIterations);
}

// ---------------------------------------------------------------------------
// The menu: the figure limit raised and lowered again by its arrows, which
// repaints the menu with the number changed each time.

void BM_MenuClickCycle(benchmark::State &state)
{
    TScreen screen;
    screen.Options.SetLimited(true);
    screen.Common().BasicPage = true;
    screen.Box->Render();
    // The plus and minus arrows of the figure limit (picture at 280, 200; the
    // small steps 198 and 99 pixels in, 4 down, 15 pixels square).
    const int plusX = 280 + 198 + 7;
    const int minusX = 280 + 99 + 7;
    const int arrowY = 200 + 4 + 7;
    bool up = true;
    const int before = screen.Options.FigureLimit();
    TimeCycles(
        state, screen, [] {},
        [&] {
            screen.Box->ClickAt(up ? plusX : minusX, arrowY);
            up = !up;
        });
    if (screen.Options.FigureLimit() != before && screen.Options.FigureLimit() != before + 10)
        state.SkipWithError("the clicks did not change the figure limit as intended");
}
BENCHMARK(BM_MenuClickCycle)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------
// The game screen of a 10 by 20 board (12 by 22 with the frame), the lower
// twelve rows full of blocks with one gap each, the reach marks computed. Each
// iteration loads that position again (untimed) and clicks the reached cell
// furthest to the right, which plays a turn and keeps the game going.

std::string FilledPosition(bool limited)
{
    TMenuOptions options;
    options.SetWidth(12);
    options.SetHeight(22);
    options.SetLimited(limited);
    options.SetFigureLimit(TOption::MaxFigureLimit);
    options.SetNextCount(4);
    options.SetSpeed(100); // clamped to the widest reach the board allows
    auto core = TCore::Create(options.Settings());
    TField &board = TGameParts::Board(*core);
    for (int r = 9; r <= 20; ++r)
        for (int c = 1; c <= 10; ++c)
            board.Put(c, r, c == 1 + (r * 3) % 10 ? 0 : 1);
    std::ostringstream file(std::ios::out | std::ios::binary);
    {
        TIntWriter writer(file);
        core->SaveTo(writer);
    }
    return file.str();
}

void LoadPosition(TScreen &screen, const std::string &position)
{
    std::istringstream file(position, std::ios::in | std::ios::binary);
    TIntReader reader(file);
    screen.Box->LoadGame(reader);
}

// The reached cell furthest right, with the middle of it on the screen: a
// sideways move and one step down.
struct TSideTarget {
    int Column = -1;
    int Row = -1;
    int X = 0;
    int Y = 0;
};

TSideTarget FindSideTarget(TScreen &screen)
{
    TSideTarget target;
    const TBoardView *cell = screen.Find<TBoardView>();
    const TCore &core = *screen.Core();
    for (int c = 1; c <= 10 && cell; ++c)
        for (int r = 1; r <= 20; ++r)
            if (core.RightReach().Get(c, r) > 0 && core.LeftReach().Get(c, r) == 0 && core.DownReach().Get(c, r) == 0 &&
                core.Board().Get(c, r) == 0) {
                target.Column = c;
                target.Row = r;
                target.X = cell->Place.CellLeft(c) + cell->Place.CellWidth / 2;
                target.Y = cell->Place.CellTop(r) + cell->Place.CellHeight / 2;
            }
    return target;
}

// Times one turn of the filled position per iteration, played by `play`, and
// checks that it was a sideways turn that keeps the game going.
template <typename TPlay> void TimeTurns(benchmark::State &state, TPlay play)
{
    const bool limited = state.range(0) != 0;
    const std::string position = FilledPosition(limited);
    TScreen screen;
    LoadPosition(screen, position);
    const TSideTarget target = FindSideTarget(screen);
    if (target.Column < 0) {
        state.SkipWithError("no cell of the position is reached sideways");
        return;
    }
    const int startX = screen.Core()->Falling().Column;

    int blocks = 0;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 20; ++r)
            blocks += screen.Core()->Board().Get(c, r);

    TimeCycles(
        state, screen,
        [&] {
            LoadPosition(screen, position);
            // The player has walked the cursor there; moving it plays nothing.
            screen.Common().MoveCursor(target.Column, target.Row);
        },
        [&] { play(screen, target); });
    if (screen.Core()->Falling().Column == startX || screen.Core()->IsGameOver() || screen.Common().Page != TPage::Game)
        state.SkipWithError("the turn did not play a sideways move that keeps the game going");
    state.counters["blocks"] = blocks;
}

void BM_GameClickCycle(benchmark::State &state)
{
    TimeTurns(state, [](TScreen &screen, const TSideTarget &target) { screen.Box->ClickAt(target.X, target.Y); });
}
BENCHMARK(BM_GameClickCycle)->ArgName("limited")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same turn by Enter on the cursor's cell: the key is offered to the items
// until the board takes it, where a click is offered to every item.
void BM_GameKeyCycle(benchmark::State &state)
{
    TimeTurns(state, [](TScreen &screen, const TSideTarget &) { screen.Box->KeyAt({TKey::Enter}); });
}
BENCHMARK(BM_GameKeyCycle)->ArgName("limited")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------
// The yardstick: one plain copy of the whole 800 by 600 RGB32 back buffer into
// an image of the same size that already exists.

void BM_BufferCopy(benchmark::State &state)
{
    TScreen screen;
    screen.Box->Render();
    const QImage &source = screen.Box->BufferImage();
    QImage target(source.size(), source.format());
    const auto bytes = static_cast<std::size_t>(source.sizeInBytes());
    for (auto _ : state) {
        std::memcpy(target.bits(), source.constBits(), bytes);
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_BufferCopy)->Unit(benchmark::kMicrosecond);

// The same copy as QImage::copy makes it, into a newly allocated image.
void BM_BufferCopyNewImage(benchmark::State &state)
{
    TScreen screen;
    screen.Box->Render();
    const QImage &source = screen.Box->BufferImage();
    for (auto _ : state) {
        QImage copy = source.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.sizeInBytes()));
}
BENCHMARK(BM_BufferCopyNewImage)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------
// The console table, then the ratio of each click cycle to the buffer copy.

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own console output.
    TRatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            // With repetitions the median stands for the benchmark; without, the one run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single)
                continue;
            medians = medians || median;
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            TTimes &times = results[run.run_name.str()];
            times.Wall = run.GetAdjustedRealTime() / unit;
            const auto cpu = run.counters.find("cpu_us");
            times.Cpu = cpu != run.counters.end() ? cpu->second.value * 1e-6 : run.GetAdjustedCPUTime() / unit;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto copy = results.find("BM_BufferCopy");
        if (copy == results.end() || copy->second.Wall <= 0 || copy->second.Cpu <= 0)
            return;
        const TTimes &base = copy->second;
        std::FILE *out = stdout;
        std::fprintf(out, "\nClick cycle against one copy of the back buffer (%s):\n",
                     medians ? "medians" : "single runs");
        std::fprintf(out, "  %-40s %10s %8s %10s %8s\n", "", "wall us", "x copy", "cpu us", "x copy");
        std::fprintf(out, "  %-40s %10.2f %8s %10.2f %8s\n", "BM_BufferCopy", base.Wall * 1e6, "", base.Cpu * 1e6, "");
        for (const auto &[name, times] : results)
            if (name.find("ClickCycle") != std::string::npos || name.find("KeyCycle") != std::string::npos)
                std::fprintf(out, "  %-40s %10.2f %8.2f %10.2f %8.2f\n", name.c_str(), times.Wall * 1e6,
                             times.Wall / base.Wall, times.Cpu * 1e6, times.Cpu / base.Cpu);
        // Each key cycle against the click cycle that plays the same turn.
        bool header = false;
        for (const auto &[name, times] : results) {
            const auto at = name.find("KeyCycle");
            if (at == std::string::npos)
                continue;
            const auto click = results.find(std::string(name).replace(at, 8, "ClickCycle"));
            if (click == results.end() || click->second.Wall <= 0 || click->second.Cpu <= 0)
                continue;
            if (!header)
                std::fprintf(out, "\nKey cycle against the click cycle of the same turn:\n  %-40s %10s %10s\n", "",
                             "wall x", "cpu x");
            header = true;
            std::fprintf(out, "  %-40s %10.2f %10.2f\n", name.c_str(), times.Wall / click->second.Wall,
                         times.Cpu / click->second.Cpu);
        }
        std::fflush(out);
    }

private:
    bool medians = false;
    struct TTimes {
        double Wall = 0; // seconds
        double Cpu = 0;
    };
    std::map<std::string, TTimes> results;
};

} // namespace

int main(int argc, char **argv)
{
    TRatioReporter reporter;
    return RunBenchmarks(argc, argv, &reporter);
}
