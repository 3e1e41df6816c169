#include "UChance.h"

#include "UMix.h"
#include "URandom.h"

#include <climits>

TDrawStream::TDrawStream(std::uint64_t seed, TDrawPurpose purpose, std::int64_t index)
    : state(Mix(Mix(seed ^ static_cast<std::uint64_t>(purpose) * MixSpread) +
                static_cast<std::uint64_t>(index) * MixStep))
{
}

int TDrawStream::Draw(int n)
{
    if (n <= 1)
        return 0;
    state += MixStep;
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
