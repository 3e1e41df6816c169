// What keeping the game costs at a landing: the kept game alone, and with its
// notes written first (a game in which a turn was taken back, or a game with
// a code, which every new game has). Run with
// --benchmark_repetitions=10 for the median and the spread; the folder is
// the system's temporary one unless PLENKO_BENCH_FOLDER names another (the
// player's disk, where the files live, syncs slower than a tmpfs).

#include "UCore.h"
#include "UKeptGame.h"
#include "UOption.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

void KeepAtALanding(benchmark::State &state)
{
    const char *where = std::getenv("PLENKO_BENCH_FOLDER");
    const std::filesystem::path folder = std::filesystem::path(where ? where : std::filesystem::temp_directory_path().string()) /
                                         ("plenko-kept-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    TMenuOptions options;
    options.SetLimited(true);
    options.SetFigureLimit(200);
    const std::unique_ptr<TCore> game = TCore::Create(options.Settings(), TChance(0x4B3E7));
    TKeptGame kept((folder / KeptGameFileName).string());
    const bool marked = state.range(0) == 1;
    std::optional<TGameCode> code;
    if (state.range(0) == 2)
        code = TGameCode{TOption(options), game->Chance().Seed()};
    for (auto _ : state)
        kept.Keep(*game, marked, code);
    std::filesystem::remove_all(folder);
    state.SetLabel(code ? "with its code in the notes" : marked ? "with its notes" : "the kept game alone");
}
BENCHMARK(KeepAtALanding)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
