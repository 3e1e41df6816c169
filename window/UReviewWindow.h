// TReviewWindow: a game gone through figure by figure against the hint, with a graph of the whole game.
#pragma once

#include "UDrawBox.h"
#include "UOption.h"
#include "UReplay.h"
#include "UReview.h"
#include "UScreenView.h"
#include "UStepKeys.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TBoardView;

// How the two places are outlined on the board: the player's and the hint's
// differ in colour (blue and orange, which the common kinds of colour
// blindness tell apart) and in line (solid and dashed), and sit at different
// insets within a cell, so that both show where they share cells: the hint's
// near the cell's edge, where its dashes are long enough to read, the
// player's as a smaller square within.
struct TOutlineLook {
    std::uint32_t Color; // 0xRRGGBB
    bool Dashed;
    int Inset; // pixels inside the cell's edge
};
inline constexpr TOutlineLook PlayedOutline{0x4090FF, false, 5};
inline constexpr TOutlineLook HintedOutline{0xFF9A1E, true, 1};

// The board of the figure shown, painted by the game's own screen, with the
// two places outlined over it.
class TReviewBoard : public TScreenView {
public:
    explicit TReviewBoard(QWidget *parent);
    // The places to outline, in the board's cells; the board view of the
    // screen shown tells where the cells are.
    void SetPlaces(const TBoardView *board, std::vector<TCell> played, std::vector<TCell> hinted);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TBoardView *board = nullptr;
    std::vector<TCell> played;
    std::vector<TCell> hinted;
};

// The two outlines' samples with their words, beside the board.
class TOutlineLegend : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TOutlineLegend)

public:
    explicit TOutlineLegend(QWidget *parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The whole game at a glance: the points lost at each figure as bars, the
// player's score and (where there is one) the par's as two lines, and the
// figure shown marked. A click picks the figure under it.
class TReviewGraph : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TReviewGraph)

public:
    explicit TReviewGraph(QWidget *parent);
    void SetReview(const TReview *review);
    void SetCurrent(std::size_t figure);
    // The figure a point of the graph's width stands for.
    std::size_t FigureAt(int x) const;
    // Takes the figure picked by a click; set by the window.
    std::function<void(std::size_t)> OnPick;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Where a figure's strip of the graph begins.
    double Left(std::size_t figure) const;
    // paintEvent's steps: the bars of the points lost, the lines of the
    // score and the par, the words that say which is which.
    void PaintLosses(QPainter &painter) const;
    void PaintScores(QPainter &painter) const;
    void PaintLegend(QPainter &painter) const;

    const TReview *review = nullptr;
    std::size_t current = 0;
};

// Opens on a replay: a review made before shows at once, otherwise the analysis runs on worker threads while a progress bar and
// Cancel show and the window answers input; the review made is handed on
// to be kept. Then each figure is shown from the position its first turn was
// played in, with the place the player chose and the place the hint would
// have chosen outlined, what each was worth, the points lost and the grade.
// Keys: Left and Right a figure, Home and End the first and the last, N and
// P the next and the previous Mistake or worse; every one has its button.
// "Play from Here" hands a copy of the position shown, which draws on by the
// replay's chance, to be played as a game of its own.
class TReviewWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TReviewWindow)

public:
    // With a review made before (`kept`) nothing is analysed.
    TReviewWindow(QWidget *parent, TReplay replay, const TViewOptions &view, std::optional<TReview> kept = {});
    ~TReviewWindow() override;

    // The window on `replay` with its review as the reviews' file at
    // `reviewsPath` keeps it, if it does; the review it makes is kept there,
    // beside the reviews of the replays the replays' file at `replaysPath`
    // still keeps. What goes wrong with either file is told in the window.
    static std::unique_ptr<TReviewWindow> Open(QWidget *parent, const TReplay &replay, const TViewOptions &view,
                                               const std::string &reviewsPath, const std::string &replaysPath);

    // The worker threads of an analysis: two, or one fewer than the cores,
    // and at least one.
    static unsigned Threads();

    const TReplay &Replay() const { return player.Replay(); }
    // The review, once made or read.
    const std::optional<TReview> &Review() const { return review; }
    bool Analysing() const { return run != nullptr; }
    // The figure shown, from 0.
    std::size_t Figure() const { return figure; }
    // The replay's turns before the position shown.
    std::size_t Turn() const { return player.Turn(); }
    // The game as the board shows it, and the board's item there, which
    // knows where the cells are.
    const TCore &Shown() const { return *box.Core(); }
    const TBoardView *BoardView() const;

    void ShowFigure(std::size_t k);
    void NextFigure();
    void PreviousFigure();
    void FirstFigure();
    void LastFigure();
    // To the next or previous figure graded Mistake or worse; stays where
    // none is.
    void NextMistake();
    void PreviousMistake();
    // Stops the analysis, or starts it again after it was stopped.
    void CancelOrRestart();

    // Takes the position shown, to be played; set by the window that opens
    // the review.
    std::function<void(std::unique_ptr<TCore>)> OnPlayFromHere;
    // Takes a review the analysis made, to keep it; returns what went wrong
    // for the player, or nothing.
    std::function<QString(const TReview &)> OnReviewed;

    TReviewBoard Board;
    TOutlineLegend Legend;
    QLabel FigureLine;
    QLabel GradeLine;
    QLabel PointsLine;
    QLabel ScoreLine;
    TReviewGraph Graph;
    QProgressBar Progress;
    QPushButton Analysis;
    QLabel Note;
    QPushButton First, PreviousMistakeButton, Previous, Next, NextMistakeButton, Last;
    QDialogButtonBox Buttons{QDialogButtonBox::Close};
    // After the box that holds it, so that it goes first.
    QPushButton PlayFromHere;

protected:
    // The steps' keys, whichever of the window's widgets has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The constructor's steps: the labels of the figure shown and the
    // analysis, the row of buttons that step through the figures (with
    // their keys), the layout around the board, the graph and the rows.
    void SetUpLines();
    QHBoxLayout *MakeStepRow();
    void LayOut(QHBoxLayout *row);
    void StartAnalysis();
    // Asked by the poll: the bar, and the review once the run has it.
    void Poll();
    void Reviewed(TReview made);
    void Tell(const QString &note);
    // The labels and buttons for the figure shown, or for the analysis.
    void ShowState();
    // ShowState's steps for a figure: the lines' texts, and what a screen
    // reader hears of the board and the graph.
    struct TFigureTexts {
        QString Figure, Grade, Points, Score;
    };
    TFigureTexts FigureTexts(const TFigureReview &at) const;
    void DescribeFigure(const TFigureReview &at, const QString &grade);

    TStepKeys keys;
    TReplayPlayer player;
    TMenuOptions options;
    TDrawBox box;
    std::optional<TReview> review;
    std::size_t figure = 0;
    std::unique_ptr<TReviewRun> run;
    QTimer poll;
};

// The grade's name in the player's language.
QString GradeText(TGrade grade);
