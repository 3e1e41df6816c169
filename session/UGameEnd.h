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
    // When it ended, seconds since 1970: the date of its best-games entry,
    // the same whether it is entered in this run or, after a kill or a
    // logout, at the next start.
    std::int64_t Date = 0;
    // The UTC day of the puzzle of the day it was: its best games are that
    // day's, kept apart from the settings' kinds; none for any other game.
    // The day it was given, not the day it ended, which after midnight is
    // the next.
    std::optional<std::int64_t> PuzzleDay;

    bool operator==(const TGameEnd &) const = default;
};

// A game that makes the best games of its kind, waiting for the player's name.
struct TBestGameOffer {
    TCategory Category;
    TBestGame Game;
    // The puzzle's day whose table it enters, as TGameEnd::PuzzleDay.
    std::optional<std::int64_t> PuzzleDay;
};

// Counts the game in the statistics of its kind and gives the entry to offer
// the player when it makes the table (OfferFor). A table that is not written
// (`mayEnter` false: read-only, a later version) still counts, but offers
// nothing.
std::optional<TBestGameOffer> CountGameEnd(TBestGames &table, const TGameEnd &end, bool mayEnter);
// The entry to offer for a game already counted: none when it does not make
// the ten, or when the table holds it already (entered before a kill).
std::optional<TBestGameOffer> OfferFor(const TBestGames &table, const TGameEnd &end, bool mayEnter);

// An end that the last run told but had not yet settled (counted, the record
// written, the name asked), as the kept game's record holds it.
struct TPendingEnd {
    TGameEnd End;
    // The statistics of its kind that the best games file held once this end
    // was counted into it: written just before the file, so the file holding
    // exactly these says the count landed.
    std::optional<TGameStats> CountedAs;

    bool operator==(const TPendingEnd &) const = default;
};

// What the start does with such an end: counts it unless the table already
// holds its count, and gives the entry to offer. Exactly once, wherever the
// last run stopped.
std::optional<TBestGameOffer> CountPendingEnd(TBestGames &table, const TPendingEnd &pending, bool mayEnter);
