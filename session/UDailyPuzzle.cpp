#include "UDailyPuzzle.h"

#include "UBestGames.h"
#include "UMix.h"

namespace {
// Keeps the puzzles' seeds apart from any small number a test or a player
// might pick as a seed: "PlenkoPD" in ASCII.
constexpr std::uint64_t PuzzleSalt = 0x506C656E6B6F5044ULL;
constexpr std::int64_t SecondsPerDay = 86400;
} // namespace

std::int64_t UtcDay(std::int64_t seconds)
{
    const std::int64_t day = seconds / SecondsPerDay;
    return seconds % SecondsPerDay < 0 ? day - 1 : day;
}

TGameCode PuzzleOfTheDay(std::int64_t day)
{
    TGameCode puzzle;
    TOption &settings = puzzle.Settings;
    settings.SetWidth(12);
    settings.SetHeight(22);
    settings.SetSpeed(MaxSpeed(12));
    settings.SetLevel(PuzzleLevel);
    settings.SetLimited(true);
    settings.SetFigureLimit(PuzzleFigures);
    settings.SetSkill(0);
    settings.SetNextCount(1);
    settings.SetRotateLeft(false);
    settings.SetLevelChange(false);
    settings.SetInvisible(false);
    puzzle.Seed = Mix(static_cast<std::uint64_t>(day) * MixStep ^ PuzzleSalt);
    return puzzle;
}
