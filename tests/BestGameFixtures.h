// A best game for the tables' tests (the settings' kinds and the puzzles' days).
#pragma once

#include "UBestGames.h"

#include <cstdint>
#include <string>

inline TBestGame BestGame(const std::string &name, int score, int rows, int figures, std::int64_t date)
{
    TBestGame game;
    game.Name = name;
    game.Score = score;
    game.Rows = rows;
    game.Figures = figures;
    game.Date = date;
    return game;
}
