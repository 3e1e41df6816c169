#include "URandom.h"

#include "UMix.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <random>

namespace {

// SplitMix64: tiny, fast to reseed and statistically sound for game draws.
class TSplitMix {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    void Seed(std::uint64_t value) { state = value; }
    result_type operator()() { return Mix(state += MixStep); }

private:
    std::uint64_t state = 0;
};

std::uint64_t SystemEntropy()
{
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 ^ entropy();
}

std::uint64_t SystemClock()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

struct TSeeding {
    TRandom::TSource Entropy = SystemEntropy;
    TRandom::TSource Clock = SystemClock;
    // Taken at the first batch: asking the kernel on every landing would cost
    // more than the turn.
    std::optional<std::uint64_t> Key;
    std::uint64_t Batch = 0;
};

TSeeding seeding;
TSplitMix generator;

std::uint64_t Key()
{
    if (!seeding.Key) {
        try {
            seeding.Key = seeding.Entropy();
        } catch (const std::exception &) {
            // No entropy to be had (no device, a sandbox that forbids it): the
            // clock and the batch count still make every batch differ.
            seeding.Key = 0;
        }
    }
    return *seeding.Key;
}

} // namespace

void TRandom::Reseed()
{
    // The clock alone repeats within one tick, so two games seeded in the
    // same tick would draw alike. The entropy key and the batch count make
    // every batch independent.
    const std::uint64_t key = Key();
    TSplitMix mixer;
    mixer.Seed(key ^ seeding.Clock());
    generator.Seed(mixer() ^ (++seeding.Batch * MixSpread));
}

int TRandom::Draw(int n)
{
    if (n <= 1)
        return 0;
    std::uniform_int_distribution<int> draw(0, n - 1);
    return draw(generator);
}

TRandom::TSources TRandom::UseSources(TSource entropy, TSource clock)
{
    const TSources before{seeding.Entropy, seeding.Clock};
    seeding = TSeeding{entropy, clock, std::nullopt, 0};
    return before;
}
