// StampFirstPaint: the start-up measure's mark at the end of a window's first paint.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <cstdio>

// Opt-in for tools/measure_startup.sh, which times the game and the bare
// baseline window by the same mark: the monotonic time at the end of the first
// paint, in nanoseconds, written once to standard error.
inline void StampFirstPaint()
{
    static bool stampWanted = qEnvironmentVariableIsSet("PLENKO_FIRST_PAINT_STAMP");
    if (!stampWanted)
        return;
    stampWanted = false;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "plenko-first-paint %lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
}
