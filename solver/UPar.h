// Par: the score the hint makes over a limited game's whole known sequence.
#pragma once

#include "USolver.h"

#include <functional>
#include <optional>
#include <vector>

class TCore;

// A limited game's par: the score of a player who, from `start` on, always
// plays the hint's way to its place, until the game ends. The game is played
// on a copy through TCore::Play, so bonus figures, level change and debris
// come by the game's own rules; `start` is read and never changed. Nothing
// for an unlimited game, whose figures are not known in advance. The solver
// is the caller's, so that its buffers serve many games.
std::optional<int> Par(const TCore &start, TSolver &solver);
std::optional<int> Par(const TCore &start);

// The par's line of play: the score after each of its figures, in order, so
// that a player's game can be drawn against it figure by figure; its last
// score is the par (the start's own score when no figure lands). Empty for
// an unlimited game. `goOn`, when given, is asked after each figure and ends
// the line early (for a review that is cancelled) when it answers false.
std::vector<int> ParLine(const TCore &start, TSolver &solver, const std::function<bool()> &goOn = {});
