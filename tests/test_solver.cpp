// The hint search against the engine itself: every way it proposes, played turn
// by turn through the engine, must land the figure exactly where it promised;
// every landing that random play finds must be among its places; on small
// boards with one obviously best place it must pick that place; and asking for
// a hint must leave the game untouched.

#include "EngineFixtures.h"
#include "GameParts.h"
#include "USolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace fixtures;

TMove AsMove(TTurnKind kind)
{
    switch (kind) {
    case TTurnKind::Fall: return TMove::Fall;
    case TTurnKind::Right: return TMove::Right;
    case TTurnKind::Left: return TMove::Left;
    case TTurnKind::Turn: return TMove::Turn;
    case TTurnKind::Drop: return TMove::Drop;
    }
    return TMove::Drop;
}

std::unique_ptr<TCore> CopyOf(const TCore &core)
{
    auto copy = LoadEngineBytes(EngineBytes(core));
    return copy;
}

// The board as the engine leaves it when the figure lands on `cells`.
TRows BoardAfterLanding(const TCore &core, const std::vector<TCell> &cells)
{
    TField board = core.Board();
    for (const TCell &cell : cells)
        board.Put(cell.Col, cell.Row, 1);
    board.RemoveFullRows();
    return BoardRows(board);
}

// Whether the screen offers the turn now: a step the reach grid holds, a turn
// when the figure can turn, a drop always.
bool Offered(const TCore &core, const TTurn &turn)
{
    switch (turn.Kind) {
    case TTurnKind::Fall: return turn.Step >= 2 && turn.Step <= MaxStep(core.DownReach());
    case TTurnKind::Right: return turn.Step >= 2 && turn.Step <= MaxStep(core.RightReach());
    case TTurnKind::Left: return turn.Step >= 2 && turn.Step <= MaxStep(core.LeftReach());
    case TTurnKind::Turn: return core.CanRotate();
    case TTurnKind::Drop: return true;
    }
    return false;
}

std::string Describe(const TPlan &plan)
{
    std::string text = "place (" + std::to_string(plan.X) + ", " + std::to_string(plan.Y) + ") quarter " +
                       std::to_string(plan.Quarter) + ", way:";
    for (const TTurn &turn : plan.Way)
        text += std::string(" ") + MoveName(AsMove(turn.Kind)) + " " + std::to_string(turn.Step);
    return text;
}

// Plays every proposed way on a copy of the game and checks where it ends.
void ExpectEveryWayLandsAsPromised(const TCore &core)
{
    TSolver solver;
    const std::vector<TPlan> plans = solver.Places(core);
    ASSERT_FALSE(plans.empty());
    std::set<std::vector<std::pair<int, int>>> seen;
    for (const TPlan &plan : plans) {
        SCOPED_TRACE(Describe(plan));
        ASSERT_FALSE(plan.Way.empty());
        ASSERT_EQ(plan.Cells.size(), 4u);
        EXPECT_TRUE(plan.Played) << "the solver's own play of the way did not land on the plan's cells";
        std::vector<std::pair<int, int>> key;
        for (const TCell &cell : plan.Cells)
            key.emplace_back(cell.Col, cell.Row);
        std::sort(key.begin(), key.end());
        EXPECT_TRUE(seen.insert(key).second) << "the same resting place listed twice";

        auto game = CopyOf(core);
        const int used = game->Counters().FiguresUsed;
        for (std::size_t k = 0; k < plan.Way.size(); ++k) {
            ASSERT_EQ(game->Counters().FiguresUsed, used) << "landed early, before turn " << k;
            ASSERT_TRUE(Offered(*game, plan.Way[k])) << "turn " << k << " is not offered";
            PlayMove(*game, AsMove(plan.Way[k].Kind), plan.Way[k].Step);
        }
        EXPECT_EQ(game->Counters().FiguresUsed, used + 1) << "the figure did not land";
        EXPECT_EQ(BoardRows(game->Board()), BoardAfterLanding(core, plan.Cells));
    }
}

struct TBoardSize {
    int Width;
    int Height;
    int Speed;
};

// Random debris in the lowest rows, with the figure placed where it fits.
void ScatterDebris(TCore &core, std::mt19937 &rng, int rows)
{
    const int width = core.Settings().Width;
    const int height = core.Settings().Height;
    TRows board = FramedRows(width, height);
    std::bernoulli_distribution cell(0.55);
    for (int r = height - 1 - rows; r <= height - 2; ++r) {
        for (int c = 1; c <= width - 2; ++c)
            board[r][c] = cell(rng) ? '#' : '.';
        board[r][1 + rng() % static_cast<unsigned>(width - 2)] = '.';
    }
    SetBoard(core, board);
}

// A figure of a random kind at its entry; false when it does not fit there
// (the board is too full for the game to go on).
bool EnterRandomFigure(TCore &core, std::mt19937 &rng)
{
    const int kind = static_cast<int>(rng() % 7);
    PlaceFigure(core, KindShape(kind), EntryColumn(core.Settings()), EntryFigureY(kind));
    if (!core.Transformer().FitsHere(core.Board(), core.Figure(), core.Falling()))
        return false;
    TGameParts::Settle(core);
    return true;
}

TEST(SolverWays, EveryKindTurnAndBoardSizeLandsWherePromised)
{
    const TBoardSize sizes[] = {{8, 8, 0}, {8, 22, 4}, {12, 8, 2}, {12, 22, 8}, {10, 14, 1}};
    for (const TBoardSize &size : sizes)
        for (int kind = 0; kind < 7; ++kind)
            for (int quarter = 0; quarter < 4; ++quarter)
                for (bool left : {false, true}) {
                    SCOPED_TRACE("board " + std::to_string(size.Width) + "x" + std::to_string(size.Height) +
                                 " speed " + std::to_string(size.Speed) + " kind " + std::to_string(kind) +
                                 " quarter " + std::to_string(quarter) + (left ? " left" : " right"));
                    auto core = SmallGame(size.Width, size.Height, size.Speed);
                    SetOption(TGameParts::Settings(*core), TOptionId::RotateLeft, left);
                    TRows shape = KindShape(kind);
                    for (int q = 0; q < quarter; ++q)
                        shape = TurnRows(shape, left);
                    // Two rows lower than the entry, so every turn of every kind fits.
                    PlaceFigure(*core, shape, EntryColumn(core->Settings()), 2);
                    ASSERT_TRUE(core->Transformer().FitsHere(core->Board(), core->Figure(), core->Falling()));
                    ExpectEveryWayLandsAsPromised(*core);
                }
}

TEST(SolverWays, RandomPositionsOnDebrisLandWherePromised)
{
    std::mt19937 rng(20261216);
    const TBoardSize sizes[] = {{8, 8, 3}, {12, 22, 2}, {9, 16, 5}};
    for (int round = 0; round < 60; ++round) {
        const TBoardSize &size = sizes[round % 3];
        auto core = SmallGame(size.Width, size.Height, size.Speed);
        SetOption(TGameParts::Settings(*core), TOptionId::RotateLeft, round % 2 == 0);
        ScatterDebris(*core, rng, std::min(size.Height - 4, 2 + round % 6));
        TRows shape = KindShape(static_cast<int>(rng() % 7));
        for (int q = static_cast<int>(rng() % 4); q > 0; --q)
            shape = TurnRows(shape, core->Settings().RotateLeft);
        bool placed = false;
        for (int tries = 0; tries < 50 && !placed; ++tries) {
            PlaceFigure(*core, shape, static_cast<int>(rng() % static_cast<unsigned>(size.Width - 3)) - 1,
                        static_cast<int>(rng() % 4));
            placed = core->Transformer().FitsHere(core->Board(), core->Figure(), core->Falling());
        }
        if (!placed)
            continue;
        SCOPED_TRACE("round " + std::to_string(round));
        TGameParts::Settle(*core);
        ExpectEveryWayLandsAsPromised(*core);
    }
}

// Regression: a landing that removes rows and leaves blocks only in the
// lowest row counts as clearing the board (that row is not looked at), and
// the solver took such a board as empty when it played the way, so it held
// the place for one the way does not reach and never outlined it, even where
// it scored the most. With level change the debris that comes is left out,
// but the blocks the landing left stay.
TEST(SolverWays, ALandingThatClearsTheBoardButItsLowestRowIsPlayed)
{
    const TRows board = {"########", "#......#", "#......#", "#......#", "#......#", "#......#",
                         "#......#", "#......#", "#....###", "####.###", "########"};
    for (const bool levelChange : {false, true}) {
        SCOPED_TRACE(levelChange ? "with level change" : "without level change");
        auto core = SmallGame(8, 11, 4);
        SetOption(TGameParts::Settings(*core), TOptionId::LevelChange, levelChange);
        SetBoard(*core, board);
        PlaceFigure(*core, KindShape(0), EntryColumn(core->Settings()), 0);
        ASSERT_TRUE(core->Transformer().FitsHere(core->Board(), core->Figure(), core->Falling()));
        TSolver solver;
        bool clears = false;
        for (const TPlan &plan : solver.Places(*core)) {
            SCOPED_TRACE(Describe(plan));
            EXPECT_TRUE(plan.Played);
            auto game = CopyOf(*core);
            for (const TTurn &turn : plan.Way)
                PlayMove(*game, AsMove(turn.Kind), turn.Step);
            clears = clears || game->Counters().Rows == 1;
        }
        EXPECT_TRUE(clears) << "no place removes the row";
    }
}

// Whatever landing random play reaches, the search must list it too.
TEST(SolverWays, RandomPlayFindsNoPlaceTheSearchMissed)
{
    std::mt19937 rng(77);
    for (int round = 0; round < 40; ++round) {
        auto core = SmallGame(round % 2 == 0 ? 12 : 9, round % 3 == 0 ? 10 : 22, round % 4);
        ScatterDebris(*core, rng, 3);
        TGameParts::Settle(*core);
        if (!core->Transformer().FitsHere(core->Board(), core->Figure(), core->Falling()))
            continue;
        TSolver solver;
        std::set<TRows> promised;
        for (const TPlan &plan : solver.Places(*core))
            promised.insert(BoardAfterLanding(*core, plan.Cells));
        for (int game = 0; game < 40; ++game) {
            auto copy = CopyOf(*core);
            const int used = copy->Counters().FiguresUsed;
            while (copy->Counters().FiguresUsed == used) {
                const TMoveChoice choice = ChooseMove(*copy, rng);
                PlayMove(*copy, choice.Move, choice.N);
            }
            EXPECT_TRUE(promised.count(BoardRows(copy->Board())) == 1)
                << "round " << round << ": a landing the search does not list";
        }
    }
}

// --- the best place on boards where it is obvious ---

struct TCrafted {
    const char *Name;
    TRows Board;
    int Kind;
    int Quarter;
    std::vector<std::pair<int, int>> Target; // the cells the hint must cover
    int FiguresLeft;                         // after this one
};

TEST(SolverChoice, PicksTheObviouslyBestPlace)
{
    const TCrafted cases[] = {
        {"the only place that completes a row: a one-wide gap for the upright bar",
         {"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
          "#......#", "#####.##", "#####.##", "#####.##", "#####.##", "########"},
         0, 1, {{5, 9}, {5, 10}, {5, 11}, {5, 12}}, 0},
        {"the square fills a two-wide gap and removes two rows",
         {"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
          "#......#", "#......#", "#......#", "#......#", "#..#####", "#..#####", "########"},
         4, 0, {{1, 12}, {2, 12}, {1, 13}, {2, 13}}, 0},
        {"the step fits the only notch without leaving a hole",
         {"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
          "#......#", "#......#", "#......#", "#......#", "##..#.##", "#####.##", "########"},
         5, 0, {{2, 12}, {3, 12}, {3, 11}, {4, 11}}, 30},
        // Regression: at the game's end every place was worth nothing and
        // the hint outlined whichever the search found first.
        {"at the last figure, where no place scores, the step still fills the notch",
         {"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
          "#......#", "#......#", "#......#", "#......#", "##..#.##", "#####.##", "########"},
         5, 0, {{2, 12}, {3, 12}, {3, 11}, {4, 11}}, 0},
    };
    for (const TCrafted &test : cases) {
        SCOPED_TRACE(test.Name);
        const int width = static_cast<int>(test.Board[0].size());
        const int height = static_cast<int>(test.Board.size());
        auto core = SmallGame(width, height, width - 4);
        SetBoard(*core, test.Board);
        TRows shape = KindShape(test.Kind);
        for (int q = 0; q < test.Quarter; ++q)
            shape = TurnRows(shape, false);
        PlaceFigure(*core, shape, EntryColumn(core->Settings()), 1);
        ASSERT_TRUE(core->Transformer().FitsHere(core->Board(), core->Figure(), core->Falling()));
        // Where points decide, the last figure of the game: with figures to
        // come, putting off the obvious place can be just as good, and the
        // lookahead may do so. Where the board decides, more figures to come
        // than the look-ahead reaches (after the last figure only points
        // count, and every place scores none; with the end in reach, lines
        // that score the same by then are as good as each other).
        // The figures to come are squares, which the notch does not take.
        TGameParts::Counters(*core).FiguresUsed = core->Settings().FigureLimit - test.FiguresLeft;
        TGameParts::Settle(*core);
        for (TLookahead lookahead : {TLookahead{1, 1}, ShippedLookahead}) {
            TSolver solver(ShippedWeights, lookahead);
            const auto hint = solver.Hint(*core);
            ASSERT_TRUE(hint.has_value());
            std::vector<std::pair<int, int>> cells;
            for (const TCell &cell : hint->Cells)
                cells.emplace_back(cell.Col, cell.Row);
            std::sort(cells.begin(), cells.end());
            auto target = test.Target;
            std::sort(target.begin(), target.end());
            EXPECT_EQ(cells, target) << "depth " << lookahead.Depth << ": " << Describe(*hint);
        }
    }
}

// --- the evaluation and the look-ahead ---

// The board turned left to right: every feature the evaluation counts (holes,
// heights, bumps, wells, transitions) reads the same on it.
TField Mirrored(const TField &board)
{
    TField mirrored = board;
    for (int c = 0; c < board.ColCount(); ++c)
        for (int r = 0; r < board.RowCount(); ++r)
            mirrored.Put(board.ColCount() - 1 - c, r, board.Get(c, r));
    return mirrored;
}

// Regression: the last column was left out of the evaluation, so a hole, a
// tower or a well there cost nothing.
TEST(SolverEvaluation, BoardAndItsMirrorAreWorthTheSame)
{
    const TRows boards[] = {
        // A hole under a block in the first column, a tower beside an empty one.
        {"########", "#......#", "#......#", "##.....#", "#......#", "##.....#", "##....##", "########"},
        // A well one column wide at the side, steps and a covered hole.
        {"########", "#......#", "#.#....#", "#.##...#", "#.###..#", "#.##.#.#", "#.######", "########"},
        {"##########", "#........#", "#........#", "#........#", "###......#", "#.#....###", "###.#.##.#",
         "##########"},
    };
    const TSolver solver;
    for (const TRows &rows : boards) {
        SCOPED_TRACE(rows[3] + " / " + rows[5]);
        const TField board = FieldFromRows(rows);
        EXPECT_DOUBLE_EQ(solver.BoardValue(Mirrored(board)), solver.BoardValue(board));
    }
}

// Regression: in an unlimited game the hint let the well beside its stack go
// eleven rows deep while it waited for the bar, which clears four of them,
// and lost the game to the stack; the deepest well's rows counted nothing.
// Now each row of it beyond the bar's four costs, more the deeper it goes;
// the well a bar fills costs nothing, so a four-row removal in waiting stays
// worth building.
TEST(SolverEvaluation, AWellDeeperThanABarCostsItsRowsBeyondFour)
{
    constexpr TWeights DeepWellOnly{.Holes = 0, .RowTransitions = 0, .ColumnTransitions = 0, .Bumpiness = 0,
                                    .Wells = 0, .DeepestWell = -1, .ReadyRows = 0, .HeightRisk = 0,
                                    .SafeHeight = 0, .Burn = 0, .FadeFigures = 1, .BonusFigure = 0,
                                    .DebrisRow = 0};
    struct TCase {
        int Depth; // rows of the well in the last column, the other columns filled beside it
        double Value;
    };
    constexpr TCase cases[] = {{0, 0}, {3, 0}, {4, 0}, {5, -1}, {7, -9}, {9, -25}};
    const TSolver solver(DeepWellOnly, ShippedLookahead);
    for (const TCase &c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.Depth));
        TRows rows = FramedRows(8, 12);
        for (int r = 0; r < c.Depth; ++r)
            rows[static_cast<std::size_t>(10 - r)] = "######.#";
        EXPECT_DOUBLE_EQ(solver.BoardValue(FieldFromRows(rows)), c.Value);
    }
}

// Points alone: a plan is worth the points its landing scores.
constexpr TWeights PointsOnly{.Holes = 0, .RowTransitions = 0, .ColumnTransitions = 0, .Bumpiness = 0,
                              .Wells = 0, .ReadyRows = 0, .HeightRisk = 0, .SafeHeight = 0, .Burn = 0,
                              .FadeFigures = 1, .BonusFigure = 0, .DebrisRow = 0};

// Regression: a landing that cleared the board was counted with the clear
// bonus even where level change is off, and the engine gives none.
TEST(SolverEvaluation, ClearBonusCountsOnlyWithLevelChange)
{
    for (bool levelChange : {false, true}) {
        SCOPED_TRACE(levelChange ? "level change on" : "level change off");
        auto core = SmallGame(8, 10, 4);
        SetOption(TGameParts::Settings(*core), TOptionId::LevelChange, levelChange);
        // One row, full but for four cells that the straight figure fills lying.
        SetBoard(*core, {"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
                         "#......#", "###....#", "########"});
        PlaceFigure(*core, KindShape(0), 2, 0);
        TSolver solver(PointsOnly, {1, 1});
        const std::vector<TPlan> plans = solver.Places(*core);
        const auto best = std::max_element(plans.begin(), plans.end(),
                                           [](const TPlan &a, const TPlan &b) { return a.Value < b.Value; });
        ASSERT_NE(best, plans.end());
        EXPECT_EQ(best->Value, static_cast<double>(RowPoints(1) + (levelChange ? ClearBonusPoints : 0)))
            << Describe(*best);
        // The engine's own landing scores the same.
        auto game = CopyOf(*core);
        for (const TTurn &turn : best->Way)
            PlayMove(*game, AsMove(turn.Kind), turn.Step);
        EXPECT_EQ(static_cast<double>(game->Counters().Score), best->Value);
    }
}

// A landing that clears the board with level change on brings random debris,
// which the player sees only after it: the place is worth the cleared board
// it leaves, the same whatever debris the copy of the game drew.
// Regression: the solver took the board of its copy of the game, debris and all.
TEST(SolverEvaluation, AClearedBoardIsWorthNothingOfTheUnseenDebris)
{
    for (int level : {0, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto core = SmallGame(8, 10, 4);
        SetOption(TGameParts::Settings(*core), TOptionId::LevelChange, true);
        SetOption(TGameParts::Settings(*core), TOptionId::Level, level);
        SetBoard(*core, {"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
                         "#......#", "###....#", "########"});
        PlaceFigure(*core, KindShape(0), 2, 0);
        TSolver solver;
        const std::vector<TPlan> plans = solver.Places(*core);
        const auto clearing = std::find_if(plans.begin(), plans.end(), [](const TPlan &plan) {
            return std::all_of(plan.Cells.begin(), plan.Cells.end(), [](const TCell &cell) { return cell.Row == 8; });
        });
        ASSERT_NE(clearing, plans.end());
        TField cleared(8, 10);
        cleared.AddFrame();
        const double fade = solver.Fade(-1);
        EXPECT_EQ(clearing->Value, solver.LandingValue(core->Settings(), 1, RowPoints(1) + ClearBonusPoints, true, fade) +
                                       fade * solver.BoardValue(cleared))
            << Describe(*clearing);
    }
}

// The look-ahead of two figures, checked line by line against the engine: each
// place of the current figure is played by the engine, which scores it, sets
// the speed and brings in the next figure; the best line is then the best
// place of that figure on the engine's board plus the points of the first
// landing. The score is just under a speed change, so any removed row slows
// the next figure, and the known sequence is random.
// Regressions: the speed after a landing was computed without the score; the
// known sequence was read one figure too far.
TEST(SolverLookahead, TwoFiguresPlanAsTheEnginePlaysThem)
{
    std::mt19937 rng(1216);
    const TBoardSize sizes[] = {{8, 10, 1}, {10, 12, 2}, {12, 9, 3}, {9, 14, 1}};
    int checked = 0;
    for (int round = 0; round < 120; ++round) {
        const TBoardSize &size = sizes[round % 4];
        auto core = SmallGame(size.Width, size.Height, size.Speed);
        // Rows full but for one or two cells, so that landings often remove
        // rows, and few rows above them, so that the speed limits the way.
        TRows board = FramedRows(size.Width, size.Height);
        for (int r = 5 + round % 3; r <= size.Height - 2; ++r) {
            board[r] = "#" + std::string(static_cast<std::size_t>(size.Width - 2), '#') + "#";
            for (int hole = 0; hole <= round % 2; ++hole)
                board[r][1 + rng() % static_cast<unsigned>(size.Width - 2)] = '.';
        }
        SetBoard(*core, board);
        TGameParts::Counters(*core).Score = 10000 - 100;
        for (int &kind : LimitedSupply(*core).Sequence)
            kind = static_cast<int>(rng() % 7);
        // Now and then the second-to-last figure, whose next one is the last.
        if (round % 5 == 0)
            TGameParts::Counters(*core).FiguresUsed = core->Settings().FigureLimit - 1;
        if (!EnterRandomFigure(*core, rng))
            continue;
        SCOPED_TRACE("round " + std::to_string(round));

        TSolver first(ShippedWeights, {1, 1});
        double best = -1e300;
        for (const TPlan &plan : first.Places(*core)) {
            auto game = CopyOf(*core);
            for (const TTurn &turn : plan.Way)
                PlayMove(*game, AsMove(turn.Kind), turn.Step);
            if (game->IsGameOver())
                continue;
            const int points = game->Counters().Score - core->Counters().Score;
            const int rows = game->Counters().Rows - core->Counters().Rows;
            const double fade = first.Fade(core->Settings().FigureLimit - core->Counters().FiguresUsed);
            const double landing = first.LandingValue(core->Settings(), rows, points, false, fade);
            TSolver next(ShippedWeights, {1, 1});
            for (const TPlan &then : next.Places(*game))
                best = std::max(best, landing + then.Value);
        }
        if (best == -1e300)
            continue;
        // A beam wide enough to keep every place of the current figure.
        TSolver solver(ShippedWeights, {2, 1000});
        const auto hint = solver.Hint(*core);
        ASSERT_TRUE(hint.has_value());
        EXPECT_NEAR(hint->Value, best, 1e-9 * std::max(1.0, std::abs(best))) << Describe(*hint);
        ++checked;
    }
    EXPECT_GT(checked, 60) << "too few positions where the next figure can enter";
}

// A tower under the entry: the square can rest on it, highest of all, but
// then the next square cannot enter. Weights that like a tall stack make
// that place the best of the first figure alone; the look-ahead must see the
// end and choose a place that lets the game go on, in a limited game (also
// at its second-to-last figure) and in an endless one.
// Regression: a line whose next figure cannot enter was not penalised.
TEST(SolverLookahead, AvoidsAPlaceAfterWhichTheNextFigureCannotEnter)
{
    constexpr TWeights HighLanding{.Holes = 0, .RowTransitions = 0, .ColumnTransitions = 0, .Bumpiness = 0,
                                   .Wells = 0, .ReadyRows = 0, .HeightRisk = 1, .SafeHeight = 0, .Burn = 0,
                                   .FadeFigures = 1, .BonusFigure = 0, .DebrisRow = 0};
    const TRows tower{"##########", "#........#", "#........#", "#..####..#", "#..####..#", "#..####..#",
                      "#..####..#", "#..####..#", "#..####..#", "#..####..#", "#..####..#", "##########"};
    struct TGame {
        const char *Name;
        bool Limited;
        bool SecondToLast;
    };
    for (const TGame &kind : {TGame{"limited", true, false}, TGame{"limited, second-to-last figure", true, true},
                              TGame{"endless", false, false}}) {
        SCOPED_TRACE(kind.Name);
        void (*const endless)(TOption &) = [](TOption &options) { options.SetLimited(false); };
        auto core = SmallGame(10, 12, 3, kind.Limited ? nullptr : endless);
        SetBoard(*core, tower);
        if (kind.Limited) {
            if (kind.SecondToLast)
                TGameParts::Counters(*core).FiguresUsed = core->Settings().FigureLimit - 1;
        } else {
            std::fill(UnlimitedSupply(*core).Candidates.begin(), UnlimitedSupply(*core).Candidates.end(), 4);
        }
        PlaceFigure(*core, KindShape(4), EntryColumn(core->Settings()), EntryFigureY(4));
        ASSERT_TRUE(core->Transformer().FitsHere(core->Board(), core->Figure(), core->Falling()));

        // The first figure alone rests on the tower and ends the game.
        TSolver greedy(HighLanding, {1, 1});
        const auto alone = greedy.Hint(*core);
        ASSERT_TRUE(alone.has_value());
        auto ended = CopyOf(*core);
        for (const TTurn &turn : alone->Way)
            PlayMove(*ended, AsMove(turn.Kind), turn.Step);
        ASSERT_TRUE(ended->IsGameOver()) << "the position does not test what it should: " << Describe(*alone);

        TSolver solver(HighLanding, ShippedLookahead);
        const auto hint = solver.Hint(*core);
        ASSERT_TRUE(hint.has_value());
        auto game = CopyOf(*core);
        for (const TTurn &turn : hint->Way)
            PlayMove(*game, AsMove(turn.Kind), turn.Step);
        EXPECT_FALSE(game->IsGameOver()) << Describe(*hint);
    }
}

// --- playing for the score ---

// The figure of `kind` at its entry, on `board`.
void EnterFigure(TCore &core, const TRows &board, int kind)
{
    SetBoard(core, board);
    PlaceFigure(core, KindShape(kind), EntryColumn(core.Settings()), EntryFigureY(kind));
}

// Plays a plan's way on the game.
void PlayPlan(TCore &core, const TPlan &plan)
{
    for (const TTurn &turn : plan.Way)
        PlayMove(core, AsMove(turn.Kind), turn.Step);
}

// The most points the rest of a limited game can score, found by playing every
// place of every figure left through the engine (a few figures at most).
int MostPoints(const TCore &core)
{
    if (core.IsGameOver())
        return 0;
    TSolver places(ShippedWeights, {1, 1});
    int most = 0;
    for (const TPlan &plan : places.Places(core)) {
        auto game = CopyOf(core);
        PlayPlan(*game, plan);
        most = std::max(most, game->Counters().Score - core.Counters().Score + MostPoints(*game));
    }
    return most;
}

// Ready rows at the bottom of a 6 by 10 board, full but for the last (or the
// first) column, which is open above them.
const TRows FourRowsReady{"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
                          "######.#", "######.#", "######.#", "######.#", "########"};
const TRows FourRowsReadyOnTheLeft{"########", "#......#", "#......#", "#......#", "#......#", "#......#",
                                   "#......#", "#.######", "#.######", "#.######", "#.######", "########"};
const TRows OneRowReady{"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
                        "#......#", "#......#", "#......#", "####.###", "########"};

// Near the end of a limited game the board left behind is worth less and
// less; on the last figure a place is worth its points alone, and with one
// figure after this one the hint plays both for their points together. Each
// position offers fewer points now (a single row that spoils the ready
// stack, or two rows that cover the well) against more with the next
// figure, or the other way round; the hint, followed on both figures, must
// score the most the two allow.
// Regressions: on the last figure the hint outlined a place worth nothing
// beside one worth a row, because the board's look still counted; a single
// row now was taken with a bar coming next.
TEST(SolverEndOfGame, TheLastFiguresScoreTheMostTheyCan)
{
    struct TEnd {
        const char *Name;
        TRows Board;
        int Kind;      // the current figure
        int NextKind;  // the figure after it, or -1 when this one is the last
    };
    const TEnd cases[] = {
        {"last figure, a bar: one row now, whatever it does to the well", OneRowReady, 0, -1},
        {"last figure, a three with a foot: a row through the well", FourRowsReady, 1, -1},
        {"last figure, a three with a foot the other way", FourRowsReadyOnTheLeft, 2, -1},
        {"a bar comes next: keep the well for four rows", FourRowsReady, 1, 0},
        {"a bar comes next, the other three with a foot", FourRowsReadyOnTheLeft, 2, 0},
        {"a square comes next: the rows the well gives now", FourRowsReady, 1, 4},
        {"a step comes next: the rows the well gives now", FourRowsReadyOnTheLeft, 2, 5},
    };
    for (const TEnd &test : cases) {
        SCOPED_TRACE(test.Name);
        auto core = SmallGame(8, 12, 4);
        auto &sequence = LimitedSupply(*core).Sequence;
        const int limit = core->Settings().FigureLimit;
        if (test.NextKind < 0) {
            TGameParts::Counters(*core).FiguresUsed = limit;
        } else {
            TGameParts::Counters(*core).FiguresUsed = limit - 1;
            sequence[static_cast<std::size_t>(limit - 1)] = test.NextKind;
        }
        EnterFigure(*core, test.Board, test.Kind);
        ASSERT_TRUE(core->Transformer().FitsHere(core->Board(), core->Figure(), core->Falling()));
        const int most = MostPoints(*core);
        ASSERT_GT(most, 0);

        TSolver solver;
        auto game = CopyOf(*core);
        while (!game->IsGameOver()) {
            const auto hint = solver.Hint(*game);
            ASSERT_TRUE(hint.has_value());
            PlayPlan(*game, *hint);
        }
        EXPECT_EQ(game->Counters().Score, most);
    }
}

// A cleared board with level change on costs the rows of debris the engine
// then brings: as many as the level it moves to, which the board's height caps.
// Regression: the solver counted the rows by a rule of its own, two rows
// short of the cap, so a board of ten rows or fewer was cleared as if no
// debris came after.
TEST(SolverEvaluation, AClearedBoardCostsTheDebrisTheEngineBrings)
{
    struct TClear {
        int Height; // with the walls
        int Level;  // before the clear
    };
    for (const TClear &c : {TClear{8, 0}, TClear{10, 0}, TClear{10, 2}, TClear{12, 1}, TClear{22, 13}}) {
        SCOPED_TRACE("height " + std::to_string(c.Height) + ", level " + std::to_string(c.Level));
        auto core = SmallGame(8, c.Height, 4);
        SetOption(TGameParts::Settings(*core), TOptionId::LevelChange, true);
        SetOption(TGameParts::Settings(*core), TOptionId::Level, c.Level);
        TRows board = FramedRows(8, c.Height);
        board[static_cast<std::size_t>(c.Height - 2)] = "###....#";
        SetBoard(*core, board);
        PlaceFigure(*core, KindShape(0), 2, 0);
        TSolver solver(ShippedSafeWeights, {1, 1});
        const std::vector<TPlan> plans = solver.Places(*core);
        const auto clearing = std::find_if(plans.begin(), plans.end(), [&c](const TPlan &plan) {
            return std::all_of(plan.Cells.begin(), plan.Cells.end(),
                               [&c](const TCell &cell) { return cell.Row == c.Height - 2; });
        });
        ASSERT_NE(clearing, plans.end());
        auto game = CopyOf(*core);
        PlayPlan(*game, *clearing);
        const int points = RowPoints(1) + ClearBonusPoints;
        ASSERT_EQ(game->Counters().Score, points);
        EXPECT_DOUBLE_EQ(solver.LandingValue(core->Settings(), 1, points, true, 1.0),
                         solver.LandingValue(core->Settings(), 1, points, false, 1.0) -
                             ShippedSafeWeights.DebrisRow * game->Settings().Level);
    }
}

// The beam follows a known sequence through the second bar figure to come,
// where the choice between a bar spent on fewer rows now and one kept back
// for four is settled. Seen at the game's end: the last figure is the second
// bar, nine figures on, beyond the look-ahead's least depth; a line that
// reaches it is worth its points alone, a shorter one also a share of the
// board it stops at. Four rows wait for the first bar on a board nine columns
// wide; the eight squares (this one and the seven between the bars) stacked
// beside the well make four more rows for the second bar, and nothing else
// scores (squares fill rows two cells at a time, and a row holds nine): the
// best line scores two four-row removals.
TEST(SolverLookahead, ALimitedGameIsFollowedThroughTheSecondBarToCome)
{
    TRows board(22, "#.........#");
    board.front() = board.back() = "###########";
    board[17] = board[18] = board[19] = board[20] = "#########.#";
    constexpr int Bar = 0;
    constexpr int Square = 4;
    auto core = SmallGame(11, 22, 7);
    auto &sequence = LimitedSupply(*core).Sequence;
    const int limit = core->Settings().FigureLimit;
    TGameParts::Counters(*core).FiguresUsed = limit - 9; // the square now, at index limit - 10
    sequence[static_cast<std::size_t>(limit - 9)] = Bar;
    for (int index = limit - 8; index < limit - 1; ++index)
        sequence[static_cast<std::size_t>(index)] = Square;
    sequence[static_cast<std::size_t>(limit - 1)] = Bar;
    EnterFigure(*core, board, Square);
    ASSERT_TRUE(core->Transformer().FitsHere(core->Board(), core->Figure(), core->Falling()));

    TSolver solver;
    const auto hint = solver.Hint(*core);
    ASSERT_TRUE(hint.has_value());
    EXPECT_NEAR(hint->Value, 2 * RowPoints(4), 1.0);
}

// What the hint outlines in an unlimited game may depend on the candidates
// shown, never on which of them the game has secretly chosen. Positions come
// from random debris; only those where the next figure matters count (the
// hint differs when a single candidate of one kind or another is shown), so
// that a hint that read the choice would show.
TEST(SolverUnlimited, TheHintIsTheSameWhicheverCandidateIsChosen)
{
    std::mt19937 rng(2112);
    void (*const endless)(TOption &) = [](TOption &options) {
        options.SetLimited(false);
        options.SetNextCount(3);
    };
    int telling = 0;
    for (int round = 0; round < 40 && telling < 6; ++round) {
        auto core = SmallGame(8, 12, 4, endless);
        ScatterDebris(*core, rng, 4);
        if (!EnterRandomFigure(*core, rng))
            continue;
        auto supply = UnlimitedSupply(*core);
        const std::array<int, 4> shown{static_cast<int>(rng() % 7), static_cast<int>(rng() % 7),
                                       static_cast<int>(rng() % 7), 7};
        SCOPED_TRACE("round " + std::to_string(round));

        // Each kind shown alone: does the next figure change the hint here?
        std::set<std::string> alone;
        SetOption(TGameParts::Settings(*core), TOptionId::NextCount, 1);
        for (int k = 0; k < 3; ++k) {
            supply.Candidates = {shown[static_cast<std::size_t>(k)], 7, 7, 7};
            supply.Chosen = 0;
            TSolver solver;
            alone.insert(Describe(*solver.Hint(*core)));
        }
        if (alone.size() < 2)
            continue;
        ++telling;

        SetOption(TGameParts::Settings(*core), TOptionId::NextCount, 3);
        supply.Candidates = shown;
        std::set<std::string> hints;
        for (int chosen = 0; chosen < 3; ++chosen) {
            supply.Chosen = chosen;
            TSolver solver;
            hints.insert(Describe(*solver.Hint(*core)));
        }
        EXPECT_EQ(hints.size(), 1u);
    }
    EXPECT_GE(telling, 6) << "too few positions where the next figure changes the hint";
}

// The hint is handed a view of the game, which holds what the screen shows
// and not the seed or the secret choice: two games that differ in those alone
// look the same to it, in every detail of the view's own trial game too, and
// get the same places and the same hint. Fixed seeds, both kinds of game, the
// draws of debris and bonus figures (level change, skill) included.
TEST(SolverSeesOnlyTheScreen, TheSameHintWhateverTheSecrets)
{
    struct TCase {
        bool Limited;
        int NextCount;
        bool LevelChange;
        int Skill;
        std::uint64_t Seed;
        std::uint64_t OtherSeed;
    };
    constexpr std::array<TCase, 6> cases{{
        {true, 1, false, 0, 31, 32},
        {true, 1, true, 3, 33, 9034},
        {false, 1, false, 0, 35, 36},
        {false, 2, true, 1, 37, 38},
        {false, 4, false, 2, 39, 40},
        {false, 4, true, 3, 41, 7042},
    }};
    for (const TCase &c : cases) {
        TOption options;
        SetBoardSize(options, 8, 12, 3);
        options.SetLimited(c.Limited);
        options.SetNextCount(c.NextCount);
        options.SetLevelChange(c.LevelChange);
        options.SetSkill(c.Skill);
        options.SetFigureLimit(40);
        auto game = TCore::Create(options.Settings(), TChance(c.Seed));
        TSolver solver;
        TSolver other;
        for (int figure = 0; figure < 16 && !game->IsGameOver(); ++figure) {
            SCOPED_TRACE("seed " + std::to_string(c.Seed) + " figure " + std::to_string(figure));
            auto secretsApart = game->Clone();
            secretsApart->SetChance(TChance(c.OtherSeed));
            if (!c.Limited) {
                auto supply = UnlimitedSupply(*secretsApart);
                supply.Chosen = (supply.Chosen + 1) % c.NextCount;
            }
            ASSERT_EQ(EngineBytes(*TGameView(*game).Trial()), EngineBytes(*TGameView(*secretsApart).Trial()));
            ASSERT_EQ(TGameView(*game).Trial()->Chance(), TGameView(*secretsApart).Trial()->Chance());

            std::vector<std::string> places;
            for (const TPlan &plan : solver.Places(*game))
                places.push_back(Describe(plan) + " worth " + std::to_string(plan.Value));
            std::vector<std::string> placesApart;
            for (const TPlan &plan : other.Places(*secretsApart))
                placesApart.push_back(Describe(plan) + " worth " + std::to_string(plan.Value));
            EXPECT_EQ(places, placesApart);

            const auto hint = solver.Hint(*game);
            const auto hintApart = other.Hint(*secretsApart);
            ASSERT_TRUE(hint && hintApart);
            ASSERT_EQ(Describe(*hint), Describe(*hintApart));
            ASSERT_EQ(hint->Value, hintApart->Value);
            for (const TTurn &turn : hint->Way)
                if (game->Play(turn).Landed)
                    break;
        }
    }
}

// --- the game is read, never changed ---

// Regression: the table tuned for known sequences, which stacks high and
// waits for the bar, played unlimited games and low boards too, and lost them
// to a run of bad figures or a stack with no room left. The shipped hint
// stacks so only in a limited game on a board tall enough; a lower board
// plays the safe table and an unlimited game its own.
TEST(SolverTables, EachKindOfGameIsWeighedWithItsOwnTable)
{
    enum TTable { Stacking, Safe, Unlimited };
    struct TKind {
        const char *Name;
        bool Limited;
        int Rows; // playable
        TTable Table;
    };
    const TKind kinds[] = {
        {"limited, tall enough", true, StackingRows, Stacking},
        {"limited, one row too low", true, StackingRows - 1, Safe},
        {"unlimited, tall", false, StackingRows + 4, Unlimited},
    };
    // A board that every table weighs apart: the unlimited table shares all
    // but the cost of a well deeper than a bar fills with the safe one.
    TRows deepWell = FramedRows(12, StackingRows + 6);
    for (int r = 0; r < 9; ++r)
        deepWell[static_cast<std::size_t>(StackingRows + 4 - r)] = "##########.#";
    const TField probe = FieldFromRows(deepWell);
    std::mt19937 rng(1217);
    for (const TKind &kind : kinds) {
        SCOPED_TRACE(kind.Name);
        int telling = 0;
        for (int round = 0; round < 30; ++round) {
            auto core = SmallGame(12, kind.Rows + 2, 4);
            SetOption(TGameParts::Settings(*core), TOptionId::Limited, kind.Limited);
            // A fixed seed: with a fresh one, now and then an unlimited game's
            // candidates made the tables agree in all thirty rounds.
            auto game = TCore::Create(core->Settings(), TChance(0x5EED0000u + static_cast<unsigned>(round)));
            TGameParts::Board(*game).AddFrame();
            ScatterDebris(*game, rng, 3 + round % 8);
            if (!EnterRandomFigure(*game, rng))
                continue;
            SCOPED_TRACE("round " + std::to_string(round));
            TSolver shipped;
            TSolver stacking(ShippedWeights, ShippedLookahead);
            TSolver safe(ShippedSafeWeights, ShippedLookahead);
            TSolver unlimited(ShippedUnlimitedWeights, ShippedLookahead);
            const std::string hint = Describe(*shipped.Hint(*game));
            const std::array<std::string, 3> byTable{Describe(*stacking.Hint(*game)), Describe(*safe.Hint(*game)),
                                                     Describe(*unlimited.Hint(*game))};
            EXPECT_EQ(hint, byTable[kind.Table]);
            telling += byTable[kind.Table == Stacking ? Safe : Stacking] != byTable[kind.Table] ? 1 : 0;
            // The board's value weighs with the table of the game last asked about.
            const std::array<const TSolver *, 3> tables{&stacking, &safe, &unlimited};
            EXPECT_EQ(shipped.BoardValue(probe), tables[kind.Table]->BoardValue(probe));
            for (int other = 0; other < 3; ++other)
                if (other != kind.Table) {
                    EXPECT_NE(shipped.BoardValue(probe), tables[static_cast<std::size_t>(other)]->BoardValue(probe));
                }
        }
        EXPECT_GT(telling, 0) << "no position where the tables differ: the check tells nothing";
    }
}

// The skill bonus brings its figures for every row removed, whatever the
// row count of the removal: far from the game's end every plan gets them
// alike, so the hint at Skill 3 plays as at Skill 0; so it does at the figure
// limit's cap, where no figure is added; only as the end comes near do the
// figures a row brings change the plan. Regression: the bonus was valued at
// every figure, which lured the hint into single rows at Skill 1 to 3, and
// still at the cap.
TEST(SolverSkill, BonusFiguresCountOnlyWhereTheyMoveTheGamesEnd)
{
    struct TCase {
        const char *What;
        int Limit;
        int FiguresLeft;
        bool AsAtSkill0;
    };
    const TCase cases[] = {
        {"far from the end", 1000, 900, true},
        {"at the cap, the end near", TOption::MaxFigureLimit, 3, true},
        {"below the cap, the end near", 1000, 3, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        std::mt19937 rng(3460);
        int differ = 0;
        for (int round = 0; round < 12; ++round) {
            TOption options;
            SetBoardSize(options, 12, 22, 8);
            options.SetLimited(true);
            options.SetSkill(3);
            options.SetFigureLimit(c.Limit);
            auto game = TCore::Create(options.Settings(), TChance(0x5EED0100u + static_cast<unsigned>(round)));
            TGameParts::Board(*game).AddFrame();
            ScatterDebris(*game, rng, 4 + round % 6);
            if (!EnterRandomFigure(*game, rng))
                continue;
            TGameParts::Counters(*game).FiguresUsed = c.Limit - c.FiguresLeft;
            auto plain = CopyOf(*game);
            SetOption(TGameParts::Settings(*plain), TOptionId::Skill, 0);
            SCOPED_TRACE("round " + std::to_string(round));
            TSolver solver;
            const std::string atSkill3 = Describe(*solver.Hint(*game));
            const std::string atSkill0 = Describe(*solver.Hint(*plain));
            if (c.AsAtSkill0) {
                EXPECT_EQ(atSkill3, atSkill0);
            }
            differ += atSkill3 != atSkill0 ? 1 : 0;
        }
        if (!c.AsAtSkill0) {
            EXPECT_GT(differ, 0) << "the bonus never changes the plan near the end";
        }
    }
}

TEST(SolverReadsOnly, SavedBytesAreTheSameBeforeAndAfterAHint)
{
    for (bool limited : {true, false})
        for (int nextCount : {1, 4}) {
            TOption options;
            SetBoardSize(options, 12, 22, 3);
            options.SetLevel(6);
            options.SetLimited(limited);
            options.SetNextCount(nextCount);
            options.SetFigureLimit(50);
            auto core = TCore::Create(options.Settings());
            TSolver solver;
            for (int turn = 0; turn < 30 && !core->IsGameOver(); ++turn) {
                const std::string before = EngineBytes(*core);
                const TRows reach = StepRows(core->DownReach());
                const auto hint = solver.Hint(*core);
                ASSERT_TRUE(hint.has_value());
                ASSERT_EQ(EngineBytes(*core), before) << (limited ? "limited" : "unlimited") << " turn " << turn;
                ASSERT_EQ(StepRows(core->DownReach()), reach);
                PlayMove(*core, AsMove(hint->Way.front().Kind), hint->Way.front().Step);
            }
        }
}

// Regression: a saved game may hold a score near 2^31, and the look-ahead added
// a landing's points to it in plain int. It now wraps as the engine does, so the
// hint at the top score is the hint at a score of 0 (both stay below the next
// 10000 once the points are added, so the speed in force is the same).
TEST(SolverCounters, ScoreAtTheTopPlansAsTheEngineWrapsIt)
{
    auto hintAt = [](int score) {
        auto core = SmallGame(8, 14, 0);
        SetBoard(*core, {"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
                         "#......#", "#......#", "#####.##", "#####.##", "#####.##", "#####.##", "########"});
        PlaceFigure(*core, KindShape(0), EntryColumn(core->Settings()), 1);
        TGameParts::Counters(*core).Score = score;
        TGameParts::Settle(*core);
        TSolver solver;
        return solver.Hint(*core);
    };
    const auto atZero = hintAt(0);
    const auto atTop = hintAt(2147483647);
    ASSERT_TRUE(atZero.has_value());
    ASSERT_TRUE(atTop.has_value());
    EXPECT_EQ(Describe(*atTop), Describe(*atZero));
}

TEST(SolverReadsOnly, NoHintOnceTheGameIsOver)
{
    auto core = SmallGame(8, 8, 0);
    TGameParts::GameOver(*core) = true;
    TSolver solver;
    EXPECT_FALSE(solver.Hint(*core).has_value());
    EXPECT_TRUE(solver.Places(*core).empty());
}

} // namespace
