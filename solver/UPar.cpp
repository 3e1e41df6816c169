#include "UPar.h"

#include "UCore.h"

std::optional<int> Par(const TCore &start, TSolver &solver) { return Par(start, solver, std::stop_token{}); }

std::optional<int> Par(const TCore &start, TSolver &solver, std::stop_token stop)
{
    if (!start.Limited())
        return std::nullopt;
    const std::unique_ptr<TCore> game = start.Clone();
    while (!game->IsGameOver()) {
        if (stop.stop_requested())
            return std::nullopt;
        const std::optional<TPlan> hint = solver.Hint(*game);
        if (!hint)
            break;
        for (const TTurn &turn : hint->Way)
            if (game->Play(turn).Landed)
                break;
    }
    return game->Options().Score();
}

std::optional<int> Par(const TCore &start)
{
    TSolver solver;
    return Par(start, solver);
}
