/*
 * Finds by breadth-first search where a figure can come to rest and which turns lead there.
 * TTurnedShapes must first Take the figure, since the search tests and lands its four quarters.
 * Run then expands queued positions, sending each reachable one to Visit and each resting one to
 * Land. WayTo reads the parent links that Run left behind, so it answers only for the latest Run.
 */
#include "UPlaceSearch.h"

#include <algorithm>

TTurnedShapes::TTurnedShapes(const TOption &options)
{
    figures.reserve(4);
    for (int q = 0; q < 4; ++q)
        figures.emplace_back(options);
}

void TTurnedShapes::Take(const TTransformer &transformer, const TFigure &figure, bool rotateLeft)
{
    transformer.TakeQuarters(figures, figure, rotateLeft);
    const int width = transformer.Options.FigureWidth();
    const int height = transformer.Options.FigureHeight();
    for (std::size_t q = 0; q < 4; ++q) {
        int count = 0;
        // Columns run outermost, so two shapes that differ only by a shift list their cells in the
        // same order, which the comparison below relies on.
        for (int i = 0; i < width; ++i)
            for (int j = 0; j < height; ++j)
                if (figures[q].Shape.Get(i, j) == 1 && count < static_cast<int>(cells[q].size()))
                    cells[q][static_cast<std::size_t>(count++)] = {i, j};
        counts[q] = count;
    }
    // The same cells up to a shift: equal counts and equal offsets from the first cell.
    for (std::size_t q = 0; q < 4; ++q) {
        // A quarter takes the id of the first earlier quarter that matches it. If quarter 2
        // repeats 0 and 3 repeats 1, the ids are 0, 1, 0, 1.
        shapeId[q] = static_cast<int>(q);
        for (std::size_t p = 0; p < q; ++p) {
            if (counts[p] != counts[q])
                continue;
            bool same = true;
            for (std::size_t k = 0; k < static_cast<std::size_t>(counts[q]) && same; ++k)
                same = cells[q][k].Col - cells[q][0].Col == cells[p][k].Col - cells[p][0].Col &&
                       cells[q][k].Row - cells[q][0].Row == cells[p][k].Row - cells[p][0].Row;
            if (same) {
                shapeId[q] = shapeId[p];
                break;
            }
        }
    }
}

// The span points into this object, so the next Take changes what it shows.
std::span<const TCell> TTurnedShapes::Cells(int quarter) const
{
    const auto q = static_cast<std::size_t>(quarter);
    return {cells[q].data(), static_cast<std::size_t>(counts[q])};
}

void TPlaceSearch::Resize(int cols, int rows)
{
    const int newX = cols + 2 * Margin;
    const int newY = rows + 2 * Margin;
    // Stamps of earlier runs stay in the buffers here; Run's new generation makes them stale
    // without clearing.
    if (newX == spanX && newY == spanY)
        return;
    spanX = newX;
    spanY = newY;
    // A board of 10 columns and 20 rows gives spans 22 and 32, hence 4 * 22 * 32 = 2816 states.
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
    // Rejecting positions outside the margin keeps Index within the buffers.
    if (x + Margin < 0 || x + Margin >= spanX || y + Margin < 0 || y + Margin >= spanY)
        return false;
    const auto i = static_cast<std::size_t>(Index(x, y, quarter));
    if (fitSeen[i] != generation) {
        fitSeen[i] = generation;
        fits[i] = transformer->FitsAt(x, y, *board, shapes->Figure(quarter)) ? 1 : 0;
    }
    return fits[i] != 0;
}

void TPlaceSearch::Visit(int from, int x, int y, int quarter, TTurn turn)
{
    const auto i = static_cast<std::size_t>(Index(x, y, quarter));
    // The first arrival wins. Since the queue runs in order of turns played, its parent link
    // belongs to a shortest way, and no state is queued twice, so the queue cannot outgrow its
    // buffer.
    if (seen[i] == generation)
        return;
    seen[i] = generation;
    parent[i] = from;
    turnTo[i] = turn;
    queue[queueEnd++] = static_cast<std::int32_t>(i);
}

void TPlaceSearch::Land(int from, int x, int y, int quarter, TTurn turn)
{
    // The key uses the first filled cell, not the box: a box at row 10 with that cell in row 1 and
    // one at row 9 with it in row 2 both give 11. front() needs a filled cell, hence Run's early
    // return for an empty figure.
    const TCell anchor = shapes->Cells(quarter).front();
    const int key = ((shapes->ShapeId(quarter) * spanX) + x + anchor.Col + Margin) * spanY + y + anchor.Row + Margin;
    const auto k = static_cast<std::size_t>(key);
    if (placeSeen[k] == generation)
        return;
    placeSeen[k] = generation;
    places[placeCount++] = {x, y, quarter, from, turn};
}

void TPlaceSearch::ThenStepDown(int from, int x, int y, int quarter, TTurn turn)
{
    // The position beside or turned is not itself visited, because the same turn also takes the
    // row below.
    if (Fits(x, y + 1, quarter))
        Visit(from, x, y + 1, quarter, turn);
    else
        Land(from, x, y, quarter, turn);
}

void TPlaceSearch::Run(const TTransformer &transformer, const TField &board, const TTurnedShapes &shapes, int x,
                       int y, int speed)
{
    this->transformer = &transformer;
    this->board = &board;
    this->shapes = &shapes;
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
    if (shapes.Cells(0).empty() || !Fits(x, y, 0))
        return;
    const int root = Index(x, y, 0);
    seen[static_cast<std::size_t>(root)] = generation;
    parent[static_cast<std::size_t>(root)] = -1;
    queue[queueEnd++] = root;

    for (std::size_t head = 0; head < queueEnd; ++head) {
        const int state = queue[head];
        // Undoes Index: with spans 22 and 32, column 3, row 1, quarter 1 is state 999, and 999 %
        // 32 - 6 gives back row 1.
        const int py = state % spanY - Margin;
        const int px = state / spanY % spanX - Margin;
        const int pq = state / spanY / spanX;

        int fall = 1;
        for (; Fits(px, py + fall, pq); ++fall)
            Visit(state, px, py + fall, pq, {TTurnKind::Fall, fall + 1});
        // The loop stopped at the first row that does not fit, so the figure rests one row above
        // it.
        Land(state, px, py + fall - 1, pq, {TTurnKind::Drop, 0});

        // Step n moves the figure n - 1 columns.
        for (int step = 2; step <= LastSidewaysStep(speed) && Fits(px + step - 1, py, pq); ++step)
            ThenStepDown(state, px + step - 1, py, pq, {TTurnKind::Right, step});
        for (int step = 2; step <= LastSidewaysStep(speed) && Fits(px - step + 1, py, pq); ++step)
            ThenStepDown(state, px - step + 1, py, pq, {TTurnKind::Left, step});

        const int turned = (pq + 1) % 4;
        if (Fits(px, py, turned))
            ThenStepDown(state, px, py, turned, {TTurnKind::Turn, 0});
    }
}

std::vector<TTurn> TPlaceSearch::WayTo(std::size_t place) const
{
    std::vector<TTurn> way;
    if (place >= placeCount)
        return way;
    way.push_back(places[place].Last);
    // Only the root has parent -1, and its turnTo is not read, as no turn leads to it.
    for (int state = places[place].From; parent[static_cast<std::size_t>(state)] != -1;
         state = parent[static_cast<std::size_t>(state)])
        way.push_back(turnTo[static_cast<std::size_t>(state)]);
    std::reverse(way.begin(), way.end());
    return way;
}
