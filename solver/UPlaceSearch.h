// TPlaceSearch: every resting place a figure can reach in turns, each with a shortest way there.
#pragma once

#include "UField.h"
#include "UFigureFactory.h"
#include "UOption.h"
#include "UMoves.h"
#include "UTransformer.h"
#include "UTurn.h"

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
    // `speed` is the speed in force, which bounds a sideways turn (LastSidewaysStep).
    void Run(const TField &board, const TTurnedFigure &figure, int x, int y, int speed);

    std::span<const TPlace> Places() const { return {places.data(), placeCount}; }
    // The turns from the starting position to the place, in playing order.
    std::vector<TTurn> WayTo(std::size_t place) const;

private:
    static constexpr int Margin = 6;

    void Resize(int cols, int rows);
    int Index(int x, int y, int quarter) const { return ((quarter * spanX) + x + Margin) * spanY + y + Margin; }
    bool Fits(int x, int y, int quarter);
    void Visit(int from, int x, int y, int quarter, TTurn turn);
    void Land(int from, int x, int y, int quarter, TTurn turn);

    const TField *board = nullptr;
    const TTurnedFigure *figure = nullptr;

    int spanX = 0;
    int spanY = 0;
    std::uint32_t generation = 0;
    // Per position: whether the figure fits (known in this run when fitSeen
    // holds the generation), whether the walk has been there, and how.
    std::vector<std::uint32_t> fitSeen;
    std::vector<std::uint8_t> fits;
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
