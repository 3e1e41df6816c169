// TGameView: what the player sees of a game, all that the hint is handed.
#pragma once

#include "UCore.h"

#include <memory>
#include <span>

// The game as the screen shows it: the board, the falling figure and its
// turned twin, the settings and counters, the known sequence or the shown
// candidates, and whether the game is over. The seed, an unlimited game's
// secret choice among the candidates, the supply's draws and the debris to
// come are not in it, so whoever reads a view cannot base anything on them.
// Built from the game by its one constructor, the one place that knows what
// the player sees; a game converts to its view where a view is asked for, as
// the hint's callers hand it the game in play.
class TGameView {
public:
    TGameView(const TCore &game);

    const TGameSettings &Settings() const { return seen.Settings(); }
    const TCounters &Counters() const { return seen.Counters(); }
    const TField &Board() const { return seen.Board(); }
    TFallingFigure Falling() const { return seen.Falling(); }
    const TFigure &Figure() const { return seen.Figure(); }
    const TFigure &RotatedFigure() const { return seen.RotatedFigure(); }
    bool IsGameOver() const { return seen.IsGameOver(); }
    bool Limited() const { return seen.Limited(); }
    std::span<const int> KnownSequence() const { return seen.Supply().KnownSequence(); }
    std::span<const int> ShownCandidates() const { return seen.Supply().ShownCandidates(); }
    const TFigureShapes &Shapes() const { return seen.Supply().Shapes(); }
    const TTransformer &Transformer() const { return seen.Transformer(); }

    // A game of its own on which to try the falling figure's ways through
    // TCore::Play, so that a way's points and board are the engine's: the
    // position seen, with a made-up secret choice and chance, the same for
    // every game that looks the same. What it draws after the landing (the
    // next figure, bonus figures, debris) is no game's.
    std::unique_ptr<TCore> Trial() const { return seen.Clone(); }

private:
    // The game with what the player cannot see replaced.
    TCore seen;
};
