// TCounters: what a game has counted so far, and the rules that follow them.
#pragma once

#include "UGameSettings.h"

#include <algorithm>
#include <cstdint>

// The counters of one game, a plain value that only the game changes: as it
// plays a turn, when it is made and when it is read back.
struct TCounters {
    int Score = 0;
    int Rows = 0;
    int FiguresUsed = 0;
    // The speed the game moves at now: the chosen one, one slower for every
    // full 10000 points, within the range the board width allows.
    int SpeedInForce = 0;

    bool operator==(const TCounters &) const = default;
};

// A counter plus what a landing adds to it. The counters come from a saved
// game as any 32-bit value, so a sum near the top would overflow an int: it is
// taken in 64 bits and wrapped to 32 bits as the file's words wrap. No game
// played from a fresh start gets near.
inline constexpr int CounterPlus(int counter, int amount)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(counter) + amount);
}
// A counter never goes below 0: a wrapped or stored negative value is 0.
inline constexpr int CounterValue(int value) { return std::max(value, 0); }
// The speed in force at a score: one slower for every full 10000 points.
inline constexpr int SpeedAtScore(int speed, int score) { return speed - score / 10000; }
// The speed in force on a board of this width at a score, within the range
// the width allows.
inline constexpr int SpeedInForce(int speed, int score, int width)
{
    const int atScore = SpeedAtScore(speed, score);
    return atScore < 0 ? 0 : (atScore > MaxSpeed(width) ? MaxSpeed(width) : atScore);
}
// The speed in force has the chosen speed's range.
inline constexpr int ClampedSpeedInForce(const TGameSettings &settings, int value)
{
    return ClampOption(OptionEntry(TOptionId::Speed), settings, value);
}
// The speed in force once `points` more are scored: recomputed only when
// something scores.
inline constexpr int SpeedAfter(const TGameSettings &settings, const TCounters &counters, int points)
{
    if (points == 0)
        return counters.SpeedInForce;
    const int scoreThen = CounterValue(CounterPlus(counters.Score, points));
    return SpeedInForce(settings.Speed, scoreThen, settings.Width);
}
// The level once the board is cleared with level change on: one higher,
// within what the board size allows. The cleared board gets that many rows of
// debris.
inline constexpr int LevelAfterClear(const TGameSettings &settings)
{
    return ClampOption(OptionEntry(TOptionId::Level), settings, settings.Level + 1);
}
