#include "UChance.h"

#include "URandom.h"

#include <climits>

namespace {
// SplitMix64's step and finaliser: tiny, and every input bit reaches every
// output bit, so neighbouring indices give unrelated streams.
constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ULL;

std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

TDrawStream::TDrawStream(std::uint64_t seed, TDrawPurpose purpose, std::int64_t index)
    : state(Mix(Mix(seed ^ static_cast<std::uint64_t>(purpose) * 0xD1B54A32D192ED03ULL) +
                static_cast<std::uint64_t>(index) * Golden))
{
}

int TDrawStream::Draw(int n)
{
    if (n <= 1)
        return 0;
    state += Golden;
    // The high 32 bits scaled to [0, n): the bias is below n / 2^32, far under
    // anything a player could notice, and the value does not depend on the
    // standard library's distributions.
    const std::uint64_t high = Mix(state) >> 32;
    return static_cast<int>((high * static_cast<std::uint64_t>(n)) >> 32);
}

TChance TChance::Fresh()
{
    // Only Reseed and Draw of the generator, so that a program that puts in a
    // generator of its own (the soak test, the solver benchmark) replays games.
    TRandom::Reseed();
    std::uint64_t seed = 0;
    for (int part = 0; part < 3; ++part)
        seed = (seed << 31) ^ static_cast<std::uint64_t>(TRandom::Draw(INT_MAX));
    return TChance(seed);
}
