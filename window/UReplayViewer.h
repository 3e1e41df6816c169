// TReplayViewer: a replay shown with the game's own painting, stepped by turn and by figure.
#pragma once

#include "UDrawBox.h"
#include "UOption.h"
#include "UReplay.h"
#include "UScreenView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>
#include <memory>

#include <vector>

// The positions come from a TReplayPlayer; each is shown on a screen of the
// viewer's own (the same items the game paints with, never the game in
// play), so that what the player watches looks as it did. The keys: Left and
// Right a turn, Shift+Left and Shift+Right or Page Up and Page Down a figure,
// Home and End the start and the end, Space plays or pauses; every one has
// its button. "Play from Here" hands a copy of the position shown, which
// draws on by the replay's chance, to be played as a game. The position line names the turn and the counters, for a
// screen reader too.
class TReplayViewer : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TReplayViewer)

public:
    TReplayViewer(QWidget *parent, TReplay replay, const TViewOptions &view);

    // The steps, as the keys and buttons make them.
    void TurnForward();
    void TurnBack();
    // To the first position of the next figure (the end if none comes), or
    // of the figure shown (of the one before where it is at its first).
    void FigureForward();
    void FigureBack();
    void ToStart();
    void ToEnd();
    // Plays on a turn every Pace interval until the end, or stops.
    void PlayOrPause();
    bool Playing() const { return pace.isActive(); }

    // Takes the position shown, to be played; set by the window that opens
    // the viewer.
    std::function<void(std::unique_ptr<TCore>)> OnPlayFromHere;

    const TReplayPlayer &Player() const { return player; }
    // The game as the viewer's screen shows it.
    const TCore &Shown() const { return *box.Core(); }

    QLabel Position;
    QSpinBox Pace;
    QPushButton Start, FigureBackButton, TurnBackButton, PlayButton, TurnForwardButton, FigureForwardButton, End;
    QDialogButtonBox Buttons{QDialogButtonBox::Close};
    // After the box that holds it, so that it goes first.
    QPushButton PlayFromHere;

protected:
    // The steps' keys, whichever of the viewer's widgets has the focus (the
    // pace's field keeps Up and Down); a focused button, the selectable
    // position line or the field would take them otherwise.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TStepKey {
        QKeyCombination Key;
        void (TReplayViewer::*Do)();
    };
    // The constructor's steps: the screen, the position line and the pace;
    // the row of step buttons, each with its keys; "Play from Here"; the
    // layout, whose widgets pass their keys to eventFilter; the pace's timer.
    void SetUpView(const TViewOptions &viewOptions);
    QHBoxLayout *MakeStepRow();
    void SetUpPlayFromHere();
    void LayOut(QHBoxLayout *row);
    void SetUpPace();
    // Shows the player's position: the screen, the line and the buttons.
    void ShowPosition();
    int Figures() const { return player.Core().Counters().FiguresUsed; }

    std::vector<TStepKey> keys;
    TReplayPlayer player;
    TMenuOptions options;
    TDrawBox box;
    TScreenView view;
    QTimer pace;
};
