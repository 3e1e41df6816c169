#include "UReview.h"

#include "UGameView.h"
#include "UPar.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stop_token>
#include <utility>

TGrade GradeOf(double lost)
{
    for (const TGradeBound &bound : GradeBounds)
        if (lost < bound.LostBelow)
            return bound.Grade;
    return GradeBounds.back().Grade;
}

const char *GradeName(TGrade grade)
{
    switch (grade) {
    case TGrade::Best:
        return "Best";
    case TGrade::Good:
        return "Good";
    case TGrade::Inaccuracy:
        return "Inaccuracy";
    case TGrade::Mistake:
        return "Mistake";
    case TGrade::Blunder:
        return "Blunder";
    }
    return "";
}

double TFigureReview::Lost() const
{
    return std::max(0.0, HintValue - PlayedValue);
}

bool TFigureReview::EndsSooner() const { return Lost() >= GameEndingLoss; }

TFigureReview ReviewLanding(const TCore &beforeFigure, const std::vector<TCell> &played, TSolver &solver)
{
    TFigureReview review;
    review.Played = played;
    const std::optional<TSolver::TWeighedPlace> weighed = solver.HintAndPlace(TGameView(beforeFigure), played);
    if (!weighed)
        return review;
    review.Hinted = weighed->Hint.Cells;
    review.HintValue = weighed->Hint.Value;
    // The player's place is always one of the falling figure's (the search
    // walks the engine's own moves); were it not, no loss is charged for
    // what cannot be weighed.
    review.PlayedValue = weighed->Value.value_or(review.HintValue);
    review.Grade = GradeOf(review.Lost());
    return review;
}

std::vector<TCell> LandingCells(const TCore &game, TTurn turn)
{
    std::vector<TCell> cells;
    const std::optional<TTurnMove> move = game.MoveOf(turn);
    if (!move || !move->Lands)
        return cells;
    const TField &shape = (move->To.Quarter == 0 ? game.Figure() : game.RotatedFigure()).Shape;
    for (int i = 0; i < BoxSize; ++i)
        for (int j = 0; j < BoxSize; ++j)
            if (shape.Get(i, j) == 1)
                cells.push_back({move->To.Column + i, move->To.Row + j});
    return cells;
}

namespace {

// How far a review has come, readable from any thread.
struct TProgress {
    std::atomic<std::size_t> Figures{0};    // figures graded
    std::atomic<std::size_t> ParFigures{0}; // the par line's figures played
    std::atomic<std::size_t> FiguresTotal{0};
    std::atomic<std::size_t> ParTotal{0};

    std::size_t Done() const
    {
        return Figures.load() + std::min(ParFigures.load(), ParTotal.load());
    }
    std::size_t Total() const { return FiguresTotal.load() + ParTotal.load(); }
};

// The replay played through once: each figure's turns and cells, and the
// position before its first turn.
struct TWalked {
    std::unique_ptr<TCore> Start;
    std::vector<TFigureReview> Figures;
    std::vector<std::unique_ptr<TCore>> Before;
};

TWalked Walk(const TReplay &replay)
{
    TWalked walked;
    walked.Start = ReplayStart(replay);
    std::unique_ptr<TCore> game = walked.Start->Clone();
    std::unique_ptr<TCore> before = game->Clone();
    std::size_t first = 0;
    for (std::size_t t = 0; t < replay.Turns.size() && !game->IsGameOver(); ++t) {
        const TTurn turn = replay.Turns[t];
        std::vector<TCell> cells = LandingCells(*game, turn);
        if (!game->Play(turn).Landed)
            continue;
        TFigureReview figure;
        figure.FirstTurn = first;
        figure.LandingTurn = t;
        figure.Played = std::move(cells);
        figure.ScoreAfter = game->Counters().Score;
        walked.Figures.push_back(std::move(figure));
        walked.Before.push_back(std::move(before));
        before = game->Clone();
        first = t + 1;
    }
    return walked;
}

// The par line's figures before any bonus figures: those left to come at the start.
std::size_t ParFiguresAhead(const TCore &start)
{
    if (!start.Limited() || start.IsGameOver())
        return 0;
    return static_cast<std::size_t>(std::max(0, start.Settings().FigureLimit - start.Counters().FiguresUsed + 1));
}

// Grades the walked figures on `threads` workers, the calling thread one of
// them and the par line's; each figure goes to the first worker free, who
// writes only that figure's slot, and everything is read once all have been
// joined. Nothing when `stop` was requested before the end.
std::optional<TReview> Analyse(TWalked walked, unsigned threads, std::stop_token stop, TProgress &progress)
{
    const std::size_t count = walked.Figures.size();
    progress.ParTotal = ParFiguresAhead(*walked.Start);
    progress.FiguresTotal = count;
    TReview review;
    std::atomic<std::size_t> next{0};
    const auto grade = [&walked, &next, &progress, count](TSolver &solver, const auto &stopped) {
        for (std::size_t k = next++; k < count && !stopped(); k = next++) {
            TFigureReview &figure = walked.Figures[k];
            TFigureReview graded = ReviewLanding(*walked.Before[k], figure.Played, solver);
            figure.Hinted = std::move(graded.Hinted);
            figure.PlayedValue = graded.PlayedValue;
            figure.HintValue = graded.HintValue;
            figure.Grade = graded.Grade;
            ++progress.Figures;
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned k = 1; k < threads; ++k)
            helpers.emplace_back([&grade, stop](std::stop_token own) {
                TSolver solver;
                grade(solver, [&] { return own.stop_requested() || stop.stop_requested(); });
            });
        TSolver solver;
        const auto stopped = [&stop] { return stop.stop_requested(); };
        if (walked.Start->Limited()) {
            review.ParScoreAfter = ParLine(*walked.Start, solver, [&] {
                ++progress.ParFigures;
                return !stopped();
            });
            progress.ParFigures = progress.ParTotal.load();
            review.Par = review.ParScoreAfter.empty() ? walked.Start->Counters().Score : review.ParScoreAfter.back();
        }
        grade(solver, stopped);
    }
    if (stop.stop_requested())
        return std::nullopt;
    review.Figures = std::move(walked.Figures);
    return review;
}

} // namespace

TReview ReviewReplay(const TReplay &replay, unsigned threads)
{
    TProgress progress;
    return *Analyse(Walk(replay), std::max(threads, 1u), {}, progress);
}

struct TReviewRun::TShared {
    TProgress Progress;
    std::atomic<bool> Finished{false};
    // Written by the lead worker before it sets Finished, read after.
    std::optional<TReview> Review;
    std::string Failure;
};

TReviewRun::TReviewRun(TReplay replay, unsigned threads) : shared(std::make_unique<TShared>())
{
    lead = std::jthread([&state = *shared, replay = std::move(replay), threads](std::stop_token stop) {
        try {
            state.Review = Analyse(Walk(replay), std::max(threads, 1u), stop, state.Progress);
        } catch (const std::exception &fault) {
            state.Failure = fault.what();
        }
        state.Finished = true;
    });
}

TReviewRun::~TReviewRun() = default;

std::size_t TReviewRun::Done() const
{
    return shared->Progress.Done();
}

std::size_t TReviewRun::Total() const
{
    return shared->Progress.Total();
}

bool TReviewRun::Finished() const
{
    return shared->Finished;
}

void TReviewRun::Cancel()
{
    lead.request_stop();
}

bool TReviewRun::Cancelled() const
{
    return lead.get_stop_token().stop_requested();
}

std::optional<TReview> TReviewRun::Take()
{
    if (!Finished() || Cancelled())
        return std::nullopt;
    return std::exchange(shared->Review, std::nullopt);
}

std::string TReviewRun::Failure() const
{
    return Finished() ? shared->Failure : std::string();
}
