#include "USolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// A line of play whose next figure no longer fits at its entry ends the game:
// worse than any board that goes on.
constexpr double GameEndPenalty = 1e7;
// The known sequence is followed at least this far, even when the bar
// figures come sooner.
constexpr int MinDepth = 8;
// The known sequence is followed through this many bar figures. Through the
// next one only, a line that ends with the bar has no way to tell a bar spent
// on three rows now from one kept back while the fourth row is built for the
// bar after it; lines reaching the bar after next can, and in the bench that
// lifted the share of rows removed four at a time from 79 % to 85 %.
constexpr int BarsAhead = 2;
// An unlimited game's expectation follows only the better half of the beam's
// places of the current figure and, over the seven kinds, the best places of
// each shown candidate: three in all, shared among the kinds shown (at least
// one each), for time. With one candidate shown, three places of it instead
// of one reached the 1000th figure in 99 of the bench's 100 held-out games
// instead of 95, at 12,051 points per 100 figures instead of 11,950, for a
// hint of about 4.5 ms instead of 1.7 ms.
constexpr int FollowUpsInAll = 3;
// The kinds a random draw can give (the empty kind is never drawn).
constexpr int DrawnKinds = FigureKindCount;
// The bar, the only figure that removes four rows at once.
constexpr int BarKind = 0;
// What the board's value still counts for after a limited game's last
// figure. Points are all that is left to win there, but when every line of
// the look-ahead scores the same (no row can be completed before the end),
// a share this small still tells the tidiest board from one full of holes
// instead of leaving the choice to the order the places were found in; no
// board is worth the hundred points of a single row at this share.
constexpr double EndOfGameBoardShare = 1e-6;

// One board of the beam: the figures placed so far on the way from one root place.
struct TNode {
    int Root;   // index of the current figure's place this line starts with
    int Points; // points scored along the line, for the speed in force
    int Extra;  // figures the skill bonus has added along the line
    double Sum; // the landings' values along the line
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
    int Extra;
    double Sum;
    double Value;
    std::uint64_t Board; // a hash of the board left, to merge lines that reach the same board
    bool Ended;
};


// Lands a figure of the look-ahead on a copy of `board` by the engine's
// landing rule (the current figure's places are played for real). The
// debris a cleared board brings is random and left out: the look-ahead
// weighs the board the player has made, and charges the debris by its rows.
TLanding LandOn(const TTransformer &transformer, const TField &board, const TTurnedFigure &shapes, int x, int y,
                int quarter, bool levelChange, TField &into)
{
    into = board;
    return LandFigure(transformer, into, shapes.Figure(quarter), x, y, levelChange);
}

// Plays a place's way turn by turn on the view's trial game through the engine's
// one entry point and leaves the board of the landing in `into`. What the
// trial holds after the landing is read no further than its board and the
// landing's result: the trial has drawn its next figure by a made-up secret
// choice, and whether that figure enters (the result's GameOver) tells of no
// game. With level change, a landing that leaves the
// board cleared brings random debris; that debris is not yet seen either, so
// the board is taken as the landing left it before the debris came (the
// figure, `figure` at the plan's place, landed again on the game's board by
// the engine's rule), as the deeper levels take it. The search walks the
// engine's own moves, so the way lands where it promised; the result's Landed
// is false only when the way lands before its last turn or not at all.
TTurnResult PlayWay(const TGameView &game, const TPlan &plan, const TFigure &figure, TField &into)
{
    const std::unique_ptr<TCore> trial = game.Trial();
    TTurnResult result;
    bool early = false;
    for (const TTurn &turn : plan.Way) {
        early = early || result.Landed;
        result = trial->Play(turn);
    }
    into = trial->Board();
    if (result.Landed && result.Cleared && game.Settings().LevelChange) {
        into = game.Board();
        LandFigure(game.Transformer(), into, figure, plan.X, plan.Y, true);
    }
    result.Landed = result.Landed && !early;
    return result;
}

// The falling figure's four positions, quarter 0 as it stands.
TTurnedFigure CurrentFigure(const TGameView &game)
{
    return {game.Shapes(), game.Falling().Kind, game.Falling().Quarter, game.Settings().RotateLeft};
}

} // namespace

struct TSolver::TBuffers {
    TBuffers() : Scratch(1, 1), Deeper(1, 1) {}

    // Sizes the pools for the board and the beam; nothing happens when they fit already.
    void Prepare(const TField &board, int beam)
    {
        if (Scratch.ColCount() != board.ColCount() || Scratch.RowCount() != board.RowCount()) {
            Scratch = board;
            Deeper = board;
            Lines.clear();
            NextLines.clear();
            RootBoards.clear();
        }
        while (static_cast<int>(Lines.size()) < beam) {
            Lines.push_back(board);
            NextLines.push_back(board);
        }
    }

    TPlaceSearch RootSearch;
    TPlaceSearch Search;
    TPlaceSearch DeeperSearch;
    TField Scratch;
    TField Deeper;
    std::vector<TField> Lines;
    std::vector<TField> NextLines;
    // Per place of the current figure, as TPlaceSearch lists them: the board
    // its way left on the view's trial game, and what the landing did.
    std::vector<TField> RootBoards;
    std::vector<TTurnResult> RootLandings;
    std::vector<TNode> Nodes;
    std::vector<TNode> NextNodes;
    std::vector<TCandidate> Candidates;
    std::vector<int> Order;
    std::vector<int> PerRoot;
    std::vector<std::uint64_t> KeptBoards;
    std::vector<TPlace> ComingPlaces;
    std::vector<double> ComingValues;
};

TSolver::TSolver(const TWeightsByGame &tables, TLookahead lookahead)
    : tables(tables), weights(&this->tables.Stacking),
      lookahead({std::max(lookahead.Depth, 1), std::max(lookahead.Beam, 1)})
{
}

TSolver::TSolver(const TWeights &weights, TLookahead lookahead) : TSolver(TWeightsByGame{weights, weights}, lookahead) {}

TSolver::~TSolver() = default;

double TSolver::Fade(int figuresLeft) const
{
    if (figuresLeft < 0)
        return 1;
    return std::clamp(figuresLeft / std::max(weights->FadeFigures, 1.0), EndOfGameBoardShare, 1.0);
}

double TSolver::LandingValue(const TGameSettings &settings, int rows, int points, bool cleared, double fade) const
{
    double value = points;
    if (rows >= 1 && rows <= 3)
        value -= fade * weights->Burn * (RowPoints(4) / 4.0 * rows - RowPoints(rows));
    // The skill bonus: a removed row brings its figures whatever the row
    // count of the removal, so over a long game every plan gets them alike,
    // and weighing them early only lured the hint into single rows. What
    // they change is where the game ends: they count as the end comes within
    // the fade, and not beyond the figure limit's cap, where none is added.
    if (settings.Limited) {
        const int room = std::max(0, MaxFigureLimit - settings.FigureLimit);
        value += (1 - fade) * weights->BonusFigure * std::min(BonusFigures(settings.Skill, rows), room);
    }
    if (cleared && settings.LevelChange)
        value -= fade * weights->DebrisRow * LevelAfterClear(settings);
    return value;
}

int StackTop(const TField &board, int column)
{
    const int rows = board.RowCount();
    for (int r = 1; r <= rows - 2; ++r)
        if (board.Get(column, r) != 0)
            return r;
    return rows - 1;
}

namespace {

// The board's value reads a board a row to a word: bit c for column c, the
// walls included, every cell that holds anything filled.
constexpr int MaxBoardRows = 64;
constexpr int MaxBoardColumns = 64;
using TBoardRows = std::array<std::uint64_t, MaxBoardRows>;

void ReadRows(const TField &board, TBoardRows &rows)
{
    const int cols = board.ColCount();
    const int count = board.RowCount();
    if (cols > MaxBoardColumns || count > MaxBoardRows)
        throw std::invalid_argument("the hint weighs boards of up to 64 columns and 64 rows");
    std::fill_n(rows.begin(), count, 0);
    const std::int32_t *cells = board.Cells().data();
    // Column by column the cells lie side by side in storage.
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < count; ++r)
            rows[static_cast<std::size_t>(r)] |= static_cast<std::uint64_t>(cells[c * count + r] != 0) << c;
}

// The bits set in a word, in a few operations: the processor's own count is
// not there on every machine the game is built for, and the library's
// stand-in is a call.
constexpr int Bits(std::uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// A hash of the board read as rows, to merge lines that reach the same board.
std::uint64_t HashOf(const TBoardRows &rows, int count)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (int r = 0; r < count; ++r)
        hash = (hash ^ rows[static_cast<std::size_t>(r)]) * 1099511628211ULL;
    return hash;
}

// The columns of the bits set in `bits`, lowest first.
template <typename TEach> void ForEachColumn(std::uint64_t bits, TEach each)
{
    for (; bits != 0; bits &= bits - 1)
        each(std::countr_zero(bits));
}

// What a board's value counts, before the weights.
struct TBoardCounts {
    int Holes = 0;
    int Bumpiness = 0;
    int Wells = 0;
    int DeepestWell = 0;
    int RowTransitions = 0;
    int ColumnTransitions = 0;
    int Highest = 0;
    int Ready = 0;
};

// What the pass down the rows leaves for the pass along the columns: per
// column, its stack's end row and its wells' depths summed; per row, how
// many rows full but for one column end there going down.
struct TColumnEnds {
    std::array<int, MaxBoardColumns> Top;
    std::array<int, MaxBoardColumns> Wells;
    std::array<int, MaxBoardRows> Waiting;
};

// The counts take one pass down the playable rows. Per column: where its
// stack ends (the first filled row), the empty cells below that end (holes),
// the changes between filled and empty going down from an empty cell above
// row 1 to the floor, and its wells: empty cells above the stack's end with
// both neighbours filled (a wall counts), each as deep as it lies in its
// well. Per row: the changes along it, the walls included, and whether it is
// full but for one column; a column's rows in waiting are such rows right
// above its stack's end, where the empty cell can only be its own.
void CountRows(const TBoardRows &row, int cols, int rows, TBoardCounts &n, TColumnEnds &ends)
{
    const std::uint64_t play = cols >= 3 ? ((std::uint64_t{1} << (cols - 2)) - 1) << 1 : 0;
    const std::uint64_t pairs = cols >= 2 ? (std::uint64_t{1} << (cols - 1)) - 1 : 0;
    auto &top = ends.Top;
    auto &wells = ends.Wells;
    auto &waiting = ends.Waiting;
    std::array<int, MaxBoardColumns> depth;
    std::fill_n(top.begin(), cols, rows - 1);
    std::fill_n(depth.begin(), cols, 0);
    std::fill_n(wells.begin(), cols, 0);
    waiting[0] = 0;
    std::uint64_t under = 0;  // the columns with a block in the rows so far
    std::uint64_t above = 0;  // the row above's filled playable cells
    std::uint64_t inWell = 0; // the columns whose well went on in the row above
    for (int r = 1; r <= rows - 2; ++r) {
        const std::uint64_t m = row[static_cast<std::size_t>(r)];
        const std::uint64_t filled = m & play;
        n.RowTransitions += Bits((m ^ (m >> 1)) & pairs);
        n.ColumnTransitions += Bits(filled ^ above);
        above = filled;
        ForEachColumn(filled & ~under, [&top, r](int c) { top[static_cast<std::size_t>(c)] = r; });
        under |= filled;
        n.Holes += Bits(under & ~filled);
        const std::uint64_t well = play & ~under & (m << 1) & (m >> 1);
        ForEachColumn(inWell & ~well, [&depth](int c) { depth[static_cast<std::size_t>(c)] = 0; });
        ForEachColumn(well, [&depth, &wells](int c) {
            wells[static_cast<std::size_t>(c)] += ++depth[static_cast<std::size_t>(c)];
        });
        inWell = well;
        waiting[static_cast<std::size_t>(r)] =
            Bits(filled) == cols - 3 ? waiting[static_cast<std::size_t>(r - 1)] + 1 : 0;
    }
    n.ColumnTransitions += Bits(~above & play); // onto the floor
}

// Then along the columns: heights, bumpiness, wells and rows in waiting.
void CountColumns(const TColumnEnds &ends, int cols, int rows, TBoardCounts &n)
{
    int previousHeight = -1;
    for (int c = 1; c <= cols - 2; ++c) {
        const int end = ends.Top[static_cast<std::size_t>(c)];
        const int columnHeight = rows - 1 - end;
        n.Highest = std::max(n.Highest, columnHeight);
        if (previousHeight >= 0)
            n.Bumpiness += std::abs(columnHeight - previousHeight);
        previousHeight = columnHeight;
        n.Wells += ends.Wells[static_cast<std::size_t>(c)];
        n.DeepestWell = std::max(n.DeepestWell, ends.Wells[static_cast<std::size_t>(c)]);
        if (end - 1 >= 1)
            n.Ready = std::max(n.Ready, ends.Waiting[static_cast<std::size_t>(end - 1)]);
    }
}

TBoardCounts CountBoard(const TBoardRows &row, int cols, int rows)
{
    TBoardCounts n;
    TColumnEnds ends;
    CountRows(row, cols, rows, n, ends);
    CountColumns(ends, cols, rows, n);
    return n;
}

// The counts in points.
double Weighed(const TWeights &w, const TBoardCounts &n, int rows)
{
    const double above = std::max(0.0, n.Highest - w.SafeHeight * (rows - 2));
    return w.Holes * n.Holes + w.RowTransitions * n.RowTransitions + w.ColumnTransitions * n.ColumnTransitions +
           w.Bumpiness * n.Bumpiness + w.Wells * (n.Wells - n.DeepestWell) + w.ReadyRows * std::min(n.Ready, 4) +
           w.HeightRisk * above * above;
}

} // namespace

double TSolver::BoardValue(const TField &board) const
{
    std::uint64_t hash = 0;
    return ValueAndHash(board, hash);
}

double TSolver::ValueAndHash(const TField &board, std::uint64_t &hash) const
{
    TBoardRows rows;
    ReadRows(board, rows);
    hash = HashOf(rows, board.RowCount());
    return Weighed(*weights, CountBoard(rows, board.ColCount(), board.RowCount()), board.RowCount());
}

std::vector<TPlan> TSolver::Places(const TGameView &game)
{
    std::vector<TPlan> plans;
    if (game.IsGameOver())
        return plans;
    // The buffers are sized for the board on the way (Prepare, TPlaceSearch::Run).
    const TGameSettings &settings = game.Settings();
    const TCounters &counters = game.Counters();
    if (!buffers)
        buffers = std::make_unique<TBuffers>();
    TBuffers &b = *buffers;
    b.Prepare(game.Board(), lookahead.Beam);
    weights = settings.Limited && settings.Height - 2 >= StackingRows ? &tables.Stacking : &tables.Safe;
    const TTurnedFigure current = CurrentFigure(game);
    b.RootSearch.Run(game.Board(), current, game.Falling().Column, game.Falling().Row, counters.SpeedInForce);
    const double fade = Fade(settings.Limited ? settings.FigureLimit - counters.FiguresUsed : -1);
    const auto places = b.RootSearch.Places();
    plans.reserve(places.size());
    b.RootBoards.resize(places.size(), game.Board());
    b.RootLandings.resize(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TPlace &p = places[i];
        TPlan plan{.X = p.X, .Y = p.Y, .Quarter = p.Quarter, .Cells = {}, .Way = {}};
        for (const TCell &cell : current.Cells(p.Quarter))
            plan.Cells.push_back({p.X + cell.Col, p.Y + cell.Row});
        plan.Way = b.RootSearch.WayTo(i);
        // The place is played for real, turn by turn, on the view's trial game:
        // its points and the board it leaves are the engine's own.
        const TTurnResult landing = PlayWay(game, plan, current.Figure(p.Quarter), b.RootBoards[i]);
        b.RootLandings[i] = landing;
        plan.Played = landing.Landed;
        plan.Value = LandingValue(settings, landing.Rows, landing.Points, landing.Cleared, fade) +
                     fade * BoardValue(b.RootBoards[i]);
        if (!plan.Played)
            plan.Value -= 2 * GameEndPenalty;
        plans.push_back(std::move(plan));
    }
    return plans;
}

// One hint's look-ahead: lines of play, each starting with one place of the
// current figure, carried over the figures to come in the solver's buffers.
// Lives for one call of Hint; the plans are those of Places.
class TSolver::THintSearch {
public:
    THintSearch(const TSolver &solver, const TGameView &game, std::vector<TPlan> &plans)
        : solver(solver), settings(game.Settings()), counters(game.Counters()), transformer(game.Transformer()),
          figureShapes(game.Shapes()), b(*solver.buffers), plans(plans), beam(solver.lookahead.Beam),
          limited(settings.Limited), current(CurrentFigure(game)), coming(current), following(current)
    {
    }

    // The current figure's places start the lines: every one, or the place
    // at `only` alone.
    void StartLines(std::optional<std::size_t> only)
    {
        const auto roots = b.RootSearch.Places();
        b.Candidates.clear();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (only && i != *only)
                continue;
            const TTurnResult &played = b.RootLandings[i];
            const TLanding landing{.Rows = played.Rows, .Points = played.Points, .Cleared = played.Cleared};
            TCandidate root = Valued(b.RootBoards[i], landing, roots[i], 0, static_cast<int>(i), -1, 0, 0, 0);
            if (!plans[i].Played)
                root.Value -= 2 * GameEndPenalty;
            b.Candidates.push_back(root);
        }
        KeepBest(current);
    }

    // A beam over the known sequence: the current figure is number
    // FiguresUsed, at index FiguresUsed - 1. It looks as far as the bar
    // figures, where four-row removals can be made.
    void FollowKnownSequence(std::span<const int> known)
    {
        const int now = counters.FiguresUsed - 1;
        const int end = std::min(settings.FigureLimit, static_cast<int>(known.size()));
        const int depth = KnownDepth(known, now, end);
        for (int level = 1; level < depth; ++level) {
            const int index = now + level;
            if (index >= end)
                break;
            Take(coming, known[static_cast<std::size_t>(index)]);
            ExtendLines(level);
            KeepBest(coming);
        }
    }

    // One of the candidates shown comes next, chosen secretly, each shown
    // place as likely as the others (a kind shown twice counts twice); the
    // figures after it are any of the seven kinds. A line is worth the
    // mean over the candidates of its best follow-up, and from depth 3 on
    // a follow-up is worth the mean over the seven kinds of their best
    // place after it.
    void WeighShownCandidates(std::span<const int> shown)
    {
        const int count = std::clamp(settings.NextCount, 1, static_cast<int>(shown.size()));
        followUps = std::max(1, FollowUpsInAll / count);
        const std::size_t followed = std::min(b.Nodes.size(), static_cast<std::size_t>((beam + 1) / 2));
        for (std::size_t n = followed; n < b.Nodes.size(); ++n)
            b.Nodes[n].Value = -std::numeric_limits<double>::infinity();
        for (std::size_t n = 0; n < followed; ++n)
            b.Nodes[n].Value = MeanOverShown(n, shown, count);
    }

    // The most that the lines still in the beam starting with place `root`
    // are worth; nothing when the beam has dropped them all.
    std::optional<double> LineValue(std::size_t root) const
    {
        std::optional<double> best;
        for (const TNode &node : b.Nodes)
            if (static_cast<std::size_t>(node.Root) == root && node.Value > -std::numeric_limits<double>::infinity() &&
                (!best || node.Value > *best))
                best = node.Value;
        return best;
    }

    // The plan whose line is worth the most, valued as its line.
    TPlan Chosen()
    {
        const auto best = std::max_element(b.Nodes.begin(), b.Nodes.end(),
                                            [](const TNode &x, const TNode &y) { return x.Value < y.Value; });
        TPlan plan = std::move(plans[static_cast<std::size_t>(best->Root)]);
        plan.Value = best->Value;
        return plan;
    }

private:
    // Figures still to come once the figure at `level` (0: the current one)
    // has landed, bonus figures included; -1 in an unlimited game.
    int FiguresLeft(int level, int extra) const
    {
        return limited ? std::min(settings.FigureLimit + extra, MaxFigureLimit) - counters.FiguresUsed - level
                       : -1;
    }

    // How many figures the beam follows: through the next BarsAhead bar
    // figures after the current one, at least MinDepth and at most the
    // look-ahead's depth.
    int KnownDepth(std::span<const int> known, int now, int end) const
    {
        int last = 0; // the offset from the current figure of the last bar followed
        for (int bars = 0; bars < BarsAhead && now + last < end; ++bars) {
            ++last;
            while (now + last < end && known[static_cast<std::size_t>(now + last)] != BarKind)
                ++last;
        }
        return std::clamp(last + 1, std::min(MinDepth, solver.lookahead.Depth), solver.lookahead.Depth);
    }

    // Every landing of the figure at `level` (in `coming`) on each line's
    // board becomes a candidate. A line that has ended goes on as it is; a
    // line whose board the figure cannot enter ends there.
    void ExtendLines(int level)
    {
        b.Candidates.clear();
        for (std::size_t n = 0; n < b.Nodes.size(); ++n) {
            const TNode &node = b.Nodes[n];
            const int parent = static_cast<int>(n);
            if (node.Ended) {
                b.Candidates.push_back(
                    {node.Root, parent, 0, 0, 0, node.Points, node.Extra, node.Sum, node.Value, 0, true});
                continue;
            }
            const auto places = SearchOn(b.Search, b.Lines[n], coming, node.Points);
            if (places.empty())
                b.Candidates.push_back({node.Root, parent, 0, 0, 0, node.Points, node.Extra, node.Sum,
                                        node.Value - GameEndPenalty, 0, true});
            for (const TPlace &p : places)
                b.Candidates.push_back(
                    Candidate(b.Lines[n], coming, p, level, node.Root, parent, node.Points, node.Extra, node.Sum));
        }
    }

    // Puts the candidates' indices in b.Order, best first, ties by index.
    void SortCandidates()
    {
        const auto &cands = b.Candidates;
        b.Order.resize(cands.size());
        for (std::size_t k = 0; k < cands.size(); ++k)
            b.Order[k] = static_cast<int>(k);
        std::sort(b.Order.begin(), b.Order.end(), [&cands](int x, int y) {
            const TCandidate &a = cands[static_cast<std::size_t>(x)];
            const TCandidate &c = cands[static_cast<std::size_t>(y)];
            return a.Value != c.Value ? a.Value > c.Value : x < y;
        });
    }

    // Keeps the best candidates as the next nodes, each with its board: a
    // board reached by two lines is kept once, with the better line, and no
    // more than a quarter of the beam starts with the same place.
    void KeepBest(const TTurnedFigure &shapes)
    {
        SortCandidates();
        const int cap = std::max(1, beam / 4);
        b.PerRoot.assign(plans.size(), 0);
        b.KeptBoards.clear();
        b.NextNodes.clear();
        for (int index : b.Order) {
            if (static_cast<int>(b.NextNodes.size()) == beam)
                break;
            const TCandidate &c = b.Candidates[static_cast<std::size_t>(index)];
            if (b.PerRoot[static_cast<std::size_t>(c.Root)] >= cap)
                continue;
            if (!c.Ended && std::find(b.KeptBoards.begin(), b.KeptBoards.end(), c.Board) != b.KeptBoards.end())
                continue;
            ++b.PerRoot[static_cast<std::size_t>(c.Root)];
            b.KeptBoards.push_back(c.Board);
            BoardOf(c, shapes, b.NextLines[b.NextNodes.size()]);
            b.NextNodes.push_back({c.Root, c.Points, c.Extra, c.Sum, c.Value, c.Ended});
        }
        std::swap(b.Nodes, b.NextNodes);
        std::swap(b.Lines, b.NextLines);
    }

    // The board a kept candidate leaves: its place's own board at the root,
    // its parent's when its line has ended, else its landing on its parent's.
    void BoardOf(const TCandidate &c, const TTurnedFigure &shapes, TField &into)
    {
        if (c.Parent < 0)
            into = b.RootBoards[static_cast<std::size_t>(c.Root)];
        else if (c.Ended)
            into = b.Lines[static_cast<std::size_t>(c.Parent)];
        else
            LandOn(transformer, b.Lines[static_cast<std::size_t>(c.Parent)], shapes, c.X, c.Y, c.Quarter,
                   settings.LevelChange, into);
    }

    // A line that scored `points`, gained `extra` figures and whose landings
    // were worth `sum`, after a landing at `level` that left `after`.
    TCandidate Valued(const TField &after, const TLanding &landing, const TPlace &p, int level, int root, int parent,
                      int points, int extra, double sum) const
    {
        const int gained = extra + (limited ? BonusFigures(settings.Skill, landing.Rows) : 0);
        const double fade = solver.Fade(FiguresLeft(level, gained));
        const double lineSum = sum + solver.LandingValue(settings, landing.Rows, landing.Points, landing.Cleared, fade);
        std::uint64_t hash = 0;
        const double boardValue = solver.ValueAndHash(after, hash);
        return TCandidate{root,
                          parent,
                          p.X,
                          p.Y,
                          p.Quarter,
                          static_cast<int>(CounterPlus(points, landing.Points)),
                          gained,
                          lineSum,
                          lineSum + fade * boardValue,
                          hash,
                          false};
    }

    // A landing of the look-ahead on `board`, by the engine's landing rule;
    // the board it leaves is in b.Scratch.
    TCandidate Candidate(const TField &board, const TTurnedFigure &shapes, const TPlace &p, int level, int root,
                         int parent, int points, int extra, double sum)
    {
        const TLanding landing =
            LandOn(transformer, board, shapes, p.X, p.Y, p.Quarter, settings.LevelChange, b.Scratch);
        return Valued(b.Scratch, landing, p, level, root, parent, points, extra, sum);
    }

    // Where a figure enters on a line's board; no places when it does not fit
    // there, which ends the game.
    std::span<const TPlace> SearchOn(TPlaceSearch &search, const TField &line, const TTurnedFigure &shapes,
                                     int points) const
    {
        search.Run(line, shapes, EntryColumn(settings), EntryRow(shapes.Figure(0)),
                   SpeedAfter(settings, counters, points), TPlaceSearch::TFind::PlacesOnly);
        return search.Places();
    }

    void Take(TTurnedFigure &shapes, int kind) const
    {
        shapes = TTurnedFigure(figureShapes, kind, 0, settings.RotateLeft);
    }

    // What line `n` is worth when one of the first `count` candidates shown
    // comes next: the mean over them of the best each can do, a kind shown
    // twice weighed once and counted twice.
    double MeanOverShown(std::size_t n, std::span<const int> shown, int count)
    {
        std::array<double, DrawnKinds + 1> bestOfKind{};
        std::array<bool, DrawnKinds + 1> done{};
        double total = 0;
        for (int i = 0; i < count; ++i) {
            const int kind = shown[static_cast<std::size_t>(i)];
            if (kind < 0 || kind >= DrawnKinds)
                continue;
            const auto k = static_cast<std::size_t>(kind);
            if (!done[k]) {
                done[k] = true;
                bestOfKind[k] = BestWithNext(n, kind);
            }
            total += bestOfKind[k];
        }
        return total / count;
    }

    // The best line `n` can do when `kind` comes next: its best landing, or
    // from depth 3 on its best follow-ups weighed by what comes after them.
    // Leaves the landings' places and values in b.ComingPlaces and
    // b.ComingValues.
    double BestWithNext(std::size_t n, int kind)
    {
        const TNode &node = b.Nodes[n];
        Take(coming, kind);
        const auto places = SearchOn(b.Search, b.Lines[n], coming, node.Points);
        b.ComingPlaces.assign(places.begin(), places.end());
        b.ComingValues.clear();
        double best = node.Value - GameEndPenalty;
        for (const TPlace &p : b.ComingPlaces) {
            const TCandidate c = Candidate(b.Lines[n], coming, p, 1, node.Root, 0, node.Points, 0, node.Sum);
            b.ComingValues.push_back(c.Value);
            best = std::max(best, c.Value);
        }
        if (solver.lookahead.Depth >= 3 && !b.ComingPlaces.empty())
            best = BestFollowUp(n);
        return best;
    }

    // The best few follow-ups, each weighed by what any kind can do after it.
    double BestFollowUp(std::size_t n)
    {
        const TNode &node = b.Nodes[n];
        double best = -std::numeric_limits<double>::infinity();
        for (int pick = 0; pick < followUps; ++pick) {
            const auto top = std::max_element(b.ComingValues.begin(), b.ComingValues.end());
            if (*top == -std::numeric_limits<double>::infinity())
                break;
            const TPlace &p = b.ComingPlaces[static_cast<std::size_t>(top - b.ComingValues.begin())];
            *top = -std::numeric_limits<double>::infinity();
            const TCandidate c = Candidate(b.Lines[n], coming, p, 1, node.Root, 0, node.Points, 0, node.Sum);
            best = std::max(best, MeanOverDrawnKinds(c, node.Root));
        }
        return best;
    }

    // What follow-up `c`, its board in b.Scratch, is worth when any of the
    // seven kinds comes after it: the mean over them of their best place.
    double MeanOverDrawnKinds(const TCandidate &c, int root)
    {
        b.Deeper = b.Scratch;
        double mean = 0;
        for (int after = 0; after < DrawnKinds; ++after) {
            Take(following, after);
            double bestAfter = c.Value - GameEndPenalty;
            for (const TPlace &q : SearchOn(b.DeeperSearch, b.Deeper, following, c.Points))
                bestAfter =
                    std::max(bestAfter, Candidate(b.Deeper, following, q, 2, root, 0, c.Points, 0, c.Sum).Value);
            mean += bestAfter / DrawnKinds;
        }
        return mean;
    }

    const TSolver &solver;
    const TGameSettings &settings;
    const TCounters &counters;
    const TTransformer &transformer;
    const TFigureShapes &figureShapes;
    TBuffers &b;
    std::vector<TPlan> &plans;
    const int beam;
    const bool limited;
    // The current figure, and the figures of the look-ahead's levels.
    const TTurnedFigure current;
    TTurnedFigure coming;
    TTurnedFigure following;
    // How many places of each shown candidate the expectation follows.
    int followUps = 1;
};

std::optional<TPlan> TSolver::Hint(const TGameView &game)
{
    std::optional<double> unused;
    return Search(game, Places(game), std::nullopt, std::nullopt, unused);
}

std::optional<TSolver::TWeighedPlace> TSolver::HintAndPlace(const TGameView &game, std::span<const TCell> cells)
{
    std::vector<TPlan> plans = Places(game);
    if (plans.empty())
        return std::nullopt;
    // The place search lists each set of covered cells once.
    const auto key = [](std::span<const TCell> of) {
        std::vector<std::pair<int, int>> sorted;
        for (const TCell &cell : of)
            sorted.emplace_back(cell.Col, cell.Row);
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    };
    const auto found =
        std::find_if(plans.begin(), plans.end(), [&](const TPlan &plan) { return key(plan.Cells) == key(cells); });
    const std::optional<std::size_t> root =
        found == plans.end() ? std::nullopt : std::optional<std::size_t>(found - plans.begin());
    std::vector<TPlan> again = plans;
    std::optional<double> value;
    TPlan hint = *Search(game, std::move(plans), std::nullopt, root, value);
    if (root && !value) {
        // The beam dropped the place's lines on the way: the same look-ahead
        // again with its lines alone. The boards its places left are still
        // in the buffers, so the places are not played again.
        std::optional<double> unused;
        value = Search(game, std::move(again), root, std::nullopt, unused)->Value;
    }
    return TWeighedPlace{std::move(hint), value};
}

std::optional<double> TSolver::PlaceValue(const TGameView &game, std::span<const TCell> cells)
{
    const std::optional<TWeighedPlace> weighed = HintAndPlace(game, cells);
    return weighed ? weighed->Value : std::nullopt;
}

std::optional<TPlan> TSolver::Search(const TGameView &game, std::vector<TPlan> plans, std::optional<std::size_t> only,
                                     std::optional<std::size_t> weigh, std::optional<double> &weighed)
{
    if (plans.empty())
        return std::nullopt;
    THintSearch search(*this, game, plans);
    search.StartLines(only);
    const std::span<const int> known = game.KnownSequence();
    const std::span<const int> shown = game.ShownCandidates();
    if (!known.empty())
        search.FollowKnownSequence(known);
    else if (!shown.empty() && lookahead.Depth > 1)
        search.WeighShownCandidates(shown);
    if (weigh)
        weighed = search.LineValue(*weigh);
    return search.Chosen();
}
