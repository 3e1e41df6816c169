#include "UGameEnd.h"

std::optional<TBestGameOffer> CountGameEnd(TBestGames &table, const TGameEnd &end, std::int64_t now, bool mayEnter)
{
    table.Count(end.Category, end.Score, end.Rows, end.Finished);
    if (!mayEnter || !table.Qualifies(end.Category, end.Score, end.Rows, now))
        return std::nullopt;
    TBestGame game;
    game.Score = end.Score;
    game.Rows = end.Rows;
    game.Figures = end.Figures;
    game.Date = now;
    game.TurnTakenBack = end.TurnTakenBack;
    return TBestGameOffer{end.Category, game};
}
