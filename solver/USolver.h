// TSolver: the best resting place for the falling figure and the way there, from the rules of the game.
#pragma once

#include "UCore.h"
#include "UGameView.h"
#include "UPlaceSearch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The hint plays for the game's score. A plan (a line of landings) is worth
// the points its landings score plus the value, in points, of the board it
// leaves: what that board is likely to score in the figures still to come.
// Every weight below is in points.
struct TWeights {
    // The board's value.
    double Holes;             // per empty cell with a filled cell somewhere above it
    double RowTransitions;    // per change between filled and empty along a row, walls included
    double ColumnTransitions; // per change between filled and empty down a column, floor included
    double Bumpiness;         // per cell of height difference between neighbouring columns
    double Wells;             // per cell of wells one column wide, deeper cells counting more, the deepest well left out
    double ReadyRows;         // per row (up to four) full but for one column that is open above it: a four-row removal in waiting
    double HeightRisk;        // per square of the rows the highest column stands above SafeHeight
    double SafeHeight;        // the share of the board's rows a stack may fill without risk
    // The landings.
    double Burn;        // share of what one to three rows give up against four removed at once that they cost
    double FadeFigures; // over the game's last this many figures the board's value fades to nothing
    double BonusFigure; // per figure that the skill bonus adds to a limited game, as its end comes near
    double DebrisRow;   // per row of debris that a cleared board brings back with level change
};

// Found by the bench's cross-entropy run (solver_bench --tune CHECKPOINT):
// started from a table set by hand in points (ShippedSafeWeights below with
// ReadyRows 300, SafeHeight 0.75 and Burn 1.5; the run starts from whatever
// this table holds, so put those back here to repeat it), 58 generations of
// 16 weight tables, each table playing the generation's 4 tuning sequences
// of 400 figures (the same for all 16) with a look-ahead of 8 figures and a
// beam of 4, the 4 best moving the search's mean and spread; this is the
// mean after the last generation, rounded. Holes and column transitions cost most, as a
// covered hole can rarely be reached again when every sideways move or turn
// costs a row of fall; a row in waiting for the bar is worth well over half
// of what it scores in a four-row removal; one to three rows cost more than
// they give up against four, so the stack is built for the bar. One weight
// departs from the search: it drove SafeHeight to its bound (0.9, nearly the
// whole board), which risks the game for little; at 0.6 the validation games
// (solver_bench --compare, 20 sequences of 1000 figures apart from the tuning
// and held-out ones) scored the same within their spread and lost none.
inline constexpr TWeights ShippedWeights{
    .Holes = -169.5,
    .RowTransitions = -24.4,
    .ColumnTransitions = -75.7,
    .Bumpiness = -1.82,
    .Wells = -8.39,
    .ReadyRows = 241.2,
    .HeightRisk = -70.2,
    .SafeHeight = 0.6,
    .Burn = 1.456,
    .FadeFigures = 11.0,
    .BonusFigure = 150.0,
    .DebrisRow = 150.0,
};

// Where the table above, built for four-row removals, does not fit: an
// unlimited game, whose figures are drawn at random, and a board too low to
// stack four rows in waiting and still let the bar in. The same terms, set
// by hand before the table above was changed for known sequences, and kept
// because they keep the stack low enough to live: in the bench the table
// above lost every unlimited game before its 1000th figure and fell below the
// greedy bot on boards of 8 and 12 rows, where this one reaches the 1000th
// figure in most unlimited games and stays above the greedy bot.
inline constexpr TWeights ShippedSafeWeights{
    .Holes = -150.0,
    .RowTransitions = -25.0,
    .ColumnTransitions = -60.0,
    .Bumpiness = -8.0,
    .Wells = -10.0,
    .ReadyRows = 120.0,
    .HeightRisk = -60.0,
    .SafeHeight = 0.5,
    .Burn = 0.8,
    .FadeFigures = 12.0,
    .BonusFigure = 150.0,
    .DebrisRow = 150.0,
};

// The playable rows a limited game's board needs for the stacking table; on
// a lower board, and in an unlimited game, the safe table plays.
inline constexpr int StackingRows = 16;

// The two tables the hint chooses between by the game in hand.
struct TWeightsByGame {
    TWeights Stacking; // a limited game, known sequence, on a board of StackingRows or more
    TWeights Safe;     // an unlimited game, or a lower board
};
inline constexpr TWeightsByGame ShippedWeightsByGame{ShippedWeights, ShippedSafeWeights};

// The board row of a column's highest block, or the floor's row when the
// column is empty: where the stack in that column ends.
int StackTop(const TField &board, int column);

// How far the hint looks. In a limited game the beam follows the known
// sequence through the next two bar figures, at least eight and at most Depth
// figures (the current one included), keeping Beam boards after each figure.
// In an unlimited game the Beam best places of the current figure are
// followed by each candidate shown and, from Depth 3 on, by each of the seven
// kinds.
struct TLookahead {
    int Depth;
    int Beam;
};
// Two bar figures come within 24 figures in all but a few sequences; with a
// beam of 18 the median hint takes about 5 ms on one core (the bench's
// BM_Hint).
inline constexpr TLookahead ShippedLookahead{24, 18};

// A resting place of the falling figure and a way there.
struct TPlan {
    int X = 0;       // box column at rest
    int Y = 0;       // box row at rest
    int Quarter = 0; // quarter turns from the figure as it stands now
    std::vector<TCell> Cells;
    std::vector<TTurn> Way;
    double Value = 0; // what the search thought of it, in points; higher is better
    // The way, played on a copy of the game, landed the figure at its last
    // turn on the plan's cells. A plan without it is a fault of the search,
    // never the hint.
    bool Played = false;
};

// Reads a game's view (what the player sees of it) and never changes the
// game. The current figure's places are played for real, each way turn by
// turn through TCore::Play on the view's trial game,
// so the points and boards the look-ahead starts from are the engine's own;
// the figures after it land by the engine's LandFigure on board copies, as a
// Play per node would not fit the time a hint has. Keeps its buffers between
// calls, so after the first call on a board size the look-ahead allocates
// nothing beyond the copies of the game.
class TSolver {
public:
    explicit TSolver(const TWeightsByGame &tables = ShippedWeightsByGame, TLookahead lookahead = ShippedLookahead);
    // The same weights for every kind of game.
    TSolver(const TWeights &weights, TLookahead lookahead);
    ~TSolver();
    TSolver(const TSolver &) = delete;
    TSolver &operator=(const TSolver &) = delete;

    // Every resting place of the falling figure, each with a shortest way and
    // the value of landing there with nothing after it, the way played on the
    // view's trial game. Empty when the game is over. A game in play is
    // handed over as it stands and seen through its view.
    std::vector<TPlan> Places(const TGameView &game);
    // The best resting place, or nothing when the game is over.
    std::optional<TPlan> Hint(const TGameView &game);
    // What Hint's look-ahead makes of landing on `cells` (board cells, in
    // any order), beside the hint it gives: the best of that place's lines
    // in the hint's own search, so that the hint's place is worth exactly
    // the hint's value and a place is weighed by the same measure as the
    // hint. Where the beam dropped every line of the place on the way (the
    // search found better ones), the same look-ahead with its lines starting
    // from that place alone. Two places on the same cells are one place.
    // The value is nothing when no place of the falling figure covers those
    // cells; the whole answer nothing when the game is over.
    struct TWeighedPlace {
        TPlan Hint;
        std::optional<double> Value;
    };
    std::optional<TWeighedPlace> HintAndPlace(const TGameView &game, std::span<const TCell> cells);
    // HintAndPlace's value alone.
    std::optional<double> PlaceValue(const TGameView &game, std::span<const TCell> cells);

    // How much of the board's value still counts when `figuresLeft` figures
    // are to come: 1 in an unlimited game (figuresLeft < 0), next to nothing
    // after a limited game's last figure, where a place is worth its points
    // only (what is left there only parts places of equal points).
    double Fade(int figuresLeft) const;
    // What a landing is worth: its points, less what removing one to three
    // rows gives up, plus the skill bonus's figures as the game's end comes
    // within the fade (none beyond the figure limit's cap), less the debris
    // that a cleared board brings.
    double LandingValue(const TGameSettings &settings, int rows, int points, bool cleared, double fade) const;
    // The value of a board in points, before any fading.
    double BoardValue(const TField &board) const;
    // Fade, LandingValue and BoardValue weigh with the table of the game
    // last asked about (Places, Hint), the stacking table before any.

private:
    struct TBuffers;
    class THintSearch;
    // The hint's look-ahead over `plans` (Places' answer, its boards still
    // in the buffers), its lines starting from every place or from the place
    // at `only` alone; with `weigh`, the best value left of that place's
    // lines in `weighed`.
    std::optional<TPlan> Search(const TGameView &game, std::vector<TPlan> plans, std::optional<std::size_t> only,
                                std::optional<std::size_t> weigh, std::optional<double> &weighed);
    // BoardValue, and in `hash` a hash of the board's cells, by which the
    // look-ahead merges lines that reach the same board.
    double ValueAndHash(const TField &board, std::uint64_t &hash) const;
    TWeightsByGame tables;
    const TWeights *weights; // the table of the game in hand, one of `tables`
    TLookahead lookahead;
    std::unique_ptr<TBuffers> buffers;
};
