// TMainWindow: the main window, owner of the options and the screen; the menu commands.
#pragma once

#include "UBestGames.h"
#include "UCoach.h"
#include "UGamePar.h"
#include "UDrawBox.h"
#include "UGameEnd.h"
#include "UPuzzleGames.h"
#include "UReplayFile.h"
#include "UReviewFile.h"
#include "UScreenAccessible.h"
#include "UScreenView.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <memory>
#include <optional>
#include <vector>

class TWebPageWindow;
class TAboutWindow;
class TBestGamesWindow;
class TMenuOptions;
struct TReplay;
struct TReplayOrigin;
class TReplaysWindow;
class TReplayViewer;
class TReviewWindow;
class TCore;

// Each menu is a translation context of its own, the bar's titles one more,
// so that a translation's accelerators can be checked to be unique in each.
struct MenuBarWords {
    Q_DECLARE_TR_FUNCTIONS(MenuBarWords)
};
struct GameMenuWords {
    Q_DECLARE_TR_FUNCTIONS(GameMenuWords)
};
struct ViewMenuWords {
    Q_DECLARE_TR_FUNCTIONS(ViewMenuWords)
};
struct HelpMenuWords {
    Q_DECLARE_TR_FUNCTIONS(HelpMenuWords)
};

// Writes a message the player is shown to the standard error too, which a
// desktop session keeps in its log and the window tests read.
void Report(const QString &caption, const QString &text);

// The main window: it owns the options and the screen, whose game session
// holds the engine of the current or last game; it passes clicks to the screen
// and carries out the menu commands.
class TMainWindow : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(TMainWindow)

public:
    // The window makes its About window when the player first opens it:
    // measuring its lines loads its fonts, some 3 ms that a start need not
    // wait for.
    explicit TMainWindow(TWebPageWindow &webPageWindow);
    // With an About window of the caller's.
    TMainWindow(TWebPageWindow &webPageWindow, TAboutWindow &aboutWindow);
    ~TMainWindow() override;

    // Start-up: settings, screen, first paint. Raises on failure with a message
    // that names what failed. A damaged settings file is no failure: the game
    // starts with the defaults and tells the player once the event loop runs.
    void Start();

    void ClickAt(int x, int y);
    // A key on the client area: the same cycle as a click.
    void KeyPress(const TKeyPress &key);
    void Save();
    void Load();
    void LeaveToMenu();
    // Game > "Undo", "Redo" and "Restart": turns taken back and played again.
    void Undo();
    void Redo();
    void Restart();
    // Game > "Copy Game Code": the code of the game in play, as it started.
    void CopyGameCode();
    // Game > "Play Game Code...": asks for a code and starts its game.
    void AskGameCode();
    // Starts the game a code names (the dialog's, or the command line's): a
    // text that is no code gets a message that says why, and nothing starts
    // or changes. A game in play is left first, if the player agrees.
    void PlayGameCode(const QString &text);
    // Game > "Puzzle of the Day": the day's limited game, by the UTC date.
    void PlayPuzzleOfTheDay();
    // Game > "Copy Result": one line for a chat, of the game on the screen.
    void CopyResult();
    // The line CopyResult puts on the clipboard.
    QString ResultLine() const;
    // Shows the hint for the falling figure; it goes away with the next turn.
    void ShowHint();
    // Game > "Best games...": the table of the current options' kind first.
    void ShowBestGames();
    // Lists the kept replays, as the file holds them now.
    void ShowReplays();
    // Shows one in the replay viewer, in place of the one shown before.
    void WatchReplay(const TReplay &replay);
    // Game > "Review Game": the game on the screen, ended or in play (its
    // turns so far), gone through against the hint.
    void ReviewGame();
    // Shows the review of a replay: the one shown if it is of the same
    // game, else a new one in its place.
    void ShowReview(const TReplay &replay);
    // Plays a replay's position on as a game of its own (the viewer's "Play
    // from Here"), once a game in play may be left.
    void PlayFromReplay(std::unique_ptr<TCore> position, const TReplayOrigin &from);
    // The best games window, with a "Watch" for the games whose replay is kept.
    std::unique_ptr<TBestGamesWindow> MakeBestGamesWindow();
    void ShowRules();
    void OpenHomePage();
    void ShowAbout();
    void Exit();
    // The View menu: the colour-blind-safe board and the zoom, both kept in
    // the player's preferences.
    void SetSafeBoard(bool on);
    void SetZoom(int zoom);
    // View > "Coach": a note below the game after a costly landing.
    void SetCoach(bool on);
    void Redraw();
    // A second start in the same folder asks for the window: it comes
    // forward, and so does a dialog it shows.
    void BringForward();

    // Declared in this order so that the screen, which refers to the options,
    // goes first when the window is destroyed. The engine of the game in play
    // is the screen's game session's (Box->Core()).
    std::unique_ptr<TMenuOptions> Options;
    std::unique_ptr<TDrawBox> Box;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TMainWindow(TWebPageWindow &webPageWindow, TAboutWindow *aboutWindow);
    // The window's parts, built once by the constructor.
    void SetColours();
    void BuildGameMenu();
    void BuildHelpMenu();
    void BuildViewMenu();
    void BuildMenuBar();
    // The steps of Start after the screen is made.
    void LoadBestGamesTable();
    void ApplyPreferences();
    void TellDamageOnceShown(const QString &settingsKept, const TKeptGame::TFound &kept);
    void KeepOnSessionEnd();
    // An end the last run told and did not settle, from the kept game's notes.
    void CountLastRunsEnd(const TPendingEnd &pending);
    // The session forgets the end it told once it is counted and written, its
    // record written, and its name asked or none to ask.
    void SettleEnd();
    // What the session did since it was last asked: each game that ended or
    // was left is counted and saved (a game that makes the best games waits
    // for its name until it is left or the window closes), and each failure
    // to keep the game is told.
    void HearSession();
    // Adds the replay of a game that ended or was left to the replays' file;
    // `best` when the game is offered a place in the best games.
    void KeepReplay(const TGameEnd &end, const TReplay &replay, bool best);
    // Once the game is left: the name dialog for a game that makes the best
    // games, then the table with its row marked.
    void OfferBestGame();
    // The window closes on a game that has ended and was not left: the record
    // counts it, and a game that makes the best games asks its name now, as
    // leaving it would have; the next start does not continue an ended game.
    void CountEndedGameBeforeClose();
    // The name dialog; false when the player cancels.
    bool AskNameAndEnter(TBestGameOffer &offer, int &rank);
    void SaveBestGamesTable();
    // Saves a table of best games (the settings' kinds or the puzzles' days)
    // by `save`, unless it is read-only; a failure is told.
    template <class TTable, class TSave> void SaveTable(const char *fileName, TTableFile<TTable> &file, TSave save);
    // The record changed since config.ini was last written (a game was
    // left): it is written now, so that a crash or the other window does not
    // lose it, and what fails is written again at the next chance.
    void SaveChangedRecord();
    void SaveSettingsFile();
    void SaveSettingsAndClose();
    // The game left by the last run's close, continued in the game screen.
    // One that cannot be read was moved aside and the start goes on to the
    // menu: what was wrong is returned for the player, with the game null.
    TKeptGame::TFound ResumeKeptGame();
    // The game in play kept for the next start: at close, and when the desktop
    // session asks programs to save their work before it ends.
    void KeepForNextStart();
    // A failure to keep the game is told once a run in a box, and always on
    // the standard error, so a full disk does not stop every landing.
    void KeepFailed(const QString &why);
    // A failure to write the best games or the settings: the standard error
    // always, and one box a run, once no name dialog is up; what was not
    // written stays in memory and is written at the next game's end or the
    // close.
    void NotSaved(const QString &what, const QString &why);
    void TellNotSaved();
    void TellSettingsReset(const QString &kept);
    void TellKeptNotesDamaged(const QString &kept);
    void TellKeptGameDamaged(const QString &keptAs, const QString &damage, const QString &link);
    void RedrawAndRepaint();
    void Message(const QString &caption, const QString &text);
    void IOError();
    void OpenPage(const QString &address);
    // The saved-game file dialog; an empty path when the player cancels.
    QString ChooseSavedGame(const QString &caption, QFileDialog::AcceptMode mode);

    TWebPageWindow &webPageWindow;
    // The caller's About window, or the one this window made; none until
    // first shown when the window makes its own.
    TAboutWindow *aboutWindow;
    std::unique_ptr<TAboutWindow> ownAboutWindow;
    TScreenView view;
    TScreenAccessibility accessibility{view};
    // With the coach on, the game and the coach's strip below it in one
    // column; off, the game alone is the window's client, as it always was.
    QWidget coachColumn;
    TCoachStrip coachStrip{&coachColumn, [this] { Undo(); }};
    TCoach coach;
    void ShowCoachNote();
    // The par of the limited game on the screen, and of those whose replay
    // waits for it.
    TGamePar par;
    QMenu GameMenu{MenuBarWords::tr("Game")};
    QMenu ViewMenu{MenuBarWords::tr("View")};
    QMenu HelpMenu{MenuBarWords::tr("Help")};
    bool closed = false;
    bool keepFailureTold = false;
    bool saveFailureTold = false;
    // What failed to be written and is not yet told, one sentence each.
    QStringList untoldNotSaved;
    // While the name dialog is up the failure box waits, so the two do not
    // stack.
    bool askingName = false;
    // The record as config.ini last took it.
    std::optional<std::pair<int, int>> savedRecord;

    TBestGamesFile bestGames;
    // The puzzles of the day's best games, by their date, in a file of their
    // own: a puzzle's end is counted and entered there, never in bestgames.txt.
    TPuzzleGamesFile puzzleGames;
    void LoadPuzzleGamesTable();
    void SavePuzzleGamesTable();
    // The table a game's end is counted in: its puzzle's day, else the
    // settings' best games; whether that table is written.
    TBestGames &TableOf(std::optional<std::int64_t> puzzleDay);
    bool MayEnter(std::optional<std::int64_t> puzzleDay) const;
    // Writes the tables the ends were counted in.
    void SaveTablesOf(const std::vector<TGameEnd> &ended);
    // Both files hold what this run counted and entered.
    bool TablesWritten() const;
    // The window's note on a table that is not saved or had damaged lines.
    QString TablesNote() const;
    void ShowBestGamesWith(const TCategory &current, std::optional<std::int64_t> day, int rank, const QString &note);
    std::optional<TBestGameOffer> pendingBestGame;
    std::unique_ptr<TBestGamesWindow> bestGamesWindow;
    std::unique_ptr<TReplaysWindow> replaysWindow;
    std::unique_ptr<TReplayViewer> replayViewer;
    std::unique_ptr<TReviewWindow> reviewWindow;
    // The replays the best games window matches its rows with, read when it
    // first asks after the window is shown or a game's replay is added.
    std::optional<std::vector<TReplayRecord>> bestGamesReplays;
    // The pars kept with the replays, read with them.
    std::optional<TKeptReviews> bestGamesReviews;
    // Keeps a game's par with its replay, once the par is known.
    void KeepPar(const TReplay &replay);
    // Enabled where there is a turn to take back or play again, in a game.
    void EnableHistoryActions();
    // Enabled while a game with a code is on the screen.
    void EnableCodeActions();
    // Whether a game in play may be left for another: asks when one is.
    bool LeaveGameInPlay();
    QAction *copyCodeAction = nullptr;
    QAction *copyResultAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *restartAction = nullptr;
    QAction *reviewAction = nullptr;
    QAction *safeBoardAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *coachAction = nullptr;
};
