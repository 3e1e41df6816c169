// The program's one pseudo-random generator, reseeded for every batch of draws.
#pragma once

#include <cstdint>

// The program's one pseudo-random generator. A game draws nothing from it
// while it is played: its figures and debris come from its own seed
// (TChance), and taking that seed, for a new game or one read back from a
// file, is the one batch of draws here, begun with Reseed.
namespace TRandom {
// Takes a fresh seed that mixes a high-resolution clock with the system's
// entropy source and a count of batches, so two batches in the same clock tick
// still differ. If the entropy source fails, the clock and the count alone
// seed the batches; a game never ends for want of entropy.
void Reseed();
// A uniform integer in [0, n); n must be at least 1.
int Draw(int n);

// Where Reseed takes its randomness: the system's entropy source (asked once,
// at the first batch) and a clock. Tests put in sources of their own to see how
// the batches are seeded; either may throw. Choosing sources starts the count
// of batches afresh, as a new process would. Gives the sources in use before,
// for a test to put back.
using TSource = std::uint64_t (*)();
struct TSources {
    TSource Entropy;
    TSource Clock;
};
TSources UseSources(TSource entropy, TSource clock);
} // namespace TRandom
