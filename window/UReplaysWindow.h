// TReplaysWindow: the list of the kept replays, newest first.
#pragma once

#include "UBestGames.h"
#include "UReplayFile.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <vector>

// Standard widgets only, each with an accessible name, so that the keyboard
// (the arrow keys in the table, Tab to the buttons, Escape to close) and a
// screen reader reach every part. "Watch", Enter or a double click on a row
// shows the chosen replay.
class TReplaysWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TReplaysWindow)

public:
    explicit TReplaysWindow(QWidget *parent);

    // Lists `replays` (as the file holds them, oldest first) newest first;
    // `note` says what went wrong with the file, or is empty.
    void Show(std::vector<TReplayRecord> replays, const QString &note);

    // The replay of the chosen row, or nullptr.
    const TReplayRecord *Chosen() const;

    // Shows a replay; set by the window that owns the list.
    std::function<void(const TReplayRecord &)> OnWatch;
    // Goes through the chosen replay against the hint; set the same way.
    std::function<void(const TReplayRecord &)> OnReview;

    QTableWidget Table;
    QLabel Note;
    QDialogButtonBox Buttons{QDialogButtonBox::Close};
    // After the box that holds it, so that it goes first.
    QPushButton Watch;
    QPushButton Review;

private:
    // Newest first: shown[0] is the top row.
    std::vector<TReplayRecord> shown;
};

// What kind of game a replay is: its settings as the best games name them,
// or that it continued a loaded game.
QString ReplayKindCaption(const TReplayRecord &record);

