// PuzzleOfTheDay: the limited game every player is given on one UTC date.
#pragma once

#include "UGameCode.h"
#include "UPuzzleGames.h"

#include <cstdint>
#include <string>

// The puzzle's settings: the first start's 10 by 20 board and speed, a known
// sequence of 100 figures and no skill bonus, so every player plays the same
// hundred figures and the scores compare plans, not luck; two rows of debris
// give each day's board a shape of its own from the first figure; no level
// change, no invisible blocks, turning right as a first start does.
inline constexpr int PuzzleFigures = 100;
inline constexpr int PuzzleLevel = 2;

// The day of a time, counted in whole UTC days since 1970-01-01 (before it,
// negative).
std::int64_t UtcDay(std::int64_t seconds);
// The puzzle of a day: its settings above and a seed that is a fixed function
// of the day, the same on every machine.
TGameCode PuzzleOfTheDay(std::int64_t day);
