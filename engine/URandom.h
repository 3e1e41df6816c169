// The game's one pseudo-random generator, reseeded for every batch of draws.
#pragma once

// The game's one pseudo-random generator. Each batch of draws (a roll of
// candidates, a batch of sequence kinds, a debris fill) begins with Reseed.
namespace TRandom {
// Takes a fresh seed that mixes a high-resolution clock with the system's
// entropy source, so two batches in the same clock tick still differ.
void Reseed();
// A uniform integer in [0, n); n must be at least 1.
int Draw(int n);
} // namespace TRandom
