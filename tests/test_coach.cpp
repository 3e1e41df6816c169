// The coach: its note after a costly landing and silence after a good one, a
// note made stale by the next turn, the strip it shows in, what a screen
// reader reads of it, and the window with it off and on.

#include "main_window.h"
#include "EngineFixtures.h"
#include "GameParts.h"
#include "UCoach.h"
#include "UCore.h"
#include "UDrawCommon.h"
#include "UGameSession.h"
#include "UOption.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace {

using fixtures::PrepareRowsForBar;
using fixtures::SetBoardSize;

// Four full rows but for column 5, and the bar above that well: dropping it
// removes the four rows; turned flat first, it lands across the well and
// keeps them all.
std::unique_ptr<TCore> ReadyForFourRows()
{
    TMenuOptions options;
    SetBoardSize(options, 12, 22, 8);
    options.SetLimited(true);
    options.SetFigureLimit(30);
    std::unique_ptr<TCore> game = TCore::Create(options.Settings(), TChance(4242));
    PrepareRowsForBar(*game, 4, 5);
    return game;
}

const std::vector<TTurn> IntoTheWell{{TTurnKind::Drop, 0}};
const std::vector<TTurn> AcrossTheWell{{TTurnKind::Turn, 0}, {TTurnKind::Drop, 0}};

std::vector<std::pair<int, int>> Sorted(const std::vector<TCell> &cells)
{
    std::vector<std::pair<int, int>> sorted;
    for (const TCell &cell : cells)
        sorted.emplace_back(cell.Col, cell.Row);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The cells the coach tells the review the figure landed on: the drop's are
// the well's; a turn that leaves the figure falling lands on none.
TEST(LandingCells, AreWhereTheTurnLandsTheFigure)
{
    const std::unique_ptr<TCore> game = ReadyForFourRows();
    EXPECT_EQ(Sorted(LandingCells(*game, {TTurnKind::Drop, 0})),
              (std::vector<std::pair<int, int>>{{5, 17}, {5, 18}, {5, 19}, {5, 20}}));
    EXPECT_TRUE(LandingCells(*game, {TTurnKind::Fall, 3}).empty());
    EXPECT_TRUE(LandingCells(*game, {TTurnKind::Turn, 0}).empty());
}

// Regression guard for a note of "10001281 points": a place from which the
// hint's look-ahead sees the game end loses millions by its count, which is
// said in words, not as points.
TEST(CoachWords, SayThePointsLostOrThatTheGameEndsSooner)
{
    const struct {
        TGrade Grade;
        int Lost;
        const char *Said;
    } cases[] = {
        {TGrade::Mistake, 900, "Mistake: 900 points less than the best place"},
        {TGrade::Blunder, 2160, "Blunder: 2160 points less than the best place"},
        {TGrade::Blunder, 10001281, "Blunder: the game ends sooner from this place than from the best place"},
    };
    for (const auto &c : cases) {
        TCoachNote note;
        note.Grade = c.Grade;
        note.Lost = c.Lost;
        EXPECT_EQ(TCoachStrip::Words(note).toStdString(), c.Said);
    }
}

// Regression guard for a grade's name left in English: the words marked for
// translation are the names the review gives, grade by grade.
TEST(CoachWords, TheGradesMarkedForTranslationAreTheReviewsNames)
{
    for (const TGradeBound &bound : GradeBounds)
        EXPECT_STREQ(CoachGradeWords[static_cast<std::size_t>(bound.Grade)], GradeName(bound.Grade));
}

// A game session on its own, the coach following it as the window does.
class CoachFollowing : public ViewWindow {
protected:
    explicit CoachFollowing(TCoach::TGrader grader = ReviewLanding) : coach(std::move(grader))
    {
        coach.SetOn(true);
        coach.Graded = [this] { ++graded; };
        session.AdoptGame(ReadyForFourRows());
        coach.Follow(&session);
    }
    void Play(const std::vector<TTurn> &turns)
    {
        for (const TTurn &turn : turns) {
            session.PlayTurn(turn);
            coach.Follow(&session);
        }
    }
    // Waits for the grade of the landing last played.
    bool WaitForGrade(int count = 1)
    {
        return QTest::qWaitFor([&] { return graded >= count; }, 60000);
    }

    TMenuOptions options;
    TGameSession session{options};
    TCoach coach;
    int graded = 0;
};

TEST_F(CoachFollowing, SpeaksAfterALandingThatThrowsAFourRowRemovalAwayAndGoesWithTheNextTurn)
{
    int changes = 0;
    coach.Changed = [&] { ++changes; };
    Play(AcrossTheWell);
    ASSERT_TRUE(WaitForGrade());
    ASSERT_TRUE(coach.Note().has_value());
    const TCoachNote &note = *coach.Note();
    EXPECT_GE(note.Grade, TGrade::Mistake);
    EXPECT_EQ(Sorted(note.Hinted), (std::vector<std::pair<int, int>>{{5, 17}, {5, 18}, {5, 19}, {5, 20}}));
    EXPECT_EQ(note.Played.size(), 4u);
    EXPECT_EQ(note.Board.Get(5, 17), 0) << "the board is the one the figure found, the well open";
    EXPECT_EQ(TCoachStrip::Words(note).toStdString(),
              std::string(GradeName(note.Grade)) + ": " + std::to_string(note.Lost) +
                  " points less than the best place");
    EXPECT_EQ(changes, 1);
    Play({{TTurnKind::Fall, 2}});
    EXPECT_FALSE(coach.Note().has_value()) << "the next turn keeps the note";
    EXPECT_EQ(changes, 2);
}

// Regression guard for a coach that speaks after every landing: the hint's
// own place, here the drop into the well, says nothing.
TEST_F(CoachFollowing, SaysNothingAfterTheHintsOwnLanding)
{
    session.ShowHint();
    ASSERT_NE(session.Hint(), nullptr);
    const std::vector<TTurn> way = session.Hint()->Way;
    Play(way);
    ASSERT_TRUE(WaitForGrade());
    EXPECT_FALSE(coach.Note().has_value());
}

// Regression guard for a landing graded from where an undo left the figure:
// the flat bar moved a column aside, still across the well, and brought down
// to just above the rows can no longer turn into the well, so from there its
// landing would cost nothing. After the undo the
// figure's start is known again, and the landing played again is graded
// from it, as the first was.
TEST_F(CoachFollowing, SpeaksAgainAfterTheLandingIsUndoneAndPlayedAgain)
{
    Play({{TTurnKind::Turn, 0}, {TTurnKind::Right, 2}});
    int lowest = 0;
    for (int step = 2; step < 30; ++step)
        if (const std::optional<TTurnMove> move = session.Core()->MoveOf({TTurnKind::Fall, step}); move && !move->Lands)
            lowest = step;
    ASSERT_GT(lowest, 0);
    Play({{TTurnKind::Fall, lowest}, {TTurnKind::Drop, 0}});
    ASSERT_TRUE(WaitForGrade());
    ASSERT_TRUE(coach.Note().has_value());
    const int lost = coach.Note()->Lost;
    session.Undo(0);
    coach.Follow(&session);
    EXPECT_FALSE(coach.Note().has_value()) << "the undo keeps the note";
    Play({{TTurnKind::Drop, 0}});
    ASSERT_TRUE(WaitForGrade(2));
    ASSERT_TRUE(coach.Note().has_value());
    EXPECT_EQ(coach.Note()->Lost, lost);
}

// A grade that takes its time, released by the test.
class SlowCoach : public CoachFollowing {
protected:
    SlowCoach()
        : CoachFollowing([this](const TCore &before, const std::vector<TCell> &played, TSolver &solver) {
              start.set_value();
              released.wait();
              return ReviewLanding(before, played, solver);
          })
    {
    }
    ~SlowCoach() override { Release(); }
    void Release()
    {
        if (!done) {
            done = true;
            release.set_value();
        }
    }
    // Under way: the grade is no longer waiting, which the next turn would drop.
    bool Started() { return started.wait_for(std::chrono::seconds(60)) == std::future_status::ready; }
    std::promise<void> start;
    std::future<void> started{start.get_future()};
    std::promise<void> release;
    std::shared_future<void> released{release.get_future().share()};
    bool done = false;
};

// Regression guard for a note shown over the position after the one it
// speaks of: a grade that arrives after the next turn is dropped.
TEST_F(SlowCoach, AGradeThatArrivesAfterTheNextTurnIsDropped)
{
    Play(AcrossTheWell);
    ASSERT_TRUE(Started());
    Play({{TTurnKind::Fall, 2}});
    Release();
    ASSERT_TRUE(WaitForGrade());
    EXPECT_FALSE(coach.Note().has_value());
}

TEST_F(SlowCoach, AGradeThatArrivesBeforeTheNextTurnIsShown)
{
    Play(AcrossTheWell);
    Release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return coach.Note().has_value(); }, 60000));
}

// ---------------------------------------------------------------------------
// The window

// The game's view wherever the window holds it.
QWidget &GameView(TMainWindow &plenko)
{
    QWidget *central = plenko.centralWidget();
    if (QWidget *strip = central->findChild<QWidget *>("CoachStrip"); strip)
        for (QObject *child : central->children())
            if (auto *widget = qobject_cast<QWidget *>(child); widget && widget != strip)
                return *widget;
    return *central;
}

TEST_F(ViewWindow, CoachOffTheWindowIsAsItWasAndOnItGrowsByTheStripWithTheGameUnchanged)
{
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        std::filesystem::remove_all(folder.File("config"));
        TMainWindow &plenko = Open();
        for (int k = 1; k < zoom; ++k)
            Action("ZoomInAction").trigger();
        plenko.show();
        plenko.Box->LoadGame(ReadyForFourRows());
        plenko.Redraw();
        ASSERT_FALSE(Action("CoachAction").isChecked()) << "the coach is off by default";
        const QSize size = plenko.size();
        const QImage window = plenko.grab().toImage();
        const QImage game = View().grab().toImage();
        const QPoint origin = View().mapTo(&plenko, QPoint(0, 0));

        Action("CoachAction").trigger();
        ASSERT_TRUE(Action("CoachAction").isChecked());
        EXPECT_EQ(plenko.size(), size + QSize(0, TCoachStrip::Height * zoom));
        EXPECT_EQ(GameView(plenko).grab().toImage(), game) << "the coach changed the game's picture";
        EXPECT_EQ(GameView(plenko).mapTo(&plenko, QPoint(0, 0)), origin) << "the game moved in the window";

        Action("CoachAction").trigger();
        EXPECT_EQ(plenko.size(), size);
        EXPECT_EQ(plenko.grab().toImage(), window) << "the coach turned off left the window changed";
        EXPECT_EQ(&View(), &GameView(plenko)) << "off, the game's view is the window's client again";
    }
}

TEST_F(ViewWindow, TheCoachComesBackAtTheNextStart)
{
    Open();
    Action("CoachAction").trigger();
    TMainWindow &again = Open();
    EXPECT_TRUE(Action("CoachAction").isChecked());
    EXPECT_NE(again.centralWidget()->findChild<QWidget *>("CoachStrip"), nullptr);
    Action("CoachAction").trigger();
    Open();
    EXPECT_FALSE(Action("CoachAction").isChecked());
}

TEST_F(ViewWindow, TheStripsNoteIsReadByAScreenReaderAndItsUndoTakesTheLandingBack)
{
    TMainWindow &plenko = Open();
    plenko.show();
    Action("CoachAction").trigger();
    plenko.Box->LoadGame(ReadyForFourRows());
    plenko.Redraw();
    auto *strip = static_cast<TCoachStrip *>(plenko.findChild<QWidget *>("CoachStrip"));
    ASSERT_NE(strip, nullptr);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(strip);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), "Coach");
    EXPECT_EQ(reader->text(QAccessible::Description), "") << "nothing said before a landing";

    for (const TTurn &turn : AcrossTheWell) {
        plenko.Box->Common->PlayTurn(turn);
        plenko.Redraw();
    }
    const bool spoke = QTest::qWaitFor([&] { return !strip->Said.text().isEmpty(); }, 60000);
    ASSERT_TRUE(spoke);
    const QString said = strip->Said.text();
    EXPECT_TRUE(said.endsWith(" points less than the best place")) << said.toStdString();
    const QString description = reader->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(said)) << description.toStdString();
    EXPECT_TRUE(description.contains("Ctrl+Z")) << "the undo key is named: " << description.toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&strip->Said)->text(QAccessible::Name), said);

    EXPECT_TRUE(strip->Undo.isVisible());

    const std::size_t landed = plenko.Box->Session().History().Done();
    strip->Undo.click();
    EXPECT_EQ(plenko.Box->Session().History().Done(), landed - 1);
    EXPECT_TRUE(strip->Said.text().isEmpty()) << "the undo keeps the note";
    EXPECT_EQ(reader->text(QAccessible::Description), "");
}

} // namespace
