// The review window on a headless main window: the two places outlined on
// the game's own board where the review says, the keys, buttons and graph
// that pick a figure, what a screen reader hears, the analysis that runs
// while the window answers and is kept so that it does not run again, and
// Play from Here.

#include "main_window.h"
#include "UBoardView.h"
#include "UCore.h"
#include "UReplayFile.h"
#include "UReplaysWindow.h"
#include "UBestGamesWindow.h"
#include "UReview.h"
#include "UReviewFile.h"
#include "UReviewWindow.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Six drops of a game from a code: six figures, each landing on its first turn.
TReplay Drops(std::size_t count = 6)
{
    TGameCode code;
    code.Seed = 4242;
    TReplay replay;
    replay.Start = code;
    replay.Turns.assign(count, TTurn{TTurnKind::Drop, 0});
    return replay;
}

constexpr TGrade Grades[] = {TGrade::Best, TGrade::Mistake, TGrade::Good, TGrade::Blunder, TGrade::Inaccuracy,
                             TGrade::Best};

// A review of Drops() made up so that each figure says something else:
// figure k is graded Grades[k], loses 100 * k points, and outlines the
// player's place at the left and the hint's at the right, both on cell
// (5, 19).
TReview MadeUpReview()
{
    TReview review;
    int score = 0;
    for (std::size_t k = 0; k < std::size(Grades); ++k) {
        TFigureReview figure;
        figure.FirstTurn = k;
        figure.LandingTurn = k;
        const int row = 20 - static_cast<int>(k);
        figure.Played = {{1, row}, {2, row}, {5, 19}};
        figure.Hinted = {{9, row}, {10, row}, {5, 19}};
        figure.HintValue = 1000;
        figure.PlayedValue = 1000 - 100.0 * static_cast<double>(k);
        figure.Grade = Grades[k];
        score += 10 * static_cast<int>(k);
        figure.ScoreAfter = score;
        review.Figures.push_back(figure);
        review.ParScoreAfter.push_back(20 * static_cast<int>(k));
    }
    review.Par = 120;
    return review;
}

class ReviewWindow : public ViewWindow {
protected:
    static std::unique_ptr<TReviewWindow> Made(const TReplay &replay, std::optional<TReview> kept = {})
    {
        auto review = std::make_unique<TReviewWindow>(nullptr, replay, TViewOptions{}, std::move(kept));
        review->show();
        return review;
    }
    // The window on the made-up review.
    static std::unique_ptr<TReviewWindow> MadeUp()
    {
        auto review = Made(Drops(), MadeUpReview());
        EXPECT_FALSE(review->Analysing()) << "a review made before is shown at once";
        EXPECT_TRUE(review->Review().has_value());
        return review;
    }
    static QString Description(QWidget &widget)
    {
        return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Description);
    }
    // A dialog of the main window by its class (which declares no
    // meta-object of its own, so findChild would take any dialog for it).
    template <class TDialog> TDialog *Find() const
    {
        for (QDialog *dialog : window->findChildren<QDialog *>())
            if (auto *found = dynamic_cast<TDialog *>(dialog))
                return found;
        return nullptr;
    }
    static QString Name(QWidget &widget) { return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name); }
};

// The position a figure is shown from: the replay's turns before its first.
std::vector<std::int32_t> PositionAt(const TReplay &replay, std::size_t turns)
{
    const std::unique_ptr<TCore> core = ReplayStart(replay);
    for (std::size_t k = 0; k < turns; ++k)
        core->Play(replay.Turns[k]);
    return SavedGameWords(*core);
}

TEST_F(ReviewWindow, OutlinesThePlayersAndTheHintsPlaceApartWhereTheReviewSays)
{
    const std::unique_ptr<TReviewWindow> review = MadeUp();
    review->ShowFigure(2);
    const TBoardView *board = review->BoardView();
    ASSERT_NE(board, nullptr);
    const QImage shot = review->Board.grab().toImage();
    const TBoardPlace &place = board->Place;
    // The pixels of a cell's ring at an inset, down its left side.
    const auto ring = [&](int column, int row, int inset) {
        std::vector<QRgb> pixels;
        const int x = place.CellLeft(column) + inset;
        for (int y = place.CellTop(row) + inset; y < place.CellTop(row) + place.CellHeight - inset; ++y)
            pixels.push_back(shot.pixel(x, y) & 0xFFFFFF);
        return pixels;
    };
    const auto count = [](const std::vector<QRgb> &pixels, std::uint32_t colour) {
        return std::count(pixels.begin(), pixels.end(), colour);
    };
    const struct {
        const char *Name;
        int Column, Row;
        bool Played, Hinted;
    } cells[] = {
        {"the player's", 1, 18, true, false},  {"the player's", 2, 18, true, false},
        {"the hint's", 9, 18, false, true},    {"the hint's", 10, 18, false, true},
        {"both places'", 5, 19, true, true},   {"neither place's", 5, 17, false, false},
        {"the player's other figure", 1, 20, false, false},
    };
    for (const auto &cell : cells) {
        SCOPED_TRACE(std::string(cell.Name) + " cell " + std::to_string(cell.Column) + "," + std::to_string(cell.Row));
        const std::vector<QRgb> played = ring(cell.Column, cell.Row, PlayedOutline.Inset);
        const std::vector<QRgb> hinted = ring(cell.Column, cell.Row, HintedOutline.Inset);
        // The player's line is whole; the hint's is dashed: a colour-blind
        // player tells them apart by the line as well as by the colour.
        if (cell.Played)
            EXPECT_EQ(count(played, PlayedOutline.Color), static_cast<long>(played.size()));
        else
            EXPECT_EQ(count(played, PlayedOutline.Color), 0);
        if (cell.Hinted) {
            EXPECT_GE(count(hinted, HintedOutline.Color), static_cast<long>(hinted.size()) / 3);
            EXPECT_LT(count(hinted, HintedOutline.Color), static_cast<long>(hinted.size()));
        } else {
            EXPECT_EQ(count(hinted, HintedOutline.Color), 0);
        }
    }
}

TEST_F(ReviewWindow, KeysAndButtonsStepThroughTheFiguresAndTheMistakes)
{
    const std::unique_ptr<TReviewWindow> review = MadeUp();
    review->activateWindow();
    review->FigureLine.setFocus();
    const auto key = [&](Qt::Key k) {
        QWidget *focus = review->focusWidget();
        QTest::keyClick(focus ? focus : review.get(), k);
    };
    // Grades: 0 Best, 1 Mistake, 2 Good, 3 Blunder, 4 Inaccuracy, 5 Best.
    const struct {
        const char *Name;
        std::function<void()> Press;
        std::size_t Figure;
    } presses[] = {
        {"Left at the first", [&] { key(Qt::Key_Left); }, 0},
        {"Right", [&] { key(Qt::Key_Right); }, 1},
        {"N from a mistake to the next, a blunder", [&] { key(Qt::Key_N); }, 3},
        {"N past the last mistake stays", [&] { key(Qt::Key_N); }, 3},
        {"End", [&] { key(Qt::Key_End); }, 5},
        {"Right at the last", [&] { key(Qt::Key_Right); }, 5},
        {"P over an inaccuracy", [&] { key(Qt::Key_P); }, 3},
        {"P", [&] { key(Qt::Key_P); }, 1},
        {"P before the first mistake stays", [&] { key(Qt::Key_P); }, 1},
        {"Home", [&] { key(Qt::Key_Home); }, 0},
        {"the next mistake's button", [&] { review->NextMistakeButton.click(); }, 1},
        {"a figure on", [&] { review->Next.click(); }, 2},
        {"the previous mistake's button", [&] { review->PreviousMistakeButton.click(); }, 1},
        {"the last", [&] { review->Last.click(); }, 5},
        {"a figure back", [&] { review->Previous.click(); }, 4},
        {"the first", [&] { review->First.click(); }, 0},
    };
    for (const auto &press : presses) {
        SCOPED_TRACE(press.Name);
        press.Press();
        ASSERT_EQ(review->Figure(), press.Figure);
        // The figure is shown from the position its first turn was played in.
        EXPECT_TRUE(SavedGameWords(review->Shown()) == PositionAt(Drops(), press.Figure));
        EXPECT_TRUE(review->FigureLine.text().startsWith(QString("Figure %1 of 6").arg(press.Figure + 1)))
            << review->FigureLine.text().toStdString();
    }
}

TEST_F(ReviewWindow, AClickOnTheGraphShowsTheFigureUnderIt)
{
    const std::unique_ptr<TReviewWindow> review = MadeUp();
    const int width = review->Graph.width();
    ASSERT_GT(width, 60);
    for (std::size_t k : {4u, 0u, 5u, 2u}) {
        SCOPED_TRACE(k);
        // The middle of the figure's strip of the graph.
        const int x = static_cast<int>((static_cast<double>(k) + 0.5) * width / 6);
        QTest::mouseClick(&review->Graph, Qt::LeftButton, {}, QPoint(x, review->Graph.height() / 2));
        EXPECT_EQ(review->Figure(), k);
    }
}

// Regression: a place from which the hint's look-ahead sees the game end
// loses the search's penalty of millions. The window said "Lost: 10001281
// points" and scaled the graph to it, so every other bar shrank to a pixel.
TEST_F(ReviewWindow, AGameEndedSoonerIsSaidInWordsAndLeavesTheOtherBarsTheirHeight)
{
    TReview review = MadeUpReview();
    review.Figures[3].PlayedValue = review.Figures[3].HintValue - 1e7;
    ASSERT_TRUE(review.Figures[3].EndsSooner());
    ASSERT_FALSE(review.Figures[1].EndsSooner());
    const std::unique_ptr<TReviewWindow> window = Made(Drops(), review);
    window->ShowFigure(3);
    const QString points = Description(window->PointsLine);
    EXPECT_TRUE(points.contains("ends sooner")) << points.toStdString();
    EXPECT_FALSE(points.contains("0000")) << points.toStdString();
    EXPECT_FALSE(Description(window->Graph).contains("0000")) << Description(window->Graph).toStdString();
    // Figure 1 is a Mistake of 100 points: its red bar, in its sixth of the
    // graph, stands at least a tenth of the bars' half as tall as the
    // capped 1500 of figure 3.
    window->ShowFigure(5);
    const QImage graph = window->Graph.grab().toImage();
    const int x = graph.width() * 3 / 12;
    int red = 0;
    for (int y = 0; y < graph.height(); ++y)
        red += graph.pixelColor(x, y) == QColor(230, 60, 60) ? 1 : 0;
    EXPECT_GE(red, graph.height() / 2 * 100 / 1500 - 1) << "bar of figure 1";
    EXPECT_GT(red, 2) << "bar of figure 1";
}

// What a screen reader hears: every control named, and the figure's grade,
// points and counters in the descriptions.
TEST_F(ReviewWindow, AScreenReaderHearsTheGradeAndThePoints)
{
    const std::unique_ptr<TReviewWindow> review = MadeUp();
    for (QWidget *control : review->findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus && control->isVisible()) {
            EXPECT_FALSE(Name(*control).isEmpty()) << control->metaObject()->className() << " "
                                                  << Description(*control).toStdString();
        }
    }
    review->ShowFigure(3);
    EXPECT_EQ(Description(review->GradeLine), "Blunder");
    const QString points = Description(review->PointsLine);
    EXPECT_TRUE(points.contains("700") && points.contains("1000") && points.contains("300")) << points.toStdString();
    EXPECT_TRUE(Description(review->ScoreLine).contains("Score: 60")) << Description(review->ScoreLine).toStdString();
    EXPECT_TRUE(Description(review->ScoreLine).contains("Par: 120"));
    EXPECT_TRUE(Description(review->ScoreLine).contains("Mistakes or worse: 2"));
    const QString board = Description(review->Board);
    EXPECT_TRUE(board.contains("Figure 4") && board.contains("Blunder") && board.contains("700")) << board.toStdString();
    EXPECT_TRUE(Description(review->Graph).contains("300 points lost")) << Description(review->Graph).toStdString();
}

// The analysis runs on its threads while the window takes input; what it
// made is the review of the replay, handed on to be kept, and what keeping
// it failed with is told.
TEST_F(ReviewWindow, AnalysesOnWorkersAndHandsTheReviewOn)
{
    const TReplay replay = Drops(4);
    const std::unique_ptr<TReviewWindow> review = Made(replay);
    ASSERT_TRUE(review->Analysing());
    EXPECT_TRUE(review->Progress.isVisible());
    std::vector<std::size_t> handed;
    review->OnReviewed = [&](const TReview &made) {
        handed.push_back(made.Figures.size());
        return QString("the disk is full");
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !review->Analysing(); }, 60000));
    ASSERT_TRUE(review->Review().has_value());
    const TReview expected = ReviewReplay(replay);
    ASSERT_EQ(review->Review()->Figures.size(), expected.Figures.size());
    for (std::size_t k = 0; k < expected.Figures.size(); ++k) {
        EXPECT_EQ(review->Review()->Figures[k].FirstTurn, expected.Figures[k].FirstTurn);
        EXPECT_EQ(review->Review()->Figures[k].Grade, expected.Figures[k].Grade);
    }
    EXPECT_EQ(handed, std::vector<std::size_t>{expected.Figures.size()});
    EXPECT_FALSE(review->Progress.isVisible());
    EXPECT_FALSE(review->Note.isHidden());
    EXPECT_EQ(review->Note.text(), "the disk is full");
    EXPECT_TRUE(review->Next.isEnabled());
}

TEST_F(ReviewWindow, CancelStopsTheAnalysisAndKeepsNothing)
{
    const TReplay replay = Drops(6);
    const std::unique_ptr<TReviewWindow> review = Made(replay);
    ASSERT_TRUE(review->Analysing());
    EXPECT_TRUE(review->Analysis.isVisible());
    review->Analysis.click();
    EXPECT_FALSE(review->Analysing());
    EXPECT_FALSE(review->Review().has_value());
    EXPECT_FALSE(review->Note.isHidden());
    EXPECT_FALSE(review->Next.isEnabled());
    bool handed = false;
    review->OnReviewed = [&](const TReview &) {
        handed = true;
        return QString();
    };
    // The same button starts it again.
    review->Analysis.click();
    EXPECT_TRUE(review->Analysing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !review->Analysing(); }, 60000));
    EXPECT_TRUE(review->Review().has_value());
    EXPECT_TRUE(handed);
    EXPECT_TRUE(review->Note.isHidden());
}

// A review once made is kept in the reviews' file beside those of the
// replays still kept (the others go), and the next window on the same game
// reads it instead of analysing again.
TEST_F(ReviewWindow, AReviewMadeIsKeptAndOpensAgainAtOnce)
{
    const std::string reviews = folder.File(ReviewsFileName);
    const std::string replays = folder.File(ReplaysFileName);
    TReplayRecord kept;
    kept.Date = 1798000000;
    kept.Replay = Drops(2);
    std::ofstream(replays, std::ios::binary) << ReplaysText({kept});
    const TReplay gone = Drops(3);
    for (const TReplay &old : {kept.Replay, gone})
        KeepReview(reviews, ReplayKey(old), TKeptReview{std::nullopt, ReviewReplay(old)}, {ReplayKey(old), ReplayKey(kept.Replay)});
    ASSERT_TRUE(LoadReviews(reviews).Reviews.contains(ReplayKey(gone)));

    const TReplay replay = Drops(4);
    std::unique_ptr<TReviewWindow> review = TReviewWindow::Open(nullptr, replay, TViewOptions{}, reviews, replays);
    ASSERT_TRUE(review->Analysing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !review->Analysing(); }, 60000));
    ASSERT_TRUE(review->Review().has_value());
    EXPECT_TRUE(review->Note.isHidden()) << review->Note.text().toStdString();
    const TReviewsFile file = LoadReviews(reviews);
    EXPECT_TRUE(file.Reviews.contains(ReplayKey(replay)));
    EXPECT_TRUE(file.Reviews.contains(ReplayKey(kept.Replay)));
    EXPECT_FALSE(file.Reviews.contains(ReplayKey(gone))) << "the review of a replay no longer kept stays";

    review = TReviewWindow::Open(nullptr, replay, TViewOptions{}, reviews, replays);
    EXPECT_FALSE(review->Analysing());
    ASSERT_TRUE(review->Review().has_value());
    EXPECT_EQ(review->Review()->Figures.size(), ReviewReplay(replay).Figures.size());
}

// A review that cannot be written is told in the window, which still shows it.
TEST_F(ReviewWindow, AReviewThatCannotBeKeptIsTold)
{
    std::ofstream(folder.File("not-a-folder")) << "x";
    const std::string reviews = folder.File("not-a-folder/reviews.txt");
    const std::unique_ptr<TReviewWindow> review =
        TReviewWindow::Open(nullptr, Drops(2), TViewOptions{}, reviews, folder.File(ReplaysFileName));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !review->Analysing(); }, 60000));
    EXPECT_TRUE(review->Review().has_value());
    EXPECT_FALSE(review->Note.isHidden());
    EXPECT_TRUE(review->Note.text().contains("could not be saved")) << review->Note.text().toStdString();
    EXPECT_EQ(review->Note.accessibleDescription(), review->Note.text());
}

// Game > "Review Game" reviews the game on the screen (its turns so far),
// and Play from Here goes on from the figure shown as a game of its own,
// with the replay's chance, as the replay viewer's does.
TEST_F(ReviewWindow, ReviewGameAndPlayFromHere)
{
    Open();
    EXPECT_FALSE(Action("ReviewGameAction").isEnabled()) << "the menu has no game to review";
    TGameCode code;
    code.Seed = 4242;
    window->Box->PlayCode(code);
    window->Redraw();
    for (int k = 0; k < 6; ++k)
        window->Box->Session().PlayTurn({TTurnKind::Drop, 0});
    window->Redraw();
    ASSERT_TRUE(Action("ReviewGameAction").isEnabled());
    const std::optional<TReplay> played = window->Box->Session().Replay();
    ASSERT_TRUE(played.has_value());
    Action("ReviewGameAction").trigger();
    TReviewWindow *review = Find<TReviewWindow>();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    EXPECT_TRUE(ReplayKey(review->Replay()) == ReplayKey(*played));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !review->Analysing(); }, 60000));
    review->ShowFigure(3);
    ASSERT_EQ(review->Figure(), 3u);
    // The game in play is left for the new one once the player agrees.
    QTimer::singleShot(0, [] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        question->button(QMessageBox::Yes)->click();
    });
    review->PlayFromHere.click();
    EXPECT_FALSE(review->isVisible());
    ASSERT_EQ(window->Box->Page(), TPage::Game);
    EXPECT_TRUE(SavedGameWords(*window->Box->Core()) == PositionAt(*played, 3));
    EXPECT_EQ(window->Box->Core()->Chance(), TChance(code.Seed));
    // Marked as continued from the reviewed game at the figure shown.
    const std::optional<TReplay> continued = window->Box->Session().Replay();
    ASSERT_TRUE(continued.has_value() && continued->From.has_value());
    EXPECT_EQ(continued->From->Turn, 3u);
    EXPECT_EQ(ReplayStartText(continued->From->Start), ReplayStartText(played->Start));
}

// The Replays window and the best games window review the chosen replay.
TEST_F(ReviewWindow, TheReplaysAndTheBestGamesReviewTheChosenReplay)
{
    TReplayRecord record;
    record.Date = 1798000000;
    record.Score = 100;
    record.Rows = 1;
    record.Figures = 6;
    record.Best = true;
    record.Replay = Drops();
    std::ofstream(folder.File(ReplaysFileName), std::ios::binary) << ReplaysText({record});
    TBestGamesFile best;
    const TCategory category = CategoryOf(std::get<TGameCode>(record.Replay.Start).Settings);
    best.Table.Categories[category].Games.push_back({"Ann", 100, 1, 6, record.Date, false});
    SaveBestGames(folder.File(BestGamesFileName), best);
    Open();
    const auto reviewOpened = [&] {
        TReviewWindow *review = Find<TReviewWindow>();
        return review && review->isVisible() && ReplayKey(review->Replay()) == ReplayKey(Drops());
    };

    Action("ReplaysAction").trigger();
    auto *list = Find<TReplaysWindow>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->Review.isEnabled());
    list->Review.click();
    EXPECT_TRUE(reviewOpened());
    Find<TReviewWindow>()->hide();

    ASSERT_EQ(CategoryOf(*window->Options), category) << "the best games open on the options' kind";
    Action("BestGamesAction").trigger();
    auto *table = Find<TBestGamesWindow>();
    ASSERT_NE(table, nullptr);
    table->Table.selectRow(0);
    ASSERT_TRUE(table->Review.isEnabled());
    table->Review.click();
    EXPECT_TRUE(reviewOpened());
}

} // namespace
