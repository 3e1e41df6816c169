// Reading and writing the best-games file of a player with 1,000 kinds of game,
// ten games each (1.2 MB): the text parsed into the table and the table
// made into text, in memory, and the whole load and atomic save of the file.
// The game reads the file once at start and writes it once a game, so both
// should stay well under the time a player notices (a tenth of a second).
//
//   files_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
// reports the median and the spread (standard deviation) of each.

#include "UBestGames.h"
#include "UOption.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

TBestGames FullTable()
{
    TBestGames table;
    for (int kind = 0; kind < 1000; ++kind) {
        // A thousand figure limits: a thousand kinds of game.
        TMenuOptions options;
        options.SetFigureLimit(10 + kind);
        const TCategory category = CategoryOf(options);
        for (int k = 0; k < BestGamesPerCategory; ++k) {
            TBestGame game;
            game.Name = "Player number " + std::to_string(k);
            game.Score = 1000 + 37 * k + kind;
            game.Rows = k;
            game.Figures = 10 + kind;
            game.Date = 1797438605 + 3600 * k;
            table.Count(category, game.Score, game.Rows, k % 2 == 0);
            table.Enter(category, game);
        }
    }
    return table;
}

void ParseText(benchmark::State &state)
{
    const TBestGames table = FullTable();
    if (table.Categories.size() != 1000)
        state.SkipWithError("the table does not have 1,000 kinds of game");
    const std::string text = table.Text();
    for (auto _ : state) {
        TBestGamesRead read = ReadBestGames(text);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseText)->Unit(benchmark::kMillisecond);

void MakeText(benchmark::State &state)
{
    const TBestGames table = FullTable();
    for (auto _ : state) {
        std::string text = table.Text();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(MakeText)->Unit(benchmark::kMillisecond);

std::string FilePath()
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("plenko_bench_best_games_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return (folder / BestGamesFileName).string();
}

void LoadFile(benchmark::State &state)
{
    const std::string path = FilePath();
    TBestGamesFile file;
    file.Table = FullTable();
    SaveBestGames(path, file);
    for (auto _ : state) {
        TBestGamesFile loaded = LoadBestGames(path);
        benchmark::DoNotOptimize(loaded);
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(LoadFile)->Unit(benchmark::kMillisecond);

// Written to disk and flushed each time, as the game does.
void SaveFile(benchmark::State &state)
{
    const std::string path = FilePath();
    TBestGamesFile file;
    file.Table = FullTable();
    for (auto _ : state)
        SaveBestGames(path, file);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(SaveFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
