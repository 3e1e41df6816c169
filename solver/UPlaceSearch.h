// TPlaceSearch: every resting place a figure can reach in turns, each with a shortest way there.
#pragma once

#include "UField.h"
#include "UFigureFactory.h"
#include "UOption.h"
#include "UTransformer.h"
#include "UTurn.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The four positions of one figure: quarter q is the figure turned q times in
// the game's direction, by the engine's own turn.
class TTurnedShapes {
public:
    explicit TTurnedShapes(const TOption &options);

    // Quarter 0 is a copy of `figure`.
    void Take(const TTransformer &transformer, const TFigure &figure, bool rotateLeft);

    const TFigure &Figure(int quarter) const { return figures[static_cast<std::size_t>(quarter)]; }
    // The filled cells of the box, column by column.
    std::span<const TCell> Cells(int quarter) const;
    // Quarters whose filled cells are the same up to a shift share an id, so
    // that a resting place is known by the cells it covers, not by how the
    // figure was turned to get there.
    int ShapeId(int quarter) const { return shapeId[static_cast<std::size_t>(quarter)]; }

private:
    std::vector<TFigure> figures;
    std::array<std::array<TCell, 25>, 4> cells{};
    std::array<int, 4> counts{};
    std::array<int, 4> shapeId{};
};

// A resting place: the figure's box at (X, Y), turned Quarter times, lands there.
struct TPlace {
    int X;
    int Y;
    int Quarter;
    int From;   // the search state the last turn starts from
    TTurn Last; // the turn that lands the figure
};

// A breadth-first walk over the positions (box column, box row, quarter) that
// the five turn forms reach; every turn but a plain fall also moves the figure
// down one row, or lands it. The first way found to each resting place is a
// shortest one. The buffers are kept between runs, so a run on a board of the
// same size allocates nothing.
class TPlaceSearch {
public:
    // `speed` is the speed in force, which bounds a sideways turn (LastSidewaysStep).
    void Run(const TTransformer &transformer, const TField &board, const TTurnedShapes &shapes, int x, int y,
             int speed);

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
    // A sideways move or a turn: then one row down, or landing where it is.
    void ThenStepDown(int from, int x, int y, int quarter, TTurn turn);

    const TTransformer *transformer = nullptr;
    const TField *board = nullptr;
    const TTurnedShapes *shapes = nullptr;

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
