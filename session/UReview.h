// A game reviewed figure by figure against the hint, the par line beside it, on worker threads for the window.
#pragma once

#include "UCore.h"
#include "UReplay.h"
#include "USolver.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

enum class TGrade : std::uint8_t { Best, Good, Inaccuracy, Mistake, Blunder };

// A figure gets the first grade whose bound its loss (points, by the hint's
// objective) is below. The hint's own place loses nothing, so Best is a loss
// of less than a point (a place the look-ahead rates the same as the
// hint's); a four-row removal is worth 1200 points more than four single
// rows, so burning a ready stack for one row costs a Mistake or a Blunder.
// Measured (review_bench --grades 6 500, limited games of 10 by 20): the
// hint's own play is Best at every figure; a greedy one-figure player (the
// hint's safe table, ShippedSafeWeights, on the current figure alone, which
// lives through games that the stacking table alone would lose) loses a
// median of 278 points a figure and is spread over all five grades: 31 %
// Best, 12 % Good, 18 % Inaccuracy, 30 % Mistake, 10 % Blunder.
struct TGradeBound {
    TGrade Grade;
    double LostBelow;
};
inline constexpr std::array<TGradeBound, 5> GradeBounds{{
    {TGrade::Best, 1.0},
    {TGrade::Good, 150.0},
    {TGrade::Inaccuracy, 500.0},
    {TGrade::Mistake, 1500.0},
    {TGrade::Blunder, std::numeric_limits<double>::infinity()},
}};
TGrade GradeOf(double lost);
// A loss of at least this many points is a game ended sooner (far beyond any
// landing's points, far below the search's penalty for a game's end).
inline constexpr double GameEndingLoss = 1'000'000;
// The English name of a grade ("Best", "Good", "Inaccuracy", "Mistake",
// "Blunder"); the window translates.
const char *GradeName(TGrade grade);

struct TFigureReview {
    std::size_t FirstTurn = 0;   // replay turns before this figure's first turn: the position the hint is asked from
    std::size_t LandingTurn = 0; // index (in TReplay::Turns) of the turn that landed it
    std::vector<TCell> Played;   // board cells where the player's figure came to rest
    std::vector<TCell> Hinted;   // board cells of the hint's place from the position at FirstTurn
    double PlayedValue = 0;      // both by the hint's objective, in points
    double HintValue = 0;
    double Lost() const; // HintValue - PlayedValue, never below 0
    // The hint's look-ahead sees the game end on the line from the player's
    // place and not on the line from its own: the loss is the search's
    // penalty of millions, no points a player could count.
    bool EndsSooner() const;
    TGrade Grade = TGrade::Best;
    int ScoreAfter = 0; // the player's score after this landing
};

struct TReview {
    std::vector<TFigureReview> Figures; // one per landed figure, in order
    std::optional<int> Par;             // a limited game's par; nothing for an unlimited one
    std::vector<int> ParScoreAfter;     // the par line's score after each of its figures (empty when no par)
};

// Grades one landing: `beforeFigure` is the game as it stood before the
// figure's first turn, `played` the cells it came to rest on. Asks the hint
// through the game's view (never the secret), and weighs the player's place
// in the same search (TSolver::HintAndPlace): the hint's place is worth the
// hint's value. Leaves FirstTurn, LandingTurn and ScoreAfter at 0.
TFigureReview ReviewLanding(const TCore &beforeFigure, const std::vector<TCell> &played, TSolver &solver);

// Where the falling figure comes to rest when `turn` lands it; empty when
// the turn does not land it.
std::vector<TCell> LandingCells(const TCore &game, TTurn turn);

// The whole replay, synchronously (tests, benchmarks), the figures shared
// among `threads` workers (at least one, the calling thread). A loaded start
// that is no saved game raises as ReplayStart does.
TReview ReviewReplay(const TReplay &replay, unsigned threads = 1);

// The same on worker threads, for the window: progress readable from any
// thread, cancellable; the destructor cancels and joins. Take() once
// Finished() and not Cancelled(). Total() is 0 until the replay has been
// played through once (a few milliseconds), then the figures to grade and,
// in a limited game, the par line's figures before any bonus figures; both
// only grow, so Done() read before Total() is never above it. A failed run
// (a loaded start that is no saved game) finishes with its Failure().
class TReviewRun {
public:
    TReviewRun(TReplay replay, unsigned threads);
    ~TReviewRun();
    TReviewRun(const TReviewRun &) = delete;
    TReviewRun &operator=(const TReviewRun &) = delete;

    std::size_t Done() const; // figures analysed so far (the par line's count too; Done() <= Total())
    std::size_t Total() const;
    bool Finished() const;
    void Cancel();
    bool Cancelled() const;
    // The review, once; nothing before it is finished, after a Cancel, or
    // when the replay could not be read (Failure says why).
    std::optional<TReview> Take();
    // Why a finished run has no review, for the player; empty otherwise.
    std::string Failure() const;

private:
    // What the workers share with the run.
    struct TShared;
    std::unique_ptr<TShared> shared;
    // Last, so that it is joined before what it writes goes.
    std::jthread lead;
};
