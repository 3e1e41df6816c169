// TSolver: the best resting place for the falling figure and the way there, from the rules of the game.
#pragma once

#include "UCore.h"
#include "UPlaceSearch.h"

#include <memory>
#include <optional>
#include <vector>

// Weights of the board evaluation: each feature of the board left behind by a
// landing is multiplied by its weight and the products are added up; the
// highest sum wins.
struct TWeights {
    double Points;            // per point scored (rows removed, cleared-board bonus)
    double Holes;             // per empty cell with a filled cell somewhere above it
    double Height;            // per cell of the columns' heights added up
    double Bumpiness;         // per cell of height difference between neighbouring columns
    double Wells;             // per cell of wells one column wide, deeper cells counting more
    double RowTransitions;    // per change between filled and empty along a row, walls included
    double ColumnTransitions; // per change between filled and empty down a column, floor included
    double Landing;           // per row the landed figure's middle stands above the floor
};

// Found by coordinate search with the bench's tuning run (solver_bench
// --tune): starting from hand-set signs and sizes (points 0.02, holes -8,
// height -0.5, bumpiness -0.5, wells -3, row transitions -3.2, column
// transitions -9.3, landing -4.5), each weight in turn was
// halved, doubled and moved by a quarter while the others stayed (two passes
// over all eight; mean score 15215 at the start, 19105 at the end), and a
// change was kept when the hint bot (current figure alone) scored more on
// average over 20 limited games of 300 figures on a 10 by 20 board at Skill 0,
// seeds fixed, so every candidate saw the same sequences. Rows per figure is
// no guide: any sound weights remove nearly 0.4 rows per figure on that
// board, the most four cells a figure can give; the score rewards removing
// several rows at once. Holes and
// column transitions dominate: in this game a covered hole can rarely be
// reached again, because every sideways move or turn costs a row of fall.
inline constexpr TWeights ShippedWeights{
    .Points = 0.0075,
    .Holes = -40.0,
    .Height = -0.234375,
    .Bumpiness = -0.15625,
    .Wells = -1.875,
    .RowTransitions = -6.4,
    .ColumnTransitions = -18.6,
    .Landing = -4.5,
};

// How far the hint looks: Depth figures of a limited game's known sequence
// (the current one included), keeping the Beam best boards after each; an
// unlimited game looks at the current figure and the candidates shown.
struct TLookahead {
    int Depth;
    int Beam;
};
inline constexpr TLookahead ShippedLookahead{3, 8};

// A resting place of the falling figure and a way there.
struct TPlan {
    int X = 0;       // box column at rest
    int Y = 0;       // box row at rest
    int Quarter = 0; // quarter turns from the figure as it stands now
    std::vector<TCell> Cells;
    std::vector<TTurn> Way;
    double Value = 0; // what the search thought of it; higher is better
};

// Reads a game and never changes it. Keeps its buffers between calls, so after
// the first call on a board size its searches allocate nothing.
class TSolver {
public:
    explicit TSolver(const TWeights &weights = ShippedWeights, TLookahead lookahead = ShippedLookahead);
    ~TSolver();
    TSolver(const TSolver &) = delete;
    TSolver &operator=(const TSolver &) = delete;

    // Every resting place of the falling figure, each with a shortest way.
    // Empty when the game is over.
    std::vector<TPlan> Places(const TCore &core);
    // The best resting place, or nothing when the game is over.
    std::optional<TPlan> Hint(const TCore &core);

    // The value of a board that a landing leaves, before rows are removed:
    // the points the landing scores plus the evaluation of what remains.
    // `landingRow` is the average board row of the figure's cells.
    double Evaluate(const TField &board, double landingRow, int points) const;

private:
    struct TBuffers;
    TWeights weights;
    TLookahead lookahead;
    std::unique_ptr<TBuffers> buffers;
};
