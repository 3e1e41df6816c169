// SplitMix64, the one 64-bit mixer behind the game's draws and its generator.
#pragma once

#include <cstdint>

// The step SplitMix64 adds to its state between outputs (the golden ratio).
inline constexpr std::uint64_t MixStep = 0x9E3779B97F4A7C15ULL;
// An odd constant that spreads a small count (a purpose, a batch) over all 64
// bits before it is mixed in.
inline constexpr std::uint64_t MixSpread = 0xD1B54A32D192ED03ULL;

// SplitMix64's finaliser: every input bit reaches every output bit, so
// neighbouring inputs give unrelated outputs.
inline constexpr std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
