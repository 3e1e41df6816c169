// A game of real play for the benchmarks that step through a session's history.
#pragma once

#include "UCore.h"
#include "UGameCode.h"
#include "UGameSession.h"
#include "UOption.h"
#include "UReplay.h"
#include "USolver.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The code of a limited game on a 10 by 20 board at speed 8, `figures` long,
// from `seed`: the long game the review and replay benchmarks play.
inline TGameCode LongGameCode(int figures, std::uint64_t seed)
{
    TGameCode code;
    code.Settings.SetWidth(12);
    code.Settings.SetHeight(22);
    code.Settings.SetSpeed(8);
    code.Settings.SetLimited(true);
    code.Settings.SetFigureLimit(figures);
    code.Seed = seed;
    return code;
}

// The game of `code` played by always taking `solver`'s hint, as a replay,
// and how many figures it landed.
struct THintPlayed {
    TReplay Replay;
    int Landed = 0;
};
inline THintPlayed HintPlayedGame(const TGameCode &code, TSolver &solver)
{
    THintPlayed played{TReplay{code, {}}, 0};
    const std::unique_ptr<TCore> game = ReplayStart(played.Replay);
    while (!game->IsGameOver()) {
        const std::optional<TPlan> hint = solver.Hint(*game);
        if (!hint)
            break;
        for (const TTurn &turn : hint->Way) {
            played.Replay.Turns.push_back(turn);
            if (game->Play(turn).Landed) {
                ++played.Landed;
                break;
            }
        }
    }
    return played;
}

// A limited game on a 10 by 20 board with a figure limit of 1000, played
// through `session` by the greedy hint (depth 1, beam 1) from `seed` until it
// ends; that hint loses most of them after a few hundred figures. `started`
// is called once the game is adopted, before its first turn.
template <typename TStarted> void PlayGreedyGame(TGameSession &session, std::uint64_t seed, TStarted started)
{
    TMenuOptions options;
    options.SetWidth(12);
    options.SetHeight(22);
    options.SetSpeed(8);
    options.SetLimited(true);
    options.SetFigureLimit(1000);
    TSolver greedy(ShippedWeights, {1, 1});
    session.AdoptGame(TCore::Create(options.Settings(), TChance(seed)));
    started();
    while (!session.Core()->IsGameOver()) {
        const auto hint = greedy.Hint(*session.Core());
        for (const TTurn &turn : hint->Way)
            session.PlayTurn(turn);
    }
}

// The games of seeds 1 to 5, each made by `play(seed)` once, a run taking
// the next each time it asks.
template <typename TGame, typename TPlay> TGame &NextOfFiveGames(TPlay play)
{
    static std::vector<std::unique_ptr<TGame>> games;
    static std::size_t next = 0;
    if (games.empty())
        for (std::uint64_t seed = 1; seed <= 5; ++seed)
            games.push_back(play(seed));
    return *games[next++ % games.size()];
}
