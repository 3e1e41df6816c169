/*
 * Steps through a replayed game figure by figure, showing for each the two places, their worth and
 * the grade, and draws a graph of the whole game. A review is either given to the constructor or
 * made by a run that a timer polls; both ways end in Reviewed, which stores it and lends it to the
 * graph. From then on buttons, keys and clicks on the graph go through ShowFigure, which moves the
 * player to the figure's first turn and calls ShowState. ShowState rebuilds the board, labels and
 * buttons from `run`, `review` and `figure`, so these must be set before it is called. Open
 * connects the window with the files.
 */
#include "UReviewWindow.h"

#include "UBestGamesWindow.h"
#include "UBoardView.h"
#include "UMainWindow.h"
#include "ULowerWords.h"
#include "UReplayFile.h"
#include "UReviewFile.h"
#include "UScreenItems.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <set>
#include <cmath>
#include <thread>

namespace {

// The grades' names as the review names them, for the translations.
constexpr const char *GradeWords[] = {
    QT_TRANSLATE_NOOP("TReviewWindow", "Best"),    QT_TRANSLATE_NOOP("TReviewWindow", "Good"),
    QT_TRANSLATE_NOOP("TReviewWindow", "Inaccuracy"), QT_TRANSLATE_NOOP("TReviewWindow", "Mistake"),
    QT_TRANSLATE_NOOP("TReviewWindow", "Blunder"),
};
static_assert(std::size(GradeWords) == GradeBounds.size(), "a name for every grade");

// How often the window asks the analysis how far it is: often enough for
// the bar to move smoothly, and the asking costs next to nothing.
constexpr int PollMilliseconds = 50;

QPen OutlinePen(const TOutlineLook &look)
{
    QPen pen(QColor::fromRgb(look.Color));
    pen.setWidth(2);
    // A square cap would lengthen each dash by a pixel at both ends and so close the gap of two
    // pixels.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // In pen widths: three pixels' worth on, two off.
    if (look.Dashed)
        pen.setDashPattern({1.5, 1});
    return pen;
}

void PaintOutline(QPainter &painter, const TBoardPlace &place, const std::vector<TCell> &cells, const TOutlineLook &look)
{
    painter.setPen(OutlinePen(look));
    painter.setBrush(Qt::NoBrush);
    // The pen of width 2 straddles the rectangle's edge: a rectangle one
    // pixel further in than the inset puts its outer pixel at the inset.
    const int in = look.Inset + 1;
    // In a cell 20 pixels wide an inset of 5 makes `in` 6 and the rectangle 8 wide, from 6 to 14;
    // the pen covers 5 to 15, which leaves 5 pixels free on either side.
    for (const TCell &cell : cells)
        painter.drawRect(QRect(place.CellLeft(cell.Col) + in, place.CellTop(cell.Row) + in, place.CellWidth - 2 * in,
                               place.CellHeight - 2 * in));
}

// Relies on the grades being numbered from best to worst, so that Blunder passes as well as
// Mistake.
bool IsMistake(const TFigureReview &figure) { return figure.Grade >= TGrade::Mistake; }

// Rounds to the nearest whole number, halves away from zero. Each number is rounded on its own:
// 10.4 and 12.6 read as 10 and 13, while a difference of 2.2 reads as 2.
int Points(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

QString GradeText(TGrade grade)
{
    // The review's own names are the English words the table above holds.
    const char *name = GradeName(grade);
    // tr looks the word up under this class's context, the same one the table marks its words
    // with.
    return TReviewWindow::tr(name);
}

// Both callbacks do nothing: what the base class reports through them, key presses among it, has
// no effect on the review.
TReviewBoard::TReviewBoard(QWidget *parent) : TScreenView(parent, [](int, int) {}, [](const TKeyPress &) {}) {}

void TReviewBoard::SetPlaces(const TBoardView *shownBoard, std::vector<TCell> playedCells, std::vector<TCell> hintedCells)
{
    // Borrowed from the items of the window's box, not owned, so ShowState passes it anew each
    // time. Null means that nothing is outlined.
    board = shownBoard;
    played = std::move(playedCells);
    hinted = std::move(hintedCells);
    update();
}

void TReviewBoard::paintEvent(QPaintEvent *event)
{
    // The screen is painted first, so that the outlines lie over it. They are placed in the
    // screen's unscaled pixels, hence the scaling by the zoom below.
    TScreenView::paintEvent(event);
    if (!board)
        return;
    QPainter painter(this);
    painter.scale(Zoom(), Zoom());
    PaintOutline(painter, board->Place, played, PlayedOutline);
    PaintOutline(painter, board->Place, hinted, HintedOutline);
}

TOutlineLegend::TOutlineLegend(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Legend"));
    setAccessibleDescription(tr("Your place: solid blue outline. The hint's place: dashed orange outline."));
}

QSize TOutlineLegend::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Room for both entries on one line: the longer text plus the first is never less than the two
    // together. The remaining 100 pixels hold the marks and gaps, 2 + 2 * (side + 26), up to a
    // side of 23.
    return {40 + std::max(metrics.horizontalAdvance(tr("Your place")), metrics.horizontalAdvance(tr("The hint's place"))) +
                metrics.horizontalAdvance(tr("Your place")) + 60,
            metrics.height() + 8};
}

void TOutlineLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    int x = 2;
    const int y = 4;
    const int side = metrics.height() - 2;
    const struct {
        const TOutlineLook &Look;
        QString Text;
    } entries[] = {{PlayedOutline, tr("Your place")}, {HintedOutline, tr("The hint's place")}};
    for (const auto &entry : entries) {
        painter.fillRect(QRect(x, y, side, side), Qt::black);
        painter.setPen(OutlinePen(entry.Look));
        painter.drawRect(QRect(x + 3, y + 3, side - 6, side - 6));
        x += side + 6;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(x, y - 2, metrics.horizontalAdvance(entry.Text) + 4, metrics.height() + 4),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.Text);
        x += metrics.horizontalAdvance(entry.Text) + 20;
    }
}

TReviewGraph::TReviewGraph(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Points lost per figure, and your score against the par"));
    setMinimumHeight(110);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize TReviewGraph::sizeHint() const { return {560, 120}; }

void TReviewGraph::SetReview(const TReview *shown)
{
    // Lent by the window, whose `review` it points into, so whoever clears or replaces that review
    // must call this again before the next paint.
    review = shown;
    update();
}

void TReviewGraph::SetCurrent(std::size_t figure)
{
    current = figure;
    update();
}

std::size_t TReviewGraph::FigureAt(int x) const
{
    if (!review || review->Figures.empty() || width() <= 0)
        return 0;
    const std::size_t count = review->Figures.size();
    // With 40 figures on 560 pixels a strip is 14 wide, so x = 30 gives 30 * 40 / 560 = 2.14,
    // figure 2. Left of the graph counts as 0, and the right edge, which would give 40, is brought
    // back to 39.
    const double at = std::floor(static_cast<double>(std::max(x, 0)) * static_cast<double>(count) / width());
    return std::min(static_cast<std::size_t>(at), count - 1);
}

void TReviewGraph::mousePressEvent(QMouseEvent *event)
{
    // Checked here because FigureAt answers 0 for an empty review too, where there is no figure 0
    // to pick.
    if (review && !review->Figures.empty() && OnPick)
        OnPick(FigureAt(static_cast<int>(std::floor(event->position().x()))));
    event->accept();
}

double TReviewGraph::Left(std::size_t figure) const
{
    // Also asked for the figure one past the last, which gives the full width and so the right
    // edge of the last strip. It divides by the number of figures, so there must be a review that
    // has some.
    return static_cast<double>(figure) * width() / static_cast<double>(review->Figures.size());
}

void TReviewGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(16, 16, 24));
    // The painting steps and Left use the review without checking it, so this return has to come
    // before them. The bars come first, the lines lie over them, and the marker over both.
    if (!review || review->Figures.empty())
        return;
    PaintLosses(painter);
    PaintScores(painter);
    PaintLegend(painter);
    // The figure shown.
    const double x = (Left(current) + Left(current + 1)) / 2;
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(QPointF(x, 0), QPointF(x, height()));
}

void TReviewGraph::PaintLosses(QPainter &painter) const
{
    const std::vector<TFigureReview> &figures = review->Figures;
    const double count = static_cast<double>(figures.size());
    const double h = height();
    // The bars take the lower half, scaled to the largest loss. A game ended
    // sooner stands as tall as the least Blunder, so that its millions do not
    // flatten every other bar.
    const auto barLoss = [](const TFigureReview &figure) {
        return figure.EndsSooner() ? GradeBounds[static_cast<std::size_t>(TGrade::Mistake)].LostBelow : figure.Lost();
    };
    // Starting at 1 keeps the division below defined when no points were lost, and keeps a loss of
    // a fraction of a point from filling the whole half.
    double mostLost = 1;
    for (const TFigureReview &figure : figures)
        mostLost = std::max(mostLost, barLoss(figure));
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const double lost = barLoss(figures[k]);
        if (lost <= 0)
            continue;
        // With a height of 120 and a largest loss of 200, a loss of 50 gives 50 / 200 * 60 = 15
        // pixels. However small, a loss keeps one pixel and stays visible.
        const double bar = std::max(1.0, lost / mostLost * h * 0.5);
        const QColor colour = IsMistake(figures[k]) ? QColor(230, 60, 60)
                              : figures[k].Grade == TGrade::Inaccuracy ? QColor(230, 190, 60)
                                                                       : QColor(150, 150, 150);
        // Bars are set a pixel apart only where a strip is wider than three pixels: on a width of
        // 560 that holds up to 186 figures. Beyond that the gap would eat too much of the bar.
        painter.fillRect(QRectF(Left(k), h - bar, std::max(1.0, Left(k + 1) - Left(k) - (count < width() / 3.0 ? 1 : 0)), bar),
                         colour);
    }
}

void TReviewGraph::PaintScores(QPainter &painter) const
{
    const std::vector<TFigureReview> &figures = review->Figures;
    const double h = height();
    // The score lines take the whole height, scaled to the larger end.
    double most = 1;
    for (const TFigureReview &figure : figures)
        most = std::max(most, static_cast<double>(figure.ScoreAfter));
    // Both lines share one scale, so that their heights can be compared at every figure.
    for (int score : review->ParScoreAfter)
        most = std::max(most, static_cast<double>(score));
    const auto line = [&](auto scoreOf, std::size_t n, const TOutlineLook &look) {
        QPolygonF points;
        // Each point sits in the middle of its figure's strip. At a height of 120, a score of 0
        // lies at 118 and the highest at 4, so the pen is not cut off at the edges.
        for (std::size_t k = 0; k < n; ++k)
            points << QPointF((Left(k) + Left(k + 1)) / 2, h - 2 - scoreOf(k) / most * (h - 6));
        QPen pen = OutlinePen(look);
        // Replaces the short dashes meant for a cell's outline: at a pen width of 2 these are 8
        // pixels on and 6 off, which suits a long line.
        if (look.Dashed)
            pen.setDashPattern({4, 3});
        painter.setPen(pen);
        painter.drawPolyline(points);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn before the player's line, which therefore stays on top where they meet. The par may
    // have more or fewer figures than the game, so the line stops at the shorter of the two.
    if (!review->ParScoreAfter.empty())
        line([&](std::size_t k) { return static_cast<double>(review->ParScoreAfter[k]); },
             std::min(review->ParScoreAfter.size(), figures.size()), HintedOutline);
    line([&](std::size_t k) { return static_cast<double>(figures[k].ScoreAfter); }, figures.size(), PlayedOutline);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void TReviewGraph::PaintLegend(QPainter &painter) const
{
    // What the lines and bars are, in their colours, in the upper left.
    const QFontMetrics metrics(font());
    int textX = 4;
    // Each word starts 12 pixels after the one before it, so the row closes up when the par is
    // left out.
    const auto word = [&](const QString &text, QColor colour) {
        painter.setPen(colour);
        painter.drawText(textX, metrics.ascent() + 2, text);
        textX += metrics.horizontalAdvance(text) + 12;
    };
    word(tr("Your score"), QColor::fromRgb(PlayedOutline.Color));
    if (!review->ParScoreAfter.empty())
        word(tr("Par"), QColor::fromRgb(HintedOutline.Color));
    word(tr("Points lost"), QColor(150, 150, 150));
}

unsigned TReviewWindow::Threads()
{
    // The count may be 0 when the system cannot tell it, and then one thread is used. Two cores
    // give 1, three give 2, and eight still give 2.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 2u);
}

TReviewWindow::TReviewWindow(QWidget *parent, TReplay replay, const TViewOptions &viewOptions, std::optional<TReview> kept)
    : QDialog(parent), Board(this), Legend(this), Graph(this), player(std::move(replay)), box(options, CreateScreenItems)
{
    setWindowTitle(tr("Review"));
    setAccessibleName(tr("Review"));
    box.SetView(viewOptions);
    Board.Screen = &box;
    Board.SetZoom(1);
    Board.setFocusPolicy(Qt::NoFocus);
    // The game's screen reader names the board's screen for its game, and
    // reads its cells and counters as in the game; the description says
    // which figure it is and what it is worth.

    SetUpLines();
    QHBoxLayout *row = MakeStepRow();
    AddActionButton(Buttons, PlayFromHere, tr("Play from &Here"), tr("Play from Here"));
    connect(&PlayFromHere, &QPushButton::clicked, this, [this] {
        // A copy is handed over, so that playing on does not move the review's own player.
        if (OnPlayFromHere && review && !player.Core().IsGameOver())
            OnPlayFromHere(player.Core().Clone());
    });
    connect(&Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    LayOut(row);

    installEventFilter(this);
    // A key press goes to the widget that has the focus, so each of them needs the filter. This
    // must follow LayOut: the layouts make the widgets children of the window, and findChildren
    // finds no others.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    poll.setInterval(PollMilliseconds);
    connect(&poll, &QTimer::timeout, this, &TReviewWindow::Poll);

    // Comes last because both ways end in ShowState, which uses the box, the labels and the
    // buttons set up above. A kept review does not go through OnReviewed, so it is not written
    // again.
    if (kept)
        Reviewed(std::move(*kept));
    else
        StartAnalysis();
}

TReviewWindow::~TReviewWindow() = default;

void TReviewWindow::SetUpLines()
{
    const struct {
        QLabel &Label;
        const char *Name;
    } lines[] = {{FigureLine, QT_TR_NOOP("Figure")},
                 {GradeLine, QT_TR_NOOP("Grade")},
                 {PointsLine, QT_TR_NOOP("Points")},
                 {ScoreLine, QT_TR_NOOP("Score and par")},
                 {Note, QT_TR_NOOP("Note")}};
    for (const auto &line : lines) {
        line.Label.setAccessibleName(tr(line.Name));
        line.Label.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        // Must follow the interaction flags: allowing selection by keyboard sets the policy to
        // click focus, and then Tab would pass the line by.
        line.Label.setFocusPolicy(Qt::StrongFocus);
        line.Label.setWordWrap(true);
    }
    QFont bigger = GradeLine.font();
    bigger.setBold(true);
    bigger.setPointSizeF(bigger.pointSizeF() * 1.3);
    GradeLine.setFont(bigger);
    Note.setVisible(false);
    Progress.setAccessibleName(tr("Analysis"));
    // Percent: the run counts the par line's figures with the player's.
    Progress.setFormat(tr("Analysing: %p%"));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press this
    // one. The step buttons are set the same way.
    Analysis.setAutoDefault(false);
    connect(&Analysis, &QPushButton::clicked, this, &TReviewWindow::CancelOrRestart);
    Graph.OnPick = [this](std::size_t k) { ShowFigure(k); };
}

QHBoxLayout *TReviewWindow::MakeStepRow()
{
    struct TStep {
        QPushButton &Button;
        const char *Text;
        const char *Name;
        QKeySequence Key;
        void (TReviewWindow::*Do)();
    };
    const TStep steps[] = {
        {First, QT_TR_NOOP("|<"), QT_TR_NOOP("The first figure"), QKeySequence(Qt::Key_Home), &TReviewWindow::FirstFigure},
        {PreviousMistakeButton, QT_TR_NOOP("< Mistake"), QT_TR_NOOP("The previous mistake"), QKeySequence(Qt::Key_P),
         &TReviewWindow::PreviousMistake},
        {Previous, QT_TR_NOOP("<"), QT_TR_NOOP("A figure back"), QKeySequence(Qt::Key_Left), &TReviewWindow::PreviousFigure},
        {Next, QT_TR_NOOP(">"), QT_TR_NOOP("A figure on"), QKeySequence(Qt::Key_Right), &TReviewWindow::NextFigure},
        {NextMistakeButton, QT_TR_NOOP("Mistake >"), QT_TR_NOOP("The next mistake"), QKeySequence(Qt::Key_N),
         &TReviewWindow::NextMistake},
        {Last, QT_TR_NOOP(">|"), QT_TR_NOOP("The last figure"), QKeySequence(Qt::Key_End), &TReviewWindow::LastFigure},
    };
    // Made without a parent: LayOut puts it into the window's layout, which then owns it.
    auto *row = new QHBoxLayout;
    for (const TStep &step : steps) {
        step.Button.setText(tr(step.Text));
        step.Button.setAccessibleName(tr(step.Name));
        step.Button.setToolTip(tr(step.Name) + " (" + step.Key.toString(QKeySequence::NativeText) + ")");
        step.Button.setAutoDefault(false);
        row->addWidget(&step.Button);
        connect(&step.Button, &QPushButton::clicked, this, step.Do);
        // The method pointer is copied into the lambda because `steps` is gone once this function
        // returns. Key and button thus call the same method.
        keys.Add(step.Key[0], [this, doStep = step.Do] { (this->*doStep)(); });
    }
    return row;
}

void TReviewWindow::LayOut(QHBoxLayout *row)
{
    auto *top = new QHBoxLayout;
    top->addWidget(&Board, 0, Qt::AlignTop);
    auto *side = new QVBoxLayout;
    side->addWidget(&FigureLine);
    side->addWidget(&GradeLine);
    side->addWidget(&PointsLine);
    side->addWidget(&ScoreLine);
    side->addWidget(&Legend);
    // Takes up the spare height, which keeps the figure's lines at the top and the note, progress
    // bar and analysis button at the bottom.
    side->addStretch();
    side->addWidget(&Note);
    side->addWidget(&Progress);
    side->addWidget(&Analysis);
    top->addLayout(side, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(&Graph);
    layout->addLayout(row);
    layout->addWidget(&Buttons);
    for (QLabel *label : {&FigureLine, &GradeLine, &PointsLine, &ScoreLine})
        label->setMinimumWidth(300);
}

std::unique_ptr<TReviewWindow> TReviewWindow::Open(QWidget *parent, const TReplay &replay, const TViewOptions &view,
                                                   const std::string &reviewsPath, const std::string &replaysPath)
{
    const TReviewsFile file = LoadReviews(reviewsPath);
    QString note;
    if (!file.ReadOnlyBecause.empty())
        note = tr("The review cannot be kept: %1.").arg(LowerWords(file.ReadOnlyBecause));
    if (file.KeptAside > 0)
        note += (note.isEmpty() ? "" : " ") + tr("%n damaged lines of \"%1\" were moved to \"%2\".", nullptr, file.KeptAside)
                                                   .arg(QString::fromStdString(reviewsPath))
                                                   .arg(QString::fromStdString(DamagedReviewsPath(reviewsPath)));
    const std::uint64_t key = ReplayKey(replay);
    std::optional<TReview> kept;
    if (const auto found = file.Reviews.find(key); found != file.Reviews.end())
        kept = found->second.Review;
    auto window = std::make_unique<TReviewWindow>(parent, replay, view, std::move(kept));
    // The paths and the key are copied, since this runs long after Open has returned. Setting it
    // after the constructor has started the analysis is early enough: a result is only fetched by
    // the timer, which needs the event loop.
    window->OnReviewed = [reviewsPath, replaysPath, key](const TReview &made) -> QString {
        try {
            // The reviews of the replays no longer kept go with this one's keeping.
            std::set<std::uint64_t> replays;
            // Read when the review is kept and not when the window opens, so that the set matches
            // the file as it is by then.
            for (const TReplayRecord &record : LoadReplays(replaysPath).Replays)
                replays.insert(ReplayKey(record.Replay));
            const int keptAside = KeepReview(reviewsPath, key, TKeptReview{made.Par, made}, replays);
            if (keptAside > 0)
                return tr("%n damaged lines of \"%1\" were moved to \"%2\".", nullptr, keptAside)
                    .arg(QString::fromStdString(reviewsPath))
                    .arg(QString::fromStdString(DamagedReviewsPath(reviewsPath)));
        } catch (const std::exception &error) {
            // A failure becomes text for the player, so that Poll can go on to show the review
            // though it was not saved.
            return tr("The review could not be saved to \"%1\": %2.")
                .arg(QString::fromStdString(reviewsPath))
                .arg(LowerWords(error.what()));
        }
        return {};
    };
    // Told only now because StartAnalysis, which the constructor may call, clears the note.
    if (!note.isEmpty()) {
        Report(tr("Review"), note);
        window->Tell(note);
    }
    return window;
}

void TReviewWindow::StartAnalysis()
{
    review.reset();
    Graph.SetReview(nullptr);
    run = std::make_unique<TReviewRun>(player.Replay(), Threads());
    Progress.setRange(0, static_cast<int>(run->Total()));
    Progress.setValue(0);
    Tell({});
    poll.start();
    // While the analysis runs the board shows the start of the game, and the finished review opens
    // on the first figure.
    player.Seek(0);
    figure = 0;
    ShowState();
}

void TReviewWindow::CancelOrRestart()
{
    // With a run going the button cancels it; with neither run nor review it starts again. Once
    // there is a review the call does nothing.
    if (!run) {
        if (!review)
            StartAnalysis();
        return;
    }
    poll.stop();
    // The run's end waits for the figures its threads are on, a hint each.
    run.reset();
    Tell(tr("The analysis was cancelled."));
    ShowState();
}

void TReviewWindow::Poll()
{
    if (!run)
        return;
    // The maximum goes first, because a progress bar ignores a value that lies above it.
    Progress.setMaximum(static_cast<int>(run->Total()));
    Progress.setValue(static_cast<int>(run->Done()));
    if (!run->Finished())
        return;
    poll.stop();
    std::optional<TReview> made = run->Take();
    const std::string failure = run->Failure();
    // Take and Failure have to be read before the run is gone, and the run must be gone before
    // ShowState, which takes a run that exists for an analysis still under way.
    run.reset();
    if (!made) {
        const QString why = tr("The game cannot be analysed: %1.").arg(LowerWords(failure));
        Report(tr("Review"), why);
        Tell(why);
        ShowState();
        return;
    }
    // Called before the review is moved into the window. What went wrong is held back until the
    // review is on show, so a failed save costs the player only the keeping.
    const QString failed = OnReviewed ? OnReviewed(*made) : QString();
    Reviewed(std::move(*made));
    if (!failed.isEmpty()) {
        Report(tr("Review"), failed);
        Tell(failed);
    }
}

void TReviewWindow::Tell(const QString &note)
{
    Note.setText(note);
    // A label with a name of its own gives a screen reader that name only:
    // its text goes in the description.
    Note.setAccessibleDescription(note);
    Note.setVisible(!note.isEmpty());
}

void TReviewWindow::Reviewed(TReview made)
{
    review = std::move(made);
    Graph.SetReview(&*review);
    // An empty review is passed on as figure 0, since its size less one would wrap round to a huge
    // number; ShowFigure then shows the state without a figure.
    ShowFigure(std::min(figure, review->Figures.empty() ? 0 : review->Figures.size() - 1));
}

const TBoardView *TReviewWindow::BoardView() const
{
    // The item found stays the property of the box. Null, where no item is a board view, leaves
    // the review board without outlines.
    for (const auto &item : box.Items)
        if (const auto *board = dynamic_cast<const TBoardView *>(item.get()))
            return board;
    return nullptr;
}

void TReviewWindow::ShowFigure(std::size_t k)
{
    if (!review || review->Figures.empty()) {
        ShowState();
        return;
    }
    // The clamp lets callers overshoot: of 40 figures, a step on from 39 asks for 40 and stays at
    // 39, and LastFigure simply asks for 40.
    figure = std::min(k, review->Figures.size() - 1);
    player.Seek(review->Figures[figure].FirstTurn);
    ShowState();
}

void TReviewWindow::NextFigure() { ShowFigure(figure + 1); }

// The index is unsigned: 0 less 1 would wrap round, and the clamp would turn it into a jump to the
// last figure.
void TReviewWindow::PreviousFigure() { ShowFigure(figure == 0 ? 0 : figure - 1); }

void TReviewWindow::FirstFigure() { ShowFigure(0); }

void TReviewWindow::LastFigure() { ShowFigure(review ? review->Figures.size() : 0); }

void TReviewWindow::NextMistake()
{
    if (!review)
        return;
    // Begins after the figure shown and does not go round to the start, so past the last mistake
    // nothing moves.
    for (std::size_t k = figure + 1; k < review->Figures.size(); ++k)
        if (IsMistake(review->Figures[k]))
            return ShowFigure(k);
}

void TReviewWindow::PreviousMistake()
{
    if (!review)
        return;
    // The test comes before the decrement: from figure 3 the loop looks at 2, 1 and 0, and from
    // figure 0 it does not run.
    for (std::size_t k = figure; k-- > 0;)
        if (IsMistake(review->Figures[k]))
            return ShowFigure(k);
}

bool TReviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A key that is taken goes no further, so an arrow steps through the figures instead of moving
    // the cursor in a label's selectable text.
    return keys.Take(event) || QDialog::eventFilter(watched, event);
}

TReviewWindow::TFigureTexts TReviewWindow::FigureTexts(const TFigureReview &at) const
{
    TFigureTexts texts;
    texts.Figure = tr("Figure %1 of %2").arg(figure + 1).arg(review->Figures.size());
    texts.Grade = GradeText(at.Grade);
    // The values of a game that ends sooner are not on the scale of ordinary points, so words
    // stand in their place.
    texts.Points = at.EndsSooner() ? tr("The game ends sooner from your place than from the hint's place")
                                   : tr("Your place: %1 points\nThe hint's place: %2 points\nLost: %3 points")
                                         .arg(Points(at.PlayedValue))
                                         .arg(Points(at.HintValue))
                                         .arg(Points(at.Lost()));
    texts.Score = tr("Score: %1").arg(at.ScoreAfter);
    if (review->Par) {
        texts.Score += "\n" + tr("Par: %1").arg(*review->Par);
        // The par's game may have had fewer figures than this one; past its end the line is left
        // out.
        if (figure < review->ParScoreAfter.size())
            texts.Score += "\n" + tr("Par's score at this figure: %1").arg(review->ParScoreAfter[figure]);
    }
    // Counted over the whole game, so the number stays the same from figure to figure.
    int mistakes = 0;
    for (const TFigureReview &each : review->Figures)
        mistakes += IsMistake(each) ? 1 : 0;
    texts.Score += "\n" + tr("Mistakes or worse: %1").arg(mistakes);
    return texts;
}

// Puts into sentences what the outlines and the graph show only to the eye. The points are rounded
// as in the labels, so that what is heard agrees with what is read.
void TReviewWindow::DescribeFigure(const TFigureReview &at, const QString &grade)
{
    if (at.EndsSooner()) {
        Board.setAccessibleDescription(tr("Figure %1: %2. The game ends sooner from your place than from the hint's place.")
                                           .arg(figure + 1)
                                           .arg(grade));
        Graph.setAccessibleDescription(tr("Figure %1 of %2: the game ends sooner, score %3.")
                                           .arg(figure + 1)
                                           .arg(review->Figures.size())
                                           .arg(at.ScoreAfter));
    } else {
        Board.setAccessibleDescription(tr("Figure %1: %2. Your place %3 points, the hint's place %4 points.")
                                           .arg(figure + 1)
                                           .arg(grade)
                                           .arg(Points(at.PlayedValue))
                                           .arg(Points(at.HintValue)));
        Graph.setAccessibleDescription(tr("Figure %1 of %2: %3 points lost, score %4.")
                                           .arg(figure + 1)
                                           .arg(review->Figures.size())
                                           .arg(Points(at.Lost()))
                                           .arg(at.ScoreAfter));
    }
}

void TReviewWindow::ShowState()
{
    // The box gets a copy, so the player keeps its own game and can seek on from it.
    box.LoadGame(player.Core().Clone());
    // The review's screen plays nothing: what its session tells is no game's end.
    box.Session().TakeNews();
    box.Render();
    const bool analysing = run != nullptr;
    Progress.setVisible(analysing);
    Analysis.setText(analysing ? tr("&Cancel") : tr("&Analyse Again"));
    Analysis.setAccessibleName(analysing ? tr("Cancel the analysis") : tr("Analyse the game again"));
    // Hidden once a review is there, as CancelOrRestart would then do nothing.
    Analysis.setVisible(analysing || !review);
    const bool shown = review && !review->Figures.empty();
    // The keys are not switched off with the buttons; without a review or figures the step methods
    // change nothing by themselves.
    for (QPushButton *button : {&First, &PreviousMistakeButton, &Previous, &Next, &NextMistakeButton, &Last})
        button->setEnabled(shown);
    PlayFromHere.setEnabled(shown && !player.Core().IsGameOver());
    TFigureTexts texts;
    if (shown) {
        const TFigureReview &at = review->Figures[figure];
        Board.SetPlaces(BoardView(), at.Played, at.Hinted);
        Graph.SetCurrent(figure);
        texts = FigureTexts(at);
        DescribeFigure(at, texts.Grade);
    } else {
        // Takes away the outlines of a figure shown before, for instance when a new analysis
        // begins.
        Board.SetPlaces(nullptr, {}, {});
        texts.Figure = analysing ? tr("The game is being analysed.")
                       : review  ? tr("No figure landed in this game.")
                                 : tr("The game has not been analysed.");
        Board.setAccessibleDescription(texts.Figure);
        Graph.setAccessibleDescription({});
    }
    // Without a figure only the first text is filled, and writing the empty ones as well clears
    // what the other lines said before.
    const struct {
        QLabel &Label;
        const QString &Text;
    } lines[] = {{FigureLine, texts.Figure}, {GradeLine, texts.Grade}, {PointsLine, texts.Points}, {ScoreLine, texts.Score}};
    for (const auto &line : lines) {
        line.Label.setText(line.Text);
        // A label with a name of its own gives a screen reader that name only:
        // its text goes in the description.
        line.Label.setAccessibleDescription(line.Text);
    }
    Board.update();
}
