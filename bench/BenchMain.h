// The end of every benchmark's main that has modes of its own before the runs.
#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmarks chosen on the command line (through `reporter` if one is
// given); a flag the library does not know is refused with 1 rather than ignored.
inline int RunBenchmarks(int argc, char **argv, benchmark::BenchmarkReporter *reporter = nullptr)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
