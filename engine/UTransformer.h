// TTransformer: the geometry of figures on a board (fits, moves, turns, reach, landing).
#pragma once

#include "UFallingFigure.h"
#include "UField.h"

#include <vector>

// Every geometric operation on a figure and a board, in the box every game
// uses. It keeps no state at all: the falling figure's position comes in as
// the figure value passed in.
class TTransformer {
public:

    bool FitsHere(const TField &board, const TFigure &figure, const TFallingFigure &at) const;
    bool FitsAt(int x, int y, const TField &board, const TFigure &figure) const;
    void StampAt(int value, TField &board, int x, int y, const TFigure &figure) const;
    void CopyShape(TFigure &target, const TFigure &source) const;
    // Quarter turns of the whole box about its centre cell; target and source
    // must be different figures.
    void TurnCounterClockwise(TFigure &target, const TFigure &source) const;
    void TurnClockwise(TFigure &target, const TFigure &source) const;
    // One quarter turn in the game's direction: counter-clockwise with
    // RotateLeft on.
    void Turn(TFigure &target, const TFigure &source, bool rotateLeft) const;
    void MarkReach(int limit, int dx, int dy, const TFallingFigure &from, const TFigure &figure,
                   const TField &board, bool unlimited, TField &grid) const;
};
