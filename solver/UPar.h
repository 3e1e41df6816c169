// Par: the score the hint makes over a limited game's whole known sequence.
#pragma once

#include "USolver.h"

#include <optional>
#include <stop_token>

class TCore;

// A limited game's par: the score of a player who, from `start` on, always
// plays the hint's way to its place, until the game ends. The game is played
// on a copy through TCore::Play, so bonus figures, level change and debris
// come by the game's own rules; `start` is read and never changed. Nothing
// for an unlimited game, whose figures are not known in advance. The solver
// is the caller's, so that its buffers serve many games.
std::optional<int> Par(const TCore &start, TSolver &solver);
std::optional<int> Par(const TCore &start);
// The same on a thread of its own: nothing once `stop` is asked, which is
// looked at before every figure, so a game left stops its par within a hint.
std::optional<int> Par(const TCore &start, TSolver &solver, std::stop_token stop);
