#include "URandom.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// SplitMix64: tiny, fast to reseed and statistically sound for game draws.
class TSplitMix {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    void Seed(std::uint64_t value) { state = value; }
    result_type operator()()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state = 0;
};

TSplitMix generator;

std::uint64_t EntropyKey()
{
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 ^ entropy();
}

} // namespace

void TRandom::Reseed()
{
    // The clock alone repeats within one tick, so two rolls in the same turn
    // would draw the same candidates. A key from the system's entropy source
    // and a batch counter make every batch independent; the key is taken once
    // because asking the kernel on every landing would cost more than the turn.
    static const std::uint64_t key = EntropyKey();
    static std::uint64_t batch = 0;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    TSplitMix mixer;
    mixer.Seed(key ^ ticks);
    generator.Seed(mixer() ^ (++batch * 0xD1B54A32D192ED03ULL));
}

int TRandom::Draw(int n)
{
    if (n <= 1)
        return 0;
    std::uniform_int_distribution<int> draw(0, n - 1);
    return draw(generator);
}
