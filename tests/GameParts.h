// A game's inner state, for setting up a position in the tests and the
// benchmarks. The game itself is changed only by Play.
#pragma once

#include "UCore.h"

// The tests' own reference move: the figure one step (dx, dy) further, when
// it fits there by the engine's fit test; otherwise it stays.
inline bool ShiftIfFits(const TTransformer &transformer, int dx, int dy, TFallingFigure &at, const TFigure &figure,
                        const TField &board)
{
    if (!transformer.FitsAt(at.Column + dx, at.Row + dy, board, figure))
        return false;
    at.Column += dx;
    at.Row += dy;
    return true;
}

struct TGameParts {
    static TField &Board(TCore &game) { return game.board; }
    static TGameSettings &Settings(TCore &game) { return game.settings; }
    static TCounters &Counters(TCore &game) { return game.counters; }
    static TFigureFactory &Supply(TCore &game) { return game.supply; }
    static bool &GameOver(TCore &game) { return game.gameOver; }
    // Reach grids written by hand, for a test of what a cell's marks play.
    static TField &LeftReach(TCore &game) { return game.leftReach; }
    static TField &RightReach(TCore &game) { return game.rightReach; }
    // After a position was set up by hand: the reach grids of the position
    // as it now stands, as a turn would leave them.
    static void Settle(TCore &game) { game.MarkReach(); }

    // The tests' own reference moves, each one step of what a turn is made
    // of, so that a test can tell what Play should have done. The reach grids
    // are left as they were; Settle marks them anew.
    static bool Shift(TCore &game, int dx, int dy)
    {
        return ShiftIfFits(game.Transformer(), dx, dy, game.falling, game.Figure(), game.board);
    }
    static bool MoveLeft(TCore &game) { return Shift(game, -1, 0); }
    static bool MoveRight(TCore &game) { return Shift(game, 1, 0); }
    static void Rotate(TCore &game)
    {
        if (!game.CanRotate())
            return;
        game.falling.Kind = game.twin.Kind;
        game.falling.Quarter = game.twin.Quarter;
        game.UpdateRotated();
    }
    // One row down, or the landing where the figure stands.
    static TTurnResult StepDown(TCore &game)
    {
        if (Shift(game, 0, 1))
            return {};
        return game.Land();
    }
    static TTurnResult Drop(TCore &game)
    {
        while (Shift(game, 0, 1)) {
        }
        return game.Land();
    }
};
