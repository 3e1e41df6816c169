#include "UCoach.h"

#include "UCore.h"
#include "UDrawCommon.h"
#include "UGameSession.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The same position, as far as the coach cares: the board, the figure, the
// counters and the settings.
bool SamePosition(const TCore &a, const TCore &b)
{
    return a.Board() == b.Board() && a.Falling() == b.Falling() && a.Counters() == b.Counters() &&
           a.Settings() == b.Settings();
}

// Undo reaches this far back with its figure's start known; older starts are
// forgotten (a landing after an undo past them is graded from where the
// undo left the figure).
constexpr std::size_t EnteredKept = 64;

} // namespace

TCoach::TCoach(TGrader grader, QObject *parent) : QObject(parent), grader(std::move(grader)) {}

TCoach::~TCoach() = default;

void TCoach::SetOn(bool turnedOn)
{
    if (on == turnedOn)
        return;
    on = turnedOn;
    Forget();
}

void TCoach::Forget()
{
    entered.clear();
    last.reset();
    lastDone = 0;
    Silence();
}

void TCoach::Silence()
{
    ++serial;
    if (grading.stop_possible())
        grading.request_stop();
    if (note) {
        note.reset();
        if (Changed)
            Changed();
    }
}

void TCoach::Follow(const TGameSession *session)
{
    const TCore *core = session ? session->Core() : nullptr;
    if (!on || !core) {
        if (last)
            Forget();
        return;
    }
    const std::size_t done = session->History().Done();
    if (last && done == lastDone && SamePosition(*last, *core))
        return;
    const std::vector<TTurn> turns = session->History().Played();
    if (FollowOneTurn(done, turns, *core))
        return;
    // Anything else (an undo, a restart, another game): the note goes.
    Silence();
    FindFigureStart(done, turns, *core);
    last = core->Clone();
    lastDone = done;
}

bool TCoach::FollowOneTurn(std::size_t done, const std::vector<TTurn> &turns, const TCore &core)
{
    // One turn on from the position last followed: the turn the player (or
    // a redo) just played.
    if (!last || done != lastDone + 1 || done != turns.size())
        return false;
    const TTurn turn = turns.back();
    std::unique_ptr<TCore> played = last->Clone();
    const TTurnResult result = played->Play(turn);
    if (!SamePosition(*played, core))
        return false;
    Silence();
    if (result.Landed && !entered.empty())
        Grade(*entered.back().Game, LandingCells(*last, turn), entered.back().Game->Board());
    if (result.Landed && !result.GameOver) {
        entered.push_back({done, core.Clone()});
        if (entered.size() > EnteredKept)
            entered.erase(entered.begin());
    }
    last = std::move(played);
    lastDone = done;
    return true;
}

void TCoach::FindFigureStart(std::size_t done, const std::vector<TTurn> &turns, const TCore &core)
{
    // The figure's start is the newest one kept that the turns since lead
    // from to this position, else this position itself.
    std::erase_if(entered, [done](const TEntered &start) { return start.Done > done; });
    bool found = false;
    if (!entered.empty() && turns.size() == done) {
        std::unique_ptr<TCore> replayed = entered.back().Game->Clone();
        bool landed = false;
        for (std::size_t k = entered.back().Done; k < done && !landed; ++k)
            landed = replayed->Play(turns[k]).Landed;
        found = !landed && SamePosition(*replayed, core);
    }
    if (!found) {
        entered.clear();
        entered.push_back({done, core.Clone()});
    }
}

void TCoach::Grade(const TCore &beforeFigure, std::vector<TCell> played, const TField &board)
{
    if (played.empty())
        return;
    const unsigned asked = serial;
    std::shared_ptr<const TCore> before = beforeFigure.Clone();
    // The worker is joined before this object goes, and Qt drops what was
    // posted to an object that has gone.
    // A grade still waiting when the next turn comes is dropped; one under
    // way is told and dropped on arrival.
    grading = worker.Run([this, asked, before, played = std::move(played), board](std::stop_token, TSolver &solver) {
        const TFigureReview review = grader(*before, played, solver);
        std::optional<TCoachNote> said;
        if (review.Grade >= CoachSpeaksFrom)
            said = TCoachNote{review.Grade, static_cast<int>(std::min(std::round(review.Lost()), 2e9)), board,
                              review.Played, review.Hinted};
        QMetaObject::invokeMethod(this, [this, asked, said] { Arrived(asked, said); }, Qt::QueuedConnection);
    });
}

void TCoach::Arrived(unsigned asked, std::optional<TCoachNote> said)
{
    // Made for a position that is no longer the one in play.
    if (asked == serial && on && said) {
        note = std::move(said);
        if (Changed)
            Changed();
    }
    if (Graded)
        Graded();
}

// ---------------------------------------------------------------------------

namespace {

// The strip's look, at actual size: a margin, the small board's cell.
constexpr int Margin = 8;
constexpr QColor StripColour{24, 24, 24};
constexpr QColor BlockColour{110, 110, 110};
constexpr QColor PlayedColour{200, 120, 40};
constexpr QColor HintColour{0, 230, 230};

} // namespace

TCoachStrip::TCoachStrip(QWidget *parent, std::function<void()> undo) : QWidget(parent)
{
    setObjectName("CoachStrip");
    setAccessibleName(tr("Coach"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Said.setObjectName("CoachNote");
    Advice.setObjectName("CoachAdvice");
    Said.setWordWrap(true);
    Advice.setWordWrap(true);
    for (QLabel *label : {&Said, &Advice}) {
        QPalette words = label->palette();
        words.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(words);
    }
    Undo.setObjectName("CoachUndo");
    Undo.setText(tr("Undo"));
    Undo.setAccessibleName(tr("Undo the landing"));
    // The keys stay with the game; the undo key does what the button does.
    Undo.setFocusPolicy(Qt::NoFocus);
    connect(&Undo, &QPushButton::clicked, this, [undo = std::move(undo)] { undo(); });
    auto *words = new QVBoxLayout;
    words->addWidget(&Said);
    words->addWidget(&Advice);
    words->addStretch();
    auto *row = new QHBoxLayout(this);
    row->addWidget(&Undo, 0, Qt::AlignVCenter);
    row->addLayout(words, 1);
    Show(std::nullopt, {});
    SetZoom(1);
}

void TCoachStrip::SetZoom(int newZoom)
{
    zoom = newZoom;
    setFixedSize(TDrawCommon::ClientWidth * zoom, Height * zoom);
    QFont font = this->font();
    font.setPixelSize(13 * zoom);
    Advice.setFont(font);
    Undo.setFont(font);
    font.setBold(true);
    font.setPixelSize(14 * zoom);
    Said.setFont(font);
    // Room on the left for the small board.
    layout()->setContentsMargins(BoardBox().right() + Margin * zoom, Margin * zoom, Margin * zoom, Margin * zoom);
    layout()->setSpacing(Margin * zoom);
    update();
}

QString TCoachStrip::GradeWords(TGrade grade) { return tr(GradeName(grade)); }

QString TCoachStrip::Words(const TCoachNote &note)
{
    if (note.Lost >= GameEndingLoss)
        return tr("%1: the game ends sooner from this place than from the best place").arg(GradeWords(note.Grade));
    return tr("%1: %2 points less than the best place").arg(GradeWords(note.Grade)).arg(note.Lost);
}

void TCoachStrip::Show(const std::optional<TCoachNote> &note, const QString &undoKey)
{
    shown = note;
    const QString said = note ? Words(*note) : QString();
    const QString advice =
        note ? tr("The best place is outlined on the small board; %1 or Undo takes the landing back.").arg(undoKey)
             : QString();
    Said.setText(said);
    Advice.setText(advice);
    // A label with a name of its own is read by that name: the words are it.
    Said.setAccessibleName(said);
    Advice.setAccessibleName(advice);
    Undo.setVisible(note.has_value());
    const QString description = note ? said + ". " + advice : QString();
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
        // Sent whether or not a reader listens, as the screen's own changes are.
        QAccessibleEvent named(&Said, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    update();
}

QRect TCoachStrip::BoardBox() const
{
    // The tallest board fits the strip: a cell of whole pixels, 4 at the usual 20 rows.
    const int rows = shown ? shown->Board.RowCount() - 2 : 20;
    const int columns = shown ? shown->Board.ColCount() - 2 : 10;
    const int cell = std::max(1, (Height - 2 * Margin) / std::max(rows, 1)) * zoom;
    return QRect(Margin * zoom, Margin * zoom, columns * cell, rows * cell);
}

void TCoachStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), StripColour);
    if (!shown)
        return;
    const QRect box = BoardBox();
    const TField &board = shown->Board;
    const int columns = board.ColCount() - 2;
    const int rows = board.RowCount() - 2;
    if (columns <= 0 || rows <= 0)
        return;
    const int cell = box.width() / columns;
    painter.fillRect(box, Qt::black);
    const auto cellRect = [&](int c, int r) { return QRect(box.left() + (c - 1) * cell, box.top() + (r - 1) * cell, cell, cell); };
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r)
            if (board.Get(c, r) != 0)
                painter.fillRect(cellRect(c, r).adjusted(0, 0, -1, -1), BlockColour);
    // The player's place filled, the hint's outlined: told apart by shape,
    // not only by colour.
    for (const TCell &played : shown->Played)
        painter.fillRect(cellRect(played.Col, played.Row).adjusted(0, 0, -1, -1), PlayedColour);
    painter.setPen(QPen(HintColour, zoom));
    for (const TCell &hinted : shown->Hinted)
        painter.drawRect(cellRect(hinted.Col, hinted.Row).adjusted(0, 0, -zoom, -zoom));
    painter.setPen(QPen(Qt::darkGray, zoom));
    painter.drawRect(box.adjusted(-zoom, -zoom, 0, 0));
}
