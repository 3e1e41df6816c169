// TGameEnd: a game's end as the record and the best games count it.
#pragma once

#include "UBestGames.h"

#include <cstdint>
#include <optional>

// Told once per game, when it ends or is left, whichever comes first. A loaded
// game is one game from the load on, so saving and loading never tell the
// same play twice; nor do undo, redo and restart, which stay within the game:
// what is played after its end was taken back counts no more.
struct TGameEnd {
    // The kind of game, from the options it started with: the figure limit
    // before the skill bonus grew it, the level before a clear raised it.
    TCategory Category;
    int Score = 0;
    int Rows = 0;
    int Figures = 0;
    // It ended by itself, rather than being left.
    bool Finished = false;
    // A turn of it was taken back (undo or restart) before its end.
    bool TurnTakenBack = false;

    bool operator==(const TGameEnd &) const = default;
};

// A game that makes the best games of its kind, waiting for the player's name.
struct TBestGameOffer {
    TCategory Category;
    TBestGame Game;
};

// Counts the game in the statistics of its kind and gives the entry to offer
// the player when it makes the table. A table that is not written (`mayEnter`
// false: read-only, a later version) still counts, but offers nothing.
std::optional<TBestGameOffer> CountGameEnd(TBestGames &table, const TGameEnd &end, std::int64_t now, bool mayEnter);
