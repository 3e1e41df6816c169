#include "UPlaceSearch.h"

#include <algorithm>

void TPlaceSearch::Resize(int cols, int rows)
{
    const int newX = cols + 2 * Margin;
    const int newY = rows + 2 * Margin;
    if (newX == spanX && newY == spanY)
        return;
    spanX = newX;
    spanY = newY;
    const auto states = static_cast<std::size_t>(4 * spanX * spanY);
    fitSeen.assign(states, 0);
    fits.assign(states, 0);
    seen.assign(states, 0);
    parent.assign(states, -1);
    turnTo.assign(states, TTurn{TTurnKind::Drop, 0});
    queue.assign(states, 0);
    placeSeen.assign(states, 0);
    places.assign(states, TPlace{});
    generation = 0;
}

bool TPlaceSearch::Fits(int x, int y, int quarter)
{
    if (x + Margin < 0 || x + Margin >= spanX || y + Margin < 0 || y + Margin >= spanY)
        return false;
    const auto i = static_cast<std::size_t>(Index(x, y, quarter));
    if (fitSeen[i] != generation) {
        fitSeen[i] = generation;
        bool free = true;
        for (const TCell &cell : figure->Cells(quarter))
            free = free && board->Get(x + cell.Col, y + cell.Row) != 1;
        fits[i] = free ? 1 : 0;
    }
    return fits[i] != 0;
}

void TPlaceSearch::Visit(int from, int x, int y, int quarter, TTurn turn)
{
    const auto i = static_cast<std::size_t>(Index(x, y, quarter));
    if (seen[i] == generation)
        return;
    seen[i] = generation;
    parent[i] = from;
    turnTo[i] = turn;
    queue[queueEnd++] = static_cast<std::int32_t>(i);
}

void TPlaceSearch::Land(int from, int x, int y, int quarter, TTurn turn)
{
    const TCell anchor = figure->Cells(quarter).front();
    const int key = ((figure->ShapeId(quarter) * spanX) + x + anchor.Col + Margin) * spanY + y + anchor.Row + Margin;
    const auto k = static_cast<std::size_t>(key);
    if (placeSeen[k] == generation)
        return;
    placeSeen[k] = generation;
    places[placeCount++] = {x, y, quarter, from, turn};
}

void TPlaceSearch::Run(const TField &board, const TTurnedFigure &figure, int x, int y, int speed)
{
    this->board = &board;
    this->figure = &figure;
    Resize(board.ColCount(), board.RowCount());
    if (++generation == 0) {
        // After 2^32 runs the stamps wrap: start them afresh.
        std::fill(fitSeen.begin(), fitSeen.end(), 0);
        std::fill(seen.begin(), seen.end(), 0);
        std::fill(placeSeen.begin(), placeSeen.end(), 0);
        generation = 1;
    }
    placeCount = 0;
    queueEnd = 0;
    // An empty figure has no resting place, and one that does not fit where it
    // stands (a game that has ended) has no way anywhere.
    if (figure.Cells(0).empty() || !Fits(x, y, 0))
        return;
    const int root = Index(x, y, 0);
    seen[static_cast<std::size_t>(root)] = generation;
    parent[static_cast<std::size_t>(root)] = -1;
    queue[queueEnd++] = root;

    auto fits = [this](int column, int row, int quarter) { return Fits(column, row, quarter); };
    for (std::size_t head = 0; head < queueEnd; ++head) {
        const int state = queue[head];
        const TPosition at{state / spanY % spanX - Margin, state % spanY - Margin, state / spanY / spanX};
        Successors(at, speed, fits, [this, state](const TTurnMove &move) {
            if (move.Lands)
                Land(state, move.To.Column, move.To.Row, move.To.Quarter, move.Turn);
            else
                Visit(state, move.To.Column, move.To.Row, move.To.Quarter, move.Turn);
            return true;
        });
    }
}

std::vector<TTurn> TPlaceSearch::WayTo(std::size_t place) const
{
    std::vector<TTurn> way;
    if (place >= placeCount)
        return way;
    way.push_back(places[place].Last);
    for (int state = places[place].From; parent[static_cast<std::size_t>(state)] != -1;
         state = parent[static_cast<std::size_t>(state)])
        way.push_back(turnTo[static_cast<std::size_t>(state)]);
    std::reverse(way.begin(), way.end());
    return way;
}
