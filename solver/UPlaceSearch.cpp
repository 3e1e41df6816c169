/*
 * Turns the board and the figure's four quarters into bit masks, so that a shift and a test tell
 * whether the box fits at a position. Run prepares the masks, queues the starting position and
 * follows the moves breadth first: a move that lands gives a place, any other queues its position
 * if new. The parents noted on the way let WayTo walk back from a place. Visited marks are stamped
 * with the run's generation, so they need no clearing between runs on one board size until that
 * number wraps.
 */
#include "UPlaceSearch.h"

#include <algorithm>
#include <stdexcept>

void TPlaceSearch::Resize(int cols, int rows)
{
    const int newX = cols + 2 * Margin;
    const int newY = rows + 2 * Margin;
    if (newX == spanX && newY == spanY)
        return;
    spanX = newX;
    spanY = newY;
    const auto states = static_cast<std::size_t>(4 * spanX * spanY);
    // FindFits reads up to Box - 1 rows past the last box row; the extra rows stay zero.
    blocks.assign(static_cast<std::size_t>(spanY + Box), 0);
    for (auto &rows : fitRows)
        rows.assign(static_cast<std::size_t>(spanY), 0);
    seen.assign(states, 0);
    parent.assign(states, -1);
    turnTo.assign(states, TTurn{TTurnKind::Drop, 0});
    queue.assign(states, 0);
    placeSeen.assign(states, 0);
    places.assign(states, TPlace{});
    generation = 0;
}

void TPlaceSearch::ReadBoard(const TField &board)
{
    const int cols = board.ColCount();
    const int rows = board.RowCount();
    // Storage runs column by column. Only a cell equal to 1 becomes a block; one in column 3 sets
    // bit 9.
    const std::int32_t *cells = board.Cells().data();
    std::fill(blocks.begin(), blocks.end(), 0);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (cells[c * rows + r] == 1)
                blocks[static_cast<std::size_t>(r + Margin)] |= std::uint64_t{1} << (c + Margin);
}

void TPlaceSearch::FindFits()
{
    const std::uint64_t inside = spanX >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << spanX) - 1;
    for (int q = 0; q < 4; ++q) {
        const std::span<const TCell> cells = figure->Cells(q);
        auto &rows = fitRows[static_cast<std::size_t>(q)];
        for (int row = 0; row < spanY; ++row) {
            // Bit b of a block row shifted right by a cell's column is the
            // block under that cell with the box's column at bit b.
            std::uint64_t hit = 0;
            // A block in column 5 is bit 11; for a cell with Col 2 it shifts to bit 9, which rules
            // out box column 3.
            for (const TCell &cell : cells)
                hit |= blocks[static_cast<std::size_t>(row + cell.Row)] >> cell.Col;
            rows[static_cast<std::size_t>(row)] = ~hit & inside;
        }
    }
}

bool TPlaceSearch::Fits(int x, int y, int quarter) const
{
    // Refusing positions outside the span bounds the walk and keeps the index and the shift in
    // range.
    if (x + Margin < 0 || x + Margin >= spanX || y + Margin < 0 || y + Margin >= spanY)
        return false;
    return (fitRows[static_cast<std::size_t>(quarter)][static_cast<std::size_t>(y + Margin)] >> (x + Margin) & 1) != 0;
}

void TPlaceSearch::Visit(int from, int x, int y, int quarter, TTurn turn)
{
    const auto i = static_cast<std::size_t>(Index(x, y, quarter));
    if (seen[i] == generation)
        return;
    // Marking on queueing rather than on expansion keeps the first, shortest arrival and queues a
    // position at most once, so the queue never outgrows its buffer.
    seen[i] = generation;
    if (ways) {
        parent[i] = from;
        turnTo[i] = turn;
    }
    queue[queueEnd++] = static_cast<std::int32_t>(i);
}

void TPlaceSearch::Land(int from, int x, int y, int quarter, TTurn turn)
{
    const TCell anchor = figure->Cells(quarter).front();
    // The key uses the square of the shape's first cell, not the box, so quarters with the same
    // ShapeId whose first cells fall on the same square give one place.
    const int key = ((figure->ShapeId(quarter) * spanX) + x + anchor.Col + Margin) * spanY + y + anchor.Row + Margin;
    const auto k = static_cast<std::size_t>(key);
    if (placeSeen[k] == generation)
        return;
    placeSeen[k] = generation;
    places[placeCount++] = {x, y, quarter, from, turn};
}

void TPlaceSearch::Prepare(const TField &board, const TTurnedFigure &figure, TFind find)
{
    if (board.ColCount() > MaxColumns)
        throw std::invalid_argument("the place search takes boards of up to 40 columns");
    // Only the address is kept, so the figure must live until Run returns.
    this->figure = &figure;
    ways = find == TFind::Ways;
    Resize(board.ColCount(), board.RowCount());
    ReadBoard(board);
    FindFits();
    // Fresh buffers hold stamp 0, so the generation must be at least 1, or every position would
    // look visited.
    if (++generation == 0) {
        // After 2^32 runs the stamps wrap: start them afresh.
        std::fill(seen.begin(), seen.end(), 0);
        std::fill(placeSeen.begin(), placeSeen.end(), 0);
        generation = 1;
    }
    placeCount = 0;
    queueEnd = 0;
}

// Inline: a call a position would cost the search a few per cent.
inline void TPlaceSearch::Expand(int state, int speed)
{
    auto fits = [this](int column, int row, int quarter) { return Fits(column, row, quarter); };
    // Undoes Index: with spanX 22 and spanY 32, state 1008 gives row 16 - 6 = 10, column 31 % 22 -
    // 6 = 3 and quarter 31 / 22 = 1.
    const TPosition at{state / spanY % spanX - Margin, state % spanY - Margin, state / spanY / spanX};
    auto follow = [this, state](const TTurnMove &move) {
        if (move.Lands)
            Land(state, move.To.Column, move.To.Row, move.To.Quarter, move.Turn);
        else
            Visit(state, move.To.Column, move.To.Row, move.To.Quarter, move.Turn);
        return true;
    };
    if (ways) {
        Successors(at, speed, fits, follow);
        return;
    }
    // Places alone: of the falls only the first, one row down or the
    // drop where none is left; the rows below are reached from there.
    FallMoves(at, fits, [&follow](const TTurnMove &move) {
        follow(move);
        return false;
    });
    SidewaysMoves(at, 1, speed, fits, follow) && SidewaysMoves(at, -1, speed, fits, follow) &&
        TurnMove(at, fits, follow);
}

void TPlaceSearch::Run(const TField &board, const TTurnedFigure &figure, int x, int y, int speed, TFind find)
{
    Prepare(board, figure, find);
    // An empty figure has no resting place, and one that does not fit where it
    // stands (a game that has ended) has no way anywhere.
    if (figure.Cells(0).empty() || !Fits(x, y, 0))
        return;
    const int root = Index(x, y, 0);
    seen[static_cast<std::size_t>(root)] = generation;
    // WayTo stops at -1; a parent left from an earlier run would lead it past the start.
    parent[static_cast<std::size_t>(root)] = -1;
    queue[queueEnd++] = root;
    for (std::size_t head = 0; head < queueEnd; ++head)
        Expand(queue[head], speed);
}

std::vector<TTurn> TPlaceSearch::WayTo(std::size_t place) const
{
    std::vector<TTurn> way;
    if (place >= placeCount || !ways)
        return way;
    // A landing is never queued, so its turn is kept in the place; the turns before it are
    // gathered backwards and then reversed.
    way.push_back(places[place].Last);
    for (int state = places[place].From; parent[static_cast<std::size_t>(state)] != -1;
         state = parent[static_cast<std::size_t>(state)])
        way.push_back(turnTo[static_cast<std::size_t>(state)]);
    std::reverse(way.begin(), way.end());
    return way;
}
