/*
 * Turns a game's end into a count in its kind's statistics and, when it makes the table, an entry
 * to offer; both counting paths finish in OfferFor, which leaves the table unchanged.
 */
#include "UGameEnd.h"

#include <algorithm>

std::optional<TBestGameOffer> OfferFor(const TBestGames &table, const TGameEnd &end, bool mayEnter)
{
    if (!mayEnter || !table.Qualifies(end.Category, end.Score, end.Rows, end.Date))
        return std::nullopt;
    TBestGame game;
    game.Score = end.Score;
    game.Rows = end.Rows;
    game.Figures = end.Figures;
    game.Date = end.Date;
    game.TurnTakenBack = end.TurnTakenBack;
    const auto kind = table.Categories.find(end.Category);
    // The name plays no part in the match, as an end holds none; ends alike but for Date, say 100
    // and 101, are different games.
    if (kind != table.Categories.end() &&
        std::any_of(kind->second.Games.begin(), kind->second.Games.end(), [&game](const TBestGame &entered) {
            return entered.Score == game.Score && entered.Rows == game.Rows && entered.Figures == game.Figures &&
                   entered.Date == game.Date && entered.TurnTakenBack == game.TurnTakenBack;
        }))
        return std::nullopt;
    return TBestGameOffer{end.Category, game, end.PuzzleDay};
}

std::optional<TBestGameOffer> CountGameEnd(TBestGames &table, const TGameEnd &end, bool mayEnter)
{
    table.Count(end.Category, end.Score, end.Rows, end.Finished);
    return OfferFor(table, end, mayEnter);
}

std::optional<TBestGameOffer> CountPendingEnd(TBestGames &table, const TPendingEnd &pending, bool mayEnter)
{
    const auto kind = table.Categories.find(pending.End.Category);
    // Without CountedAs, or with no such kind in the table, the end is counted now. If CountedAs
    // has Played 5 and the table still 4, the count never landed.
    const bool counted = pending.CountedAs && kind != table.Categories.end() && kind->second.Stats == *pending.CountedAs;
    if (counted)
        return OfferFor(table, pending.End, mayEnter);
    return CountGameEnd(table, pending.End, mayEnter);
}
