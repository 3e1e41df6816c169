/*
 * Plays a limited game out on a clone, asking the solver for one hint per figure, and takes the
 * last score of that line as the par.
 */
#include "UPar.h"

#include "UCore.h"

std::vector<int> ParLine(const TCore &start, TSolver &solver, const std::function<bool()> &goOn)
{
    std::vector<int> line;
    if (!start.Limited())
        return line;
    const std::unique_ptr<TCore> game = start.Clone();
    while (!game->IsGameOver()) {
        const std::optional<TPlan> hint = solver.Hint(*game);
        if (!hint)
            break;
        // The first landing ends the figure's way: turns left over would move the next figure,
        // which gets its own hint.
        for (const TTurn &turn : hint->Way)
            if (game->Play(turn).Landed) {
                line.push_back(game->Counters().Score);
                break;
            }
        if (goOn && !goOn())
            break;
    }
    return line;
}

std::optional<int> Par(const TCore &start, TSolver &solver)
{
    if (!start.Limited())
        return std::nullopt;
    const std::vector<int> line = ParLine(start, solver);
    return line.empty() ? start.Counters().Score : line.back();
}

std::optional<int> Par(const TCore &start)
{
    TSolver solver;
    return Par(start, solver);
}
