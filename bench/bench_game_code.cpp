// Reading a game code as a player pastes it (a link, spaces, lower case) and
// writing the code of a game: both happen once per command, so they only need
// to stay far below what a player notices; the benchmark watches that a later
// change of the reader does not make it slow.
//
//   code_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
// reports the median and the spread (standard deviation) of each.

#include "UDailyPuzzle.h"
#include "UGameCode.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ReadPastedCode(benchmark::State &state)
{
    const std::string pasted = "plenko:" + GameCodeText(PuzzleOfTheDay(20820));
    for (auto _ : state) {
        TCodeReading reading = ReadGameCode(pasted);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(ReadPastedCode);

void WriteCode(benchmark::State &state)
{
    const TGameCode code = PuzzleOfTheDay(20820);
    for (auto _ : state) {
        std::string text = GameCodeText(code);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(WriteCode);

} // namespace

BENCHMARK_MAIN();
