// A mutator that knows both files are rows of 32-bit little-endian words.
//
// The game clamps most values it reads, so every out-of-range word behaves like
// the nearest end of its range and gives the fuzzer no new coverage: nothing
// leads it, step by step, from a small counter to one near 2^31. Byte mutations
// alone must then set three or four bytes of one word at once, which a run of
// hours almost never does; arithmetic near the top of the range (a score one
// landing away from overflowing) was never tried. This mutator writes whole
// words at the ends of the 32-bit range, or a little short of them, into the
// word grid of the file, mostly into its leading block of settings and
// counters, and leaves the rest to libFuzzer's own mutations.

#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t maxSize);

namespace fuzzwords {

inline constexpr std::int32_t Ends[] = {
    0, 1, -1, 2147483647, 2147483647 - 1, -2147483647 - 1, -2147483647,
};

// How far short of an end a word may be put: the largest amount the game adds
// to a counter at once (1600 points for four rows and 1000 for a cleared board)
// and then some.
inline constexpr std::uint32_t NearEnd = 4096;

inline void PutWord(std::uint8_t *data, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        data[k] = static_cast<std::uint8_t>(bits >> (8 * k) & 0xFF);
}

// One word at an offset divisible by four: half the time inside [hotBegin,
// hotEnd) when that lies in the data, else anywhere.
inline std::size_t PickWord(std::minstd_rand &random, std::size_t size, std::size_t hotBegin, std::size_t hotEnd)
{
    if (hotEnd > size)
        hotEnd = size;
    if (hotEnd >= hotBegin + 4 && random() % 2 == 0)
        return hotBegin + 4 * (random() % ((hotEnd - hotBegin) / 4));
    return 4 * (random() % (size / 4));
}

inline std::int32_t PickValue(std::minstd_rand &random)
{
    const std::int32_t end = Ends[random() % std::size(Ends)];
    if (random() % 2 == 0)
        return end;
    // A little inside the range from that end, wrapping as the file's words do.
    const std::uint32_t step = 1 + random() % NearEnd;
    const std::uint32_t bits = static_cast<std::uint32_t>(end);
    return static_cast<std::int32_t>(end < 0 ? bits + step : bits - step);
}

// libFuzzer's mutations, whole-word ones, or both in turn.
inline std::size_t Mutate(std::uint8_t *data, std::size_t size, std::size_t maxSize, unsigned seed,
                          std::size_t hotBegin, std::size_t hotEnd)
{
    std::minstd_rand random(seed);
    const unsigned choice = random() % 3;
    if (choice != 1 || size < 4)
        size = LLVMFuzzerMutate(data, size, maxSize);
    if (choice == 0 || size < 4)
        return size;
    const unsigned words = 1 + random() % 2;
    for (unsigned k = 0; k < words; ++k)
        PutWord(data + PickWord(random, size, hotBegin, hotEnd), PickValue(random));
    return size;
}

} // namespace fuzzwords
