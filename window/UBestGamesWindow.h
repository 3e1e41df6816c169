// TBestGamesWindow: the best games of each kind of game and their statistics; the name dialog.
#pragma once

#include "UBestGames.h"
#include "UPuzzleGames.h"
#include "UReplay.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Standard widgets only, each with an accessible name, so that the keyboard
// (Tab, the arrow keys in the chooser and the table, Escape to close) and a
// screen reader reach every part.
class TBestGamesWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TBestGamesWindow)

public:
    explicit TBestGamesWindow(QWidget *parent);

    // Shows the table: the category `current` first, then every other one
    // that has games or statistics; `highlight` is the rank from 0 of the row
    // to mark in `current`, or -1. `note` says why the table is not saved.
    void Show(const TBestGames &table, const TCategory &current, int highlight, const QString &note);
    // The same with the puzzles of the day, each day's table a kind of its
    // own ("Puzzle of 2027-01-02"), newest first after the settings' kinds;
    // with `currentDay` that day's table comes first instead of `current`'s,
    // and `highlight` marks a row of it.
    void Show(const TBestGames &table, const TPuzzleGames &puzzles, const TCategory &current,
              std::optional<std::int64_t> currentDay, int highlight, const QString &note);

    QComboBox Chooser;
    QTableWidget Table;
    QLabel Statistics;
    QLabel Note;
    QDialogButtonBox Buttons{QDialogButtonBox::Close};
    // Shows the chosen game's replay, greyed out where it has none; after
    // the box that holds it, so that it goes first.
    QPushButton Watch;
    // Goes through the chosen game's replay against the hint, greyed out
    // where it has none.
    QPushButton Review;
    // The replay of a best game, or nullptr; and what shows it and what
    // reviews it. Set by the window that owns the table.
    std::function<const TReplay *(const TCategory &, const TBestGame &)> FindReplay;
    std::function<void(const TReplay &)> OnWatch;
    std::function<void(const TReplay &)> OnReview;
    // The par kept with a replay, or nothing; set by the window that owns
    // the table. A row whose replay has one shows its score as a share of it.
    std::function<std::optional<int>(const TReplay &)> FindPar;

private:
    // The constructor's steps: the table and the lines under it, the layout
    // with the chooser, the button that shows a game's replay.
    void SetUpTable();
    void LayOut();
    void SetUpWatch();
    void ShowCategory(int index);
    // The replay of the chosen row, or nullptr.
    const TReplay *ChosenReplay() const;

    // A kind in the chooser: a category of the settings' table, or of a
    // puzzle's day.
    struct TKind {
        TCategory Category;
        std::optional<std::int64_t> Day;
    };
    // ShowCategory's steps: one game's row of the table, and the kind's
    // statistics under it.
    void ShowGame(int row, const TKind &kind, const TBestGame &game);
    void ShowStatistics(const TGameStats &stats);
    const TCategoryTable &EntryOf(const TKind &kind) const;
    // The "% of par" cell of a row: empty where its replay has no par.
    QString ParShareOf(const TKind &kind, const TBestGame &game) const;
    void ListPuzzleDays(std::optional<std::int64_t> except);

    TBestGames shown;
    TPuzzleGames shownPuzzles;
    std::vector<TKind> categories;
    int highlight = -1;
};

// A cell of the game tables (best games, replays): read-only, numbers to the
// right; the table it is set in takes it over.
QTableWidgetItem *TableCell(const QString &text, bool number);
// Sets up a game table: the column captions, translated in `context`; whole
// rows chosen one at a time, no editing, no row numbers.
void SetUpGameTable(QTableWidget &table, const char *context, std::span<const char *const> captions);

// Adds `button` to a window's `buttons` as an action of the window, named
// `name` for a screen reader; it never becomes the window's default button,
// the one Enter presses.
void AddActionButton(QDialogButtonBox &buttons, QPushButton &button, const QString &text, const QString &name);

// A score as a share of its game's par ("87.5"); empty for a par of 0 or less.
QString ShareOfPar(int score, int par);

// A short description for the chooser: "10 x 20, speed 8, level 0, 10 figures,
// skill 0" with ", level change" and ", invisible" where they are on.
QString CategoryCaption(const TCategory &category);
// "Puzzle of 2027-01-02": the caption of a puzzle's day.
QString PuzzleCaption(std::int64_t day);

// Asks for the name of a new best game, offering `offered`; the name, or an
// empty string when the player cancels. The field takes no control characters
// and no more than BestGamesNameMaxLength characters.
QString AskBestGameName(QWidget *parent, const QString &offered, int score, int rows);

// The name offered first: the account's full name (the first field of its
// GECOS entry), else the login name.
QString AccountName();
