// TPlaceSearch: every resting place a figure can reach in turns, each with a shortest way there.
#pragma once

#include "UField.h"
#include "UFigureFactory.h"
#include "UOption.h"
#include "UMoves.h"
#include "UTransformer.h"
#include "UTurn.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A resting place: the figure's box at (X, Y), turned Quarter times, lands there.
struct TPlace {
    int X;
    int Y;
    int Quarter;
    int From;   // the search state the last turn starts from
    TTurn Last; // the turn that lands the figure
};

// A breadth-first walk over the positions (box column, box row, quarter) that
// the engine's moves (Successors) lead to. The first way found to each
// resting place is a shortest one. The buffers are kept between runs, so a run on a board of the
// same size allocates nothing.
class TPlaceSearch {
public:
    // Whether a run keeps the way to each place (the places a player is shown)
    // or lists the places alone (the look-ahead's), which is quicker: every
    // fall the figure can make is then the fall of one row repeated, one
    // move a position instead of one per row below it, and no way is kept.
    // Both list the same places, in their own order.
    enum class TFind : std::uint8_t { Ways, PlacesOnly };

    // `speed` is the speed in force, which bounds a sideways turn
    // (LastSidewaysStep). Boards of up to MaxColumns columns (the game's are
    // 8 to 12 wide); a wider one raises std::invalid_argument.
    void Run(const TField &board, const TTurnedFigure &figure, int x, int y, int speed,
             TFind find = TFind::Ways);

    std::span<const TPlace> Places() const { return {places.data(), placeCount}; }
    // The turns from the starting position to the place, in playing order;
    // none after a run for the places alone.
    std::vector<TTurn> WayTo(std::size_t place) const;

    static constexpr int MaxColumns = 40;

private:
    static constexpr int Margin = 6;
    // The figure's box is this many cells on a side.
    static constexpr int Box = 5;

    // Run's steps: the buffers and the figure's fits made ready for a new
    // walk; the moves from one position of the walk followed.
    void Prepare(const TField &board, const TTurnedFigure &figure, TFind find);
    void Expand(int state, int speed);
    void Resize(int cols, int rows);
    void ReadBoard(const TField &board);
    void FindFits();
    int Index(int x, int y, int quarter) const { return ((quarter * spanX) + x + Margin) * spanY + y + Margin; }
    bool Fits(int x, int y, int quarter) const;
    void Visit(int from, int x, int y, int quarter, TTurn turn);
    void Land(int from, int x, int y, int quarter, TTurn turn);

    const TTurnedFigure *figure = nullptr;
    bool ways = true;

    int spanX = 0;
    int spanY = 0;
    std::uint32_t generation = 0;
    // The board's blocks, a row to a word, bit x + Margin for column x, with
    // Margin rows of nothing above and Box below (outside the board every
    // cell reads empty, as the board's Get answers).
    std::vector<std::uint64_t> blocks;
    // Per quarter and box row (y + Margin): bit x + Margin is set where the
    // figure fits with its box at (x, y), none of its cells on a block.
    std::array<std::vector<std::uint64_t>, 4> fitRows;
    // Per position: whether the walk has been there, and how.
    std::vector<std::uint32_t> seen;
    std::vector<std::int32_t> parent;
    std::vector<TTurn> turnTo;
    std::vector<std::int32_t> queue;
    std::size_t queueEnd = 0;
    // Per covered-cells key: whether a place is known in this run.
    std::vector<std::uint32_t> placeSeen;
    std::vector<TPlace> places;
    std::size_t placeCount = 0;
};
