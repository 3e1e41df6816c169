#include "USolver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

// A line of play whose next figure no longer fits at its entry ends the game:
// worse than any board that goes on.
constexpr double GameEndPenalty = 1e6;

// One board of the beam: the figures placed so far on the way from one root place.
struct TNode {
    int Root;   // index of the current figure's place this line starts with
    int Points; // points scored along the line
    double Value;
    bool Ended;
};

// A possible next node: a parent node and where the next figure lands on it.
struct TCandidate {
    int Root;
    int Parent; // -1: the game's own board
    int X;
    int Y;
    int Quarter;
    int Points;
    double Value;
    bool Ended;
};

} // namespace

struct TSolver::TBuffers {
    explicit TBuffers(const TOption &options)
        : Options(options), Current(options), Coming(options), Scratch(1, 1)
    {
    }

    // Sizes the pools for the board and the beam; nothing happens when they fit already.
    void Prepare(const TField &board, int beam)
    {
        if (Scratch.ColCount() != board.ColCount() || Scratch.RowCount() != board.RowCount()) {
            Scratch = board;
            Lines.clear();
            NextLines.clear();
        }
        while (static_cast<int>(Lines.size()) < beam) {
            Lines.push_back(board);
            NextLines.push_back(board);
        }
    }

    TOption Options; // the game's box and board size, which the buffers are built for
    TTurnedShapes Current;
    TTurnedShapes Coming;
    TPlaceSearch RootSearch;
    TPlaceSearch Search;
    TField Scratch;
    std::vector<TField> Lines;
    std::vector<TField> NextLines;
    std::vector<TNode> Nodes;
    std::vector<TNode> NextNodes;
    std::vector<TCandidate> Candidates;
};

TSolver::TSolver(const TWeights &weights, TLookahead lookahead)
    : weights(weights), lookahead({std::max(lookahead.Depth, 1), std::max(lookahead.Beam, 1)})
{
}

TSolver::~TSolver() = default;

double TSolver::Evaluate(const TField &board, double landingRow, int points) const
{
    const int cols = board.ColCount();
    const int rows = board.RowCount();
    const std::int32_t *cells = board.Cells().data();
    auto filled = [cells, rows](int c, int r) { return cells[c * rows + r] != 0; };

    int holes = 0;
    int height = 0;
    int bumpiness = 0;
    int wells = 0;
    int rowTransitions = 0;
    int columnTransitions = 0;
    int previousHeight = -1;
    for (int c = 1; c <= cols - 2; ++c) {
        int top = rows - 1;
        for (int r = 1; r <= rows - 2; ++r)
            if (filled(c, r)) {
                top = r;
                break;
            }
        const int columnHeight = rows - 1 - top;
        height += columnHeight;
        if (previousHeight >= 0)
            bumpiness += std::abs(columnHeight - previousHeight);
        previousHeight = columnHeight;

        bool above = false; // the cell above row 1 counts as empty
        for (int r = 1; r <= rows - 2; ++r) {
            const bool here = filled(c, r);
            if (here != above)
                ++columnTransitions;
            if (!here && r > top)
                ++holes;
            above = here;
        }
        if (!above)
            ++columnTransitions; // onto the floor

        // A well: empty cells with filled cells (or a wall) on both sides; each
        // cell counts as deep as it lies in its well.
        int depth = 0;
        for (int r = 1; r < top; ++r) {
            if (filled(c - 1, r) && filled(c + 1, r))
                wells += ++depth;
            else
                depth = 0;
        }
    }
    for (int r = 1; r <= rows - 2; ++r)
        for (int c = 0; c + 1 < cols; ++c)
            if (filled(c, r) != filled(c + 1, r))
                ++rowTransitions;

    const double landing = (rows - 1) - landingRow;
    return weights.Points * points + weights.Holes * holes + weights.Height * height +
           weights.Bumpiness * bumpiness + weights.Wells * wells + weights.RowTransitions * rowTransitions +
           weights.ColumnTransitions * columnTransitions + weights.Landing * landing;
}

namespace {

// Lands the figure on a copy of `board` by the engine's landing rule; returns
// the points the landing scores. The debris a cleared board brings is random
// and left out: the look-ahead weighs the board the player has made.
int LandOn(const TTransformer &transformer, const TField &board, const TTurnedShapes &shapes, int x, int y,
           int quarter, bool levelChange, TField &into, double &landingRow)
{
    into = board;
    const auto cells = shapes.Cells(quarter);
    double rowSum = 0;
    for (const TCell &cell : cells)
        rowSum += y + cell.Row;
    landingRow = cells.empty() ? 0 : rowSum / static_cast<double>(cells.size());
    return LandFigure(transformer, into, shapes.Figure(quarter), x, y, levelChange).Points;
}

bool Better(const TCandidate &a, const TCandidate &b) { return a.Value > b.Value; }

} // namespace

std::vector<TPlan> TSolver::Places(const TCore &core)
{
    std::vector<TPlan> plans;
    if (core.IsGameOver())
        return plans;
    // The buffers hold figures of the game's box size and clamp speeds to its width.
    const TOption &game = *core.Options;
    if (!buffers || buffers->Options.Width() != game.Width() || buffers->Options.Height() != game.Height() ||
        buffers->Options.FigureWidth() != game.FigureWidth() || buffers->Options.FigureHeight() != game.FigureHeight())
        buffers = std::make_unique<TBuffers>(game);
    TBuffers &b = *buffers;
    b.Prepare(*core.Board, lookahead.Beam);
    const TOption &options = *core.Options;
    b.Current.Take(*core.Transformer, core.Figure(), options.RotateLeft());
    b.RootSearch.Run(*core.Transformer, *core.Board, b.Current, core.Falling().Column, core.Falling().Row,
                     options.CurrentSpeed());
    const auto places = b.RootSearch.Places();
    plans.reserve(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TPlace &p = places[i];
        double landingRow = 0;
        const int points = LandOn(*core.Transformer, *core.Board, b.Current, p.X, p.Y, p.Quarter,
                                  options.LevelChange(), b.Scratch, landingRow);
        TPlan plan;
        plan.X = p.X;
        plan.Y = p.Y;
        plan.Quarter = p.Quarter;
        for (const TCell &cell : b.Current.Cells(p.Quarter))
            plan.Cells.push_back({p.X + cell.Col, p.Y + cell.Row});
        plan.Way = b.RootSearch.WayTo(i);
        plan.Value = Evaluate(b.Scratch, landingRow, points);
        plans.push_back(std::move(plan));
    }
    return plans;
}

std::optional<TPlan> TSolver::Hint(const TCore &core)
{
    std::vector<TPlan> plans = Places(core);
    if (plans.empty())
        return std::nullopt;
    TBuffers &b = *buffers;
    const TOption &options = *core.Options;
    const TTransformer &transformer = *core.Transformer;
    const int beam = lookahead.Beam;

    // Keeps the best `beam` candidates as the next nodes, each with its board.
    auto keepBest = [&](const TTurnedShapes &shapes) {
        const std::vector<TField> &parentLines = b.Lines;
        auto &cands = b.Candidates;
        const auto kept = std::min(cands.size(), static_cast<std::size_t>(beam));
        std::partial_sort(cands.begin(), cands.begin() + static_cast<std::ptrdiff_t>(kept), cands.end(), Better);
        b.NextNodes.clear();
        for (std::size_t k = 0; k < kept; ++k) {
            const TCandidate &c = cands[k];
            const TField &from = c.Parent < 0 ? *core.Board : parentLines[static_cast<std::size_t>(c.Parent)];
            if (c.Ended) {
                b.NextLines[k] = from;
            } else {
                double landingRow = 0;
                LandOn(transformer, from, shapes, c.X, c.Y, c.Quarter, options.LevelChange(),
                       b.NextLines[k], landingRow);
            }
            b.NextNodes.push_back({c.Root, c.Points, c.Value, c.Ended});
        }
        std::swap(b.Nodes, b.NextNodes);
        std::swap(b.Lines, b.NextLines);
    };

    // The current figure's places start the lines.
    const auto roots = b.RootSearch.Places();
    b.Candidates.clear();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        double landingRow = 0;
        const int points = LandOn(transformer, *core.Board, b.Current, roots[i].X, roots[i].Y, roots[i].Quarter,
                                  options.LevelChange(), b.Scratch, landingRow);
        b.Candidates.push_back({static_cast<int>(i), -1, roots[i].X, roots[i].Y, roots[i].Quarter, points,
                                plans[i].Value, false});
    }
    keepBest(b.Current);

    // Where the next figure enters on a line's board; no places when it does
    // not fit there, which ends the game.
    auto searchComing = [&](const TField &line, int points) {
        b.Search.Run(transformer, line, b.Coming, EntryColumn(options), EntryRow(b.Coming.Figure(0)),
                     options.SpeedAfter(points));
        return b.Search.Places();
    };

    const std::span<const int> known = core.Factory->KnownSequence();
    const std::span<const int> shown = core.Factory->ShownCandidates();
    if (!known.empty()) {
        // A beam over the known sequence: the current figure is number
        // FiguresUsed, at index FiguresUsed - 1.
        for (int level = 1; level < lookahead.Depth; ++level) {
            const int index = options.FiguresUsed() - 1 + level;
            if (index >= options.FigureLimit() || index >= static_cast<int>(known.size()))
                break;
            const int kind = known[static_cast<std::size_t>(index)];
            b.Coming.Take(transformer, core.Factory->Prototype(kind),
                          options.RotateLeft());
            b.Candidates.clear();
            for (std::size_t n = 0; n < b.Nodes.size(); ++n) {
                const TNode &node = b.Nodes[n];
                const int parent = static_cast<int>(n);
                if (node.Ended) {
                    b.Candidates.push_back({node.Root, parent, 0, 0, 0, node.Points, node.Value, true});
                    continue;
                }
                const auto places = searchComing(b.Lines[n], node.Points);
                if (places.empty())
                    b.Candidates.push_back(
                        {node.Root, parent, 0, 0, 0, node.Points, node.Value - GameEndPenalty, true});
                for (const TPlace &p : places) {
                    double landingRow = 0;
                    const int points = node.Points + LandOn(transformer, b.Lines[n], b.Coming, p.X, p.Y, p.Quarter,
                                                            options.LevelChange(), b.Scratch,
                                                            landingRow);
                    b.Candidates.push_back({node.Root, parent, p.X, p.Y, p.Quarter, points,
                                            Evaluate(b.Scratch, landingRow, points), false});
                }
            }
            keepBest(b.Coming);
        }
    } else if (!shown.empty() && lookahead.Depth > 1) {
        // One of the candidates shown comes next, each index as likely as the
        // others: a line is worth the mean of its best follow-up per candidate.
        const int count = std::clamp(options.NextCount(), 1, static_cast<int>(shown.size()));
        for (std::size_t n = 0; n < b.Nodes.size(); ++n) {
            TNode &node = b.Nodes[n];
            std::array<double, 8> bestOfKind{};
            std::array<bool, 8> known{};
            double sum = 0;
            for (int i = 0; i < count; ++i) {
                const int kind = shown[static_cast<std::size_t>(i)];
                if (kind < 0 || kind >= core.Factory->Shapes().KindCount())
                    continue;
                const auto k = static_cast<std::size_t>(kind);
                if (!known[k]) {
                    known[k] = true;
                    b.Coming.Take(transformer, core.Factory->Prototype(kind), options.RotateLeft());
                    double best = node.Value - GameEndPenalty;
                    for (const TPlace &p : searchComing(b.Lines[n], node.Points)) {
                        double landingRow = 0;
                        const int points = node.Points + LandOn(transformer, b.Lines[n], b.Coming, p.X, p.Y,
                                                                p.Quarter, options.LevelChange(),
                                                                b.Scratch, landingRow);
                        best = std::max(best, Evaluate(b.Scratch, landingRow, points));
                    }
                    bestOfKind[k] = best;
                }
                sum += bestOfKind[k];
            }
            node.Value = sum / count;
        }
    }

    const auto best = std::max_element(b.Nodes.begin(), b.Nodes.end(),
                                        [](const TNode &x, const TNode &y) { return x.Value < y.Value; });
    TPlan plan = std::move(plans[static_cast<std::size_t>(best->Root)]);
    plan.Value = best->Value;
    return plan;
}
