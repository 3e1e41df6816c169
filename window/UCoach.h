// TCoach: a note after a costly landing, in a strip below the game; TCoachStrip shows it.
#pragma once

#include "UReview.h"
#include "UWorker.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class TCore;
class TGameSession;

// What the coach says of one landing: its grade, the points it lost against
// the hint's place, and the board as the figure found it with both places.
struct TCoachNote {
    TGrade Grade = TGrade::Best;
    int Lost = 0;
    TField Board{0, 0};
    std::vector<TCell> Played;
    std::vector<TCell> Hinted;
};

// The grades' English names as GradeName gives them, in the order of TGrade,
// marked here for translation (the tests check that the two agree).
inline constexpr std::array<const char *, 5> CoachGradeWords{
    QT_TRANSLATE_NOOP("TCoachStrip", "Best"),       QT_TRANSLATE_NOOP("TCoachStrip", "Good"),
    QT_TRANSLATE_NOOP("TCoachStrip", "Inaccuracy"), QT_TRANSLATE_NOOP("TCoachStrip", "Mistake"),
    QT_TRANSLATE_NOOP("TCoachStrip", "Blunder")};

// The coach speaks only when a landing lost at least this grade's bound.
inline constexpr TGrade CoachSpeaksFrom = TGrade::Mistake;

// Follows the game in play turn by turn. After a landing it grades the figure
// on a worker thread from the game as it stood before the figure's first
// turn, and when the loss is worth a word it tells `Spoke` on the event loop.
// Any turn after that, an undo or another game silences it: the note belongs
// to the position it was made for, and a grade that arrives after the next
// turn is dropped.
class TCoach : public QObject {
public:
    // How a landing is graded (on the worker thread): the game before the
    // figure's first turn, the cells it came to rest on.
    using TGrader = std::function<TFigureReview(const TCore &, const std::vector<TCell> &, TSolver &)>;

    explicit TCoach(TGrader grader = ReviewLanding, QObject *parent = nullptr);
    ~TCoach() override;

    // Off, it follows nothing and says nothing.
    void SetOn(bool on);
    bool On() const { return on; }
    // After every change of the screen: the game on it, or none on the menu.
    void Follow(const TGameSession *session);

    // The note for the position in play, if any.
    const std::optional<TCoachNote> &Note() const { return note; }
    // Told on the event loop whenever the note comes or goes.
    std::function<void()> Changed;
    // Told on the event loop whenever a grade comes back, spoken or not
    // (the tests wait on it).
    std::function<void()> Graded;

private:
    void Forget();
    void Silence();
    // Follow's steps. The turn played since the position last followed, when
    // that is what happened (false otherwise); then, for anything else, the
    // start of the figure in play.
    bool FollowOneTurn(std::size_t done, const std::vector<TTurn> &turns, const TCore &core);
    void FindFigureStart(std::size_t done, const std::vector<TTurn> &turns, const TCore &core);
    void Grade(const TCore &beforeFigure, std::vector<TCell> played, const TField &board);
    void Arrived(unsigned serial, std::optional<TCoachNote> said);

    TGrader grader;
    bool on = false;
    // The game as it stood when the figure in play entered, and how many
    // turns of the history led there; one a figure, the newest last, so that
    // an undo past a landing finds the figure's start again.
    struct TEntered {
        std::size_t Done;
        std::unique_ptr<TCore> Game;
    };
    std::vector<TEntered> entered;
    // The position last followed and the turns that led to it.
    std::unique_ptr<TCore> last;
    std::size_t lastDone = 0;
    // Changes with every turn followed, so that a grade made for an older
    // position is known when it arrives.
    unsigned serial = 0;
    std::optional<TCoachNote> note;
    std::stop_source grading{std::nostopstate};
    // Last, so that its job is stopped before what it reports to goes.
    TWorker worker;
};

// The strip below the game that shows the coach's note: the note, a small
// copy of the board with the hint's place outlined (the player's place
// filled), and an Undo button. It grows with the game's zoom.
class TCoachStrip : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TCoachStrip)

public:
    // Its height at actual size; the width is the game's.
    static constexpr int Height = 96;

    TCoachStrip(QWidget *parent, std::function<void()> undo);
    void SetZoom(int zoom);
    // Shows `note`, or nothing; `undoKey` names the key that takes the
    // landing back. A screen reader hears the change.
    void Show(const std::optional<TCoachNote> &note, const QString &undoKey);
    // What the note says, in words ("Mistake: 900 points less than the best place").
    static QString Words(const TCoachNote &note);
    // A grade's name in the player's language.
    static QString GradeWords(TGrade grade);

    QLabel Said;
    QLabel Advice;
    QPushButton Undo;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The small board's box, in widget pixels.
    QRect BoardBox() const;
    std::optional<TCoachNote> shown;
    int zoom = 1;
};
