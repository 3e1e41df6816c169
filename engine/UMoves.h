// The turns a position leads to: the one statement of what each turn form does.
#pragma once

#include "UTurn.h"

// Where a figure's box stands and how it is turned: Quarter counts quarter
// turns in the game's direction from the position a walk starts from.
struct TPosition {
    int Column = 0;
    int Row = 0;
    int Quarter = 0;
    bool operator==(const TPosition &) const = default;
};

// Where one turn takes the figure: To, and whether it lands there.
struct TTurnMove {
    TTurn Turn;
    TPosition To;
    bool Lands = false;
};

// Each walk below tells `visit(move)` the turns of one form from `at`, with
// where each leads, and stops when `visit` returns false (it then returns
// false too). `fits(column, row, quarter)` says whether the figure fits there.

// The plain falls within reach (a fall of step n moves the figure n - 1
// rows), then the drop, which lands.
template <typename TFits, typename TVisit>
bool FallMoves(TPosition at, TFits &&fits, TVisit &&visit)
{
    int fall = 1;
    for (; fits(at.Column, at.Row + fall, at.Quarter); ++fall)
        if (!visit(TTurnMove{{TTurnKind::Fall, fall + 1}, {at.Column, at.Row + fall, at.Quarter}, false}))
            return false;
    return visit(TTurnMove{{TTurnKind::Drop, 0}, {at.Column, at.Row + fall - 1, at.Quarter}, true});
}

// A sideways move or a quarter turn to `moved`, then one row down or the landing.
template <typename TFits>
TTurnMove ThenStepDown(TTurn turn, TPosition moved, TFits &&fits)
{
    if (fits(moved.Column, moved.Row + 1, moved.Quarter))
        return {turn, {moved.Column, moved.Row + 1, moved.Quarter}, false};
    return {turn, moved, true};
}

// The sideways steps, as far as the speed in force and the board allow: step
// n moves the figure n - 1 columns to the right (`direction` 1) or the left
// (-1), then one row down or the landing.
template <typename TFits, typename TVisit>
bool SidewaysMoves(TPosition at, int direction, int speed, TFits &&fits, TVisit &&visit)
{
    const TTurnKind kind = direction > 0 ? TTurnKind::Right : TTurnKind::Left;
    for (int step = 2; step <= LastSidewaysStep(speed); ++step) {
        const TPosition moved{at.Column + direction * (step - 1), at.Row, at.Quarter};
        if (!fits(moved.Column, moved.Row, moved.Quarter))
            return true;
        if (!visit(ThenStepDown(TTurn{kind, step}, moved, fits)))
            return false;
    }
    return true;
}

// The quarter turn, when the figure can turn, then one row down or the landing.
template <typename TFits, typename TVisit>
bool TurnMove(TPosition at, TFits &&fits, TVisit &&visit)
{
    const TPosition turned{at.Column, at.Row, (at.Quarter + 1) % 4};
    if (!fits(turned.Column, turned.Row, turned.Quarter))
        return true;
    return visit(ThenStepDown(TTurn{TTurnKind::Turn, 0}, turned, fits));
}

// Every turn that leads somewhere from `at`, in this order: the plain falls,
// the drop, the sideways steps to the right, then to the left, the quarter
// turn. TCore::Play plays a turn by these walks and the hint's place search
// walks them all, so the two cannot drift apart.
template <typename TFits, typename TVisit>
void Successors(TPosition at, int speed, TFits &&fits, TVisit &&visit)
{
    FallMoves(at, fits, visit) && SidewaysMoves(at, 1, speed, fits, visit) &&
        SidewaysMoves(at, -1, speed, fits, visit) && TurnMove(at, fits, visit);
}
