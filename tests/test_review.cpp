// The review: each landing of a replay weighed against the hint from the
// position the player saw, graded by the points it gave away, the par line
// beside it, on worker threads that can be cancelled.

#include "EngineFixtures.h"
#include "GameParts.h"
#include "UPar.h"
#include "UReplay.h"
#include "UReview.h"
#include "USolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace fixtures;

namespace {

using TCellList = std::vector<std::pair<int, int>>;

TCellList Sorted(const std::vector<TCell> &cells)
{
    TCellList sorted;
    for (const TCell &cell : cells)
        sorted.emplace_back(cell.Col, cell.Row);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::vector<TCell> Cells(const TCellList &list)
{
    std::vector<TCell> cells;
    for (const auto &[col, row] : list)
        cells.push_back({col, row});
    return cells;
}

TGameCode CodeOf(bool limited, int figures, std::uint64_t seed, int nextCount = 1)
{
    TGameCode code;
    code.Seed = seed;
    SetBoardSize(code.Settings, 10, 16, 4);
    code.Settings.SetLimited(limited);
    code.Settings.SetFigureLimit(figures);
    code.Settings.SetNextCount(nextCount);
    return code;
}

// A game played from its code by a bot that plays each figure the way
// `solver`'s hint goes, up to `figures` landings, with the cells each hint
// promised.
struct TRecorded {
    TReplay Replay;
    std::vector<TCellList> Promised;
};

TRecorded Record(const TGameCode &code, TSolver &solver, int figures)
{
    TRecorded recorded;
    recorded.Replay.Start = code;
    const auto game = ReplayStart(recorded.Replay);
    for (int figure = 0; figure < figures && !game->IsGameOver(); ++figure) {
        const std::optional<TPlan> hint = solver.Hint(*game);
        if (!hint)
            break;
        recorded.Promised.push_back(Sorted(hint->Cells));
        for (const TTurn &turn : hint->Way) {
            recorded.Replay.Turns.push_back(turn);
            if (game->Play(turn).Landed)
                break;
        }
    }
    return recorded;
}

void ExpectSameReview(const TReview &a, const TReview &b)
{
    EXPECT_EQ(a.Par, b.Par);
    EXPECT_EQ(a.ParScoreAfter, b.ParScoreAfter);
    ASSERT_EQ(a.Figures.size(), b.Figures.size());
    for (std::size_t k = 0; k < a.Figures.size(); ++k) {
        SCOPED_TRACE("figure " + std::to_string(k));
        const TFigureReview &x = a.Figures[k];
        const TFigureReview &y = b.Figures[k];
        EXPECT_EQ(x.FirstTurn, y.FirstTurn);
        EXPECT_EQ(x.LandingTurn, y.LandingTurn);
        EXPECT_EQ(Sorted(x.Played), Sorted(y.Played));
        EXPECT_EQ(Sorted(x.Hinted), Sorted(y.Hinted));
        EXPECT_EQ(x.PlayedValue, y.PlayedValue);
        EXPECT_EQ(x.HintValue, y.HintValue);
        EXPECT_EQ(x.Grade, y.Grade);
        EXPECT_EQ(x.ScoreAfter, y.ScoreAfter);
    }
}

// The figure of `kind` at its entry, on `board`.
void EnterFigure(TCore &core, const TRows &board, int kind)
{
    SetBoard(core, board);
    PlaceFigure(core, KindShape(kind), EntryColumn(core.Settings()), EntryFigureY(kind));
}

// --- the grades ---

TEST(ReviewGrades, TheBoundsRiseAndEndOpen)
{
    for (std::size_t k = 0; k < GradeBounds.size(); ++k) {
        EXPECT_EQ(GradeBounds[k].Grade, static_cast<TGrade>(k));
        if (k > 0) {
            EXPECT_LT(GradeBounds[k - 1].LostBelow, GradeBounds[k].LostBelow);
            EXPECT_EQ(GradeOf(GradeBounds[k - 1].LostBelow), GradeBounds[k].Grade) << "a bound is the next grade's";
        }
    }
    EXPECT_EQ(GradeOf(0), TGrade::Best);
    EXPECT_EQ(GradeOf(1e9), TGrade::Blunder);
}

// Positions whose grade is plain from the rules: four rows stand ready for a
// bar in the right-hand well, and bars are all that come.
TEST(ReviewGrades, CraftedPlacesGetTheirGrade)
{
    const TRows fourRowsReady{"########", "#......#", "#......#", "#......#", "#......#", "#......#",
                              "#......#", "######.#", "######.#", "######.#", "######.#", "########"};
    struct TCase {
        const char *Name;
        int Kind;
        TCellList Played;
        TGrade AtLeast;
        TGrade AtMost;
    };
    const TCase cases[] = {
        {"the bar down the well removes the four rows: the hint's own place", 0, {{6, 7}, {6, 8}, {6, 9}, {6, 10}},
         TGrade::Best, TGrade::Best},
        {"the hook over the well takes one row and buries the other three", 1, {{4, 6}, {5, 6}, {6, 6}, {6, 7}},
         TGrade::Mistake, TGrade::Blunder},
    };
    for (const TCase &test : cases) {
        SCOPED_TRACE(test.Name);
        auto core = SmallGame(8, 12, 4, nullptr, 0);
        EnterFigure(*core, fourRowsReady, test.Kind);
        TSolver solver;
        bool offered = false;
        for (const TPlan &plan : solver.Places(*core))
            offered = offered || Sorted(plan.Cells) == test.Played;
        ASSERT_TRUE(offered) << "no way leads there";
        const TFigureReview review = ReviewLanding(*core, Cells(test.Played), solver);
        EXPECT_GE(review.Grade, test.AtLeast) << "lost " << review.Lost();
        EXPECT_LE(review.Grade, test.AtMost) << "lost " << review.Lost();
        EXPECT_EQ(Sorted(review.Played), test.Played);
        EXPECT_GE(review.HintValue, review.PlayedValue);
    }
}

// Every place of the figure gets a value from the hint's search, also those
// whose lines the beam dropped (weighed again from that place alone), and
// the hint's own place is worth exactly the hint's value; cells no place
// covers get none. Regression guard for a dropped place left unweighed,
// which the review would have graded as losing nothing.
TEST(ReviewGrades, EveryPlaceIsWeighed)
{
    for (const bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        TGameCode code = CodeOf(limited, 40, 6868, 2);
        TSolver greedy(ShippedWeights, {1, 1});
        const TRecorded game = Record(code, greedy, 6);
        TReplayPlayer player(game.Replay);
        player.Seek(game.Replay.Turns.size());
        TSolver solver;
        const std::optional<TPlan> hint = solver.Hint(player.Core());
        ASSERT_TRUE(hint.has_value());
        int below = 0;
        for (const TPlan &plan : solver.Places(player.Core())) {
            const std::optional<double> value = solver.PlaceValue(player.Core(), plan.Cells);
            ASSERT_TRUE(value.has_value());
            if (Sorted(plan.Cells) == Sorted(hint->Cells)) {
                EXPECT_EQ(*value, hint->Value);
            }
            below += *value < hint->Value ? 1 : 0;
        }
        EXPECT_GT(below, 0);
        EXPECT_FALSE(solver.PlaceValue(player.Core(), Cells({{1, 1}, {2, 1}, {3, 1}, {5, 5}})).has_value());
    }
}

// One place reached by different ways, its cells listed in any order, is
// the same place and worth the same. Regression guard for a place weighed
// by the way to it or the quarter it was turned to.
TEST(ReviewGrades, ThePlaceIsItsCellsWhateverTheWay)
{
    const TGameCode code = CodeOf(true, 10, 6060);
    const std::vector<std::vector<TTurn>> ways{
        {{TTurnKind::Drop, 0}},
        {{TTurnKind::Fall, 3}, {TTurnKind::Drop, 0}},
        {{TTurnKind::Right, 2}, {TTurnKind::Left, 2}, {TTurnKind::Drop, 0}},
    };
    std::vector<TFigureReview> reviewed;
    for (const auto &way : ways) {
        const TReview review = ReviewReplay({code, way});
        ASSERT_EQ(review.Figures.size(), 1u);
        reviewed.push_back(review.Figures[0]);
    }
    for (const TFigureReview &figure : reviewed) {
        EXPECT_EQ(Sorted(figure.Played), Sorted(reviewed[0].Played));
        EXPECT_EQ(figure.PlayedValue, reviewed[0].PlayedValue);
        EXPECT_EQ(figure.Grade, reviewed[0].Grade);
    }
    TSolver solver;
    std::vector<TCell> backwards = reviewed[0].Played;
    std::reverse(backwards.begin(), backwards.end());
    const auto start = ReplayStart({code, {}});
    EXPECT_EQ(ReviewLanding(*start, backwards, solver).PlayedValue, reviewed[0].PlayedValue);
}

// --- a recorded game ---

// The hint's own play, figure after figure, is graded Best throughout and
// loses nothing: its place is worth exactly the hint's value.
TEST(ReviewReplay, TheHintsOwnPlayIsBestThroughout)
{
    for (const bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        TSolver hint;
        const TRecorded game = Record(CodeOf(limited, 14, 6161, 2), hint, 14);
        const TReview review = ReviewReplay(game.Replay);
        ASSERT_EQ(review.Figures.size(), game.Promised.size());
        for (std::size_t k = 0; k < review.Figures.size(); ++k) {
            SCOPED_TRACE("figure " + std::to_string(k));
            EXPECT_EQ(review.Figures[k].Grade, TGrade::Best);
            EXPECT_EQ(review.Figures[k].Lost(), 0);
            EXPECT_EQ(review.Figures[k].PlayedValue, review.Figures[k].HintValue);
        }
    }
}

// A game the greedy one-figure bot played: at every figure the review holds
// the hint asked from the position before the figure's first turn, the
// cells where the bot's figure came to rest and the score after it.
TEST(ReviewReplay, EachFigureHoldsTheHintFromItsPosition)
{
    TSolver greedy(ShippedWeights, {1, 1});
    const TRecorded game = Record(CodeOf(true, 16, 6262), greedy, 16);
    const TReview review = ReviewReplay(game.Replay);
    ASSERT_EQ(review.Figures.size(), game.Promised.size());
    TReplayPlayer player(game.Replay);
    TSolver solver;
    bool anyLost = false;
    for (std::size_t k = 0; k < review.Figures.size(); ++k) {
        SCOPED_TRACE("figure " + std::to_string(k));
        const TFigureReview &figure = review.Figures[k];
        EXPECT_EQ(figure.FirstTurn, k == 0 ? 0 : review.Figures[k - 1].LandingTurn + 1);
        EXPECT_EQ(Sorted(figure.Played), game.Promised[k]);
        player.Seek(figure.FirstTurn);
        const std::optional<TPlan> hint = solver.Hint(player.Core());
        ASSERT_TRUE(hint.has_value());
        EXPECT_EQ(Sorted(figure.Hinted), Sorted(hint->Cells));
        EXPECT_EQ(figure.HintValue, hint->Value);
        EXPECT_EQ(figure.Grade, GradeOf(figure.Lost()));
        anyLost = anyLost || figure.Lost() > 0;
        player.Seek(figure.LandingTurn + 1);
        EXPECT_EQ(figure.ScoreAfter, player.Core().Counters().Score);
    }
    EXPECT_TRUE(anyLost) << "the greedy bot played the hint's place every time: the game tells nothing";
}

// The review reads the game as the player saw it: at every figure of an
// unlimited game with candidates shown, the same position with another seed
// and another secret choice is reviewed the same.
TEST(ReviewReplay, TheSameReviewWhateverTheSecrets)
{
    TSolver greedy(ShippedWeights, {1, 1});
    const TRecorded game = Record(CodeOf(false, 0, 6363, 3), greedy, 12);
    const TReview review = ReviewReplay(game.Replay);
    TReplayPlayer player(game.Replay);
    TSolver solver;
    for (const TFigureReview &figure : review.Figures) {
        SCOPED_TRACE("turn " + std::to_string(figure.FirstTurn));
        player.Seek(figure.FirstTurn);
        auto apart = player.Core().Clone();
        apart->SetChance(TChance(player.Core().Chance().Seed() + 77));
        auto supply = UnlimitedSupply(*apart);
        supply.Chosen = (supply.Chosen + 1) % 3;
        const TFigureReview other = ReviewLanding(*apart, figure.Played, solver);
        EXPECT_EQ(Sorted(other.Hinted), Sorted(figure.Hinted));
        EXPECT_EQ(other.HintValue, figure.HintValue);
        EXPECT_EQ(other.PlayedValue, figure.PlayedValue);
        EXPECT_EQ(other.Grade, figure.Grade);
    }
}

// Figures shared between workers are graded as by one: each figure's
// grade depends on its position alone, and the par line is the same. In
// the unlimited game, with no par line, both workers grade figures from
// the start.
TEST(ReviewReplay, OneThreadAndTwoGiveTheSameReview)
{
    for (const bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        TSolver greedy(ShippedWeights, {1, 1});
        const TRecorded game = Record(CodeOf(limited, 12, 6464, 2), greedy, 12);
        const TReview one = ReviewReplay(game.Replay, 1);
        ASSERT_FALSE(one.Figures.empty());
        ExpectSameReview(one, ReviewReplay(game.Replay, 2));
    }
}

// The par line is the hint's own game from the start: its last score is
// the par, and a game of the par's own line is graded with nothing lost.
TEST(ReviewReplay, TheParLineEndsAtThePar)
{
    const TGameCode code = CodeOf(true, 12, 6565);
    const TReview review = ReviewReplay({code, {}});
    ASSERT_TRUE(review.Par.has_value());
    ASSERT_FALSE(review.ParScoreAfter.empty());
    EXPECT_EQ(review.ParScoreAfter.back(), *review.Par);
    EXPECT_EQ(review.Par, Par(*ReplayStart({code, {}})));
    EXPECT_TRUE(std::is_sorted(review.ParScoreAfter.begin(), review.ParScoreAfter.end()));
    EXPECT_TRUE(review.Figures.empty());

    TSolver hint;
    const TRecorded byHint = Record(code, hint, 100);
    const TReview followed = ReviewReplay(byHint.Replay);
    ASSERT_EQ(followed.Figures.size(), followed.ParScoreAfter.size());
    for (std::size_t k = 0; k < followed.Figures.size(); ++k)
        EXPECT_EQ(followed.Figures[k].ScoreAfter, followed.ParScoreAfter[k]) << "figure " << k;

    const TReview unlimited = ReviewReplay({CodeOf(false, 0, 6566), {}});
    EXPECT_FALSE(unlimited.Par.has_value());
    EXPECT_TRUE(unlimited.ParScoreAfter.empty());
}

// --- on worker threads ---

// Waits for the run's workers, who always come to an end.
void AwaitFinished(const TReviewRun &run)
{
    while (!run.Finished())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The progress ends full also where the par line ends before the figure
// limit: a low board that the hint's own game loses.
TEST(ReviewRun, FinishesWithTheSynchronousReview)
{
    TGameCode code = CodeOf(true, 200, 6666);
    SetBoardSize(code.Settings, 8, 8, 4);
    TSolver greedy(ShippedWeights, {1, 1});
    const TRecorded game = Record(code, greedy, 8);
    TReviewRun run(game.Replay, 2);
    AwaitFinished(run);
    EXPECT_FALSE(run.Cancelled());
    EXPECT_EQ(run.Done(), run.Total());
    EXPECT_GT(run.Total(), 0u);
    std::optional<TReview> review = run.Take();
    ASSERT_TRUE(review.has_value());
    EXPECT_LT(review->ParScoreAfter.size(), 200u) << "the par line lasts to the limit: the case tells nothing";
    ExpectSameReview(*review, ReviewReplay(game.Replay));
    EXPECT_FALSE(run.Take().has_value()) << "the review is taken once";
}

// A cancelled run stops long before its end and gives nothing; a run left
// running is stopped and joined by its destructor.
TEST(ReviewRun, CancelStopsTheWorkersAndTakeGivesNothing)
{
    TSolver greedy(ShippedWeights, {1, 1});
    const TRecorded game = Record(CodeOf(true, 300, 6767), greedy, 300);
    {
        TReviewRun run(game.Replay, 2);
        while (run.Done() == 0 && !run.Finished())
            std::this_thread::yield();
        run.Cancel();
        EXPECT_TRUE(run.Cancelled());
        AwaitFinished(run);
        EXPECT_LT(run.Done(), run.Total()) << "the run went on to its end";
        EXPECT_FALSE(run.Take().has_value());
    }
    TReviewRun left(game.Replay, 2);
}

TEST(ReviewRun, AReplayThatDoesNotLoadFailsWithItsReason)
{
    TReviewRun run(TReplay{TLoadedStart{{1, 2, 3}, 5}, {}}, 1);
    AwaitFinished(run);
    EXPECT_FALSE(run.Take().has_value());
    EXPECT_FALSE(run.Failure().empty());
}

} // namespace
