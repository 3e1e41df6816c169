// TChance: the draws of one game, each a function of the game's seed, what it
// is for and which figure, cleared board or bonus figure it serves.
#pragma once

#include <cstdint>

// The rule by which the draws follow from a seed (TDrawStream and the mixer
// behind it). A game code names the rule its seed was drawn by; when the rule
// ever changes, this number grows and the old rule stays, for the old codes.
inline constexpr int DrawRule = 1;

// What a draw serves. Each purpose draws apart from the others, so that more
// debris or another bonus never shifts the figures to come.
enum class TDrawPurpose : std::uint64_t {
    Candidates = 1, // an unlimited game's candidates and secret choice, by figure number
    Sequence = 2,   // a limited game's sequence, by position
    Bonus = 3,      // a limited game's bonus figures, by position in the sequence
    Debris = 4,     // debris rows, by the rows removed before the board is filled
};

// The uniform draws that serve one index of one purpose: the same values every
// time they are asked for in the same game.
class TDrawStream {
public:
    TDrawStream(std::uint64_t seed, TDrawPurpose purpose, std::int64_t index);
    // A uniform integer in [0, n); 0 when n is below 2.
    int Draw(int n);

private:
    std::uint64_t state;
};

// The seed of one game. Taking a turn back and playing on, or starting the same
// game again, meets the same draws, so undo cannot be used to draw new figures.
// The seed is not part of a saved game: a loaded game takes a fresh one.
class TChance {
public:
    explicit TChance(std::uint64_t seed) : seed(seed) {}
    // A seed from the game's generator (the clock and the system's entropy).
    static TChance Fresh();

    std::uint64_t Seed() const { return seed; }
    TDrawStream Draws(TDrawPurpose purpose, std::int64_t index) const { return {seed, purpose, index}; }
    bool operator==(const TChance &) const = default;

private:
    std::uint64_t seed;
};
