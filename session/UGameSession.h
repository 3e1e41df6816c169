// TGameSession: the game in play, and the only way the screen changes it.
#pragma once

#include "UGameCode.h"
#include "UGameEnd.h"
#include "UKeptGame.h"
#include "UPuzzleGames.h"
#include "UReplay.h"
#include "USolver.h"
#include "UTurnHistory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TCore;
class TMenuOptions;

// The game in play: starting, loading, saving and leaving it, its turns, the
// records it sets and the hint for its position. It knows no page, cursor or
// item; the screen state (TDrawCommon) calls it and follows what it did. It
// owns the engine of the game in play; the options it works on are the main
// window's, which reads them from the settings file before the screen exists
// and writes them back after the screen is gone.
class TGameSession {
public:
    explicit TGameSession(TMenuOptions &options);
    ~TGameSession();
    TGameSession(const TGameSession &) = delete;
    TGameSession &operator=(const TGameSession &) = delete;

    // The game, read-only; null before the first game. The engine's parts pass
    // constness on, so through this view neither a move nor a write to a part
    // compiles.
    const TCore *Core() const { return core.get(); }
    // The main window's options: the settings of the next game and the records.
    TMenuOptions &Options() { return options; }
    const TMenuOptions &Options() const { return options; }

    // A new game of the options' settings, with a fresh seed.
    void NewGame();
    // The game a code names, whatever the options' settings are (they stay
    // as they were; the records go on from the options). A puzzle of the day
    // also gives its day.
    void NewGame(const TGameCode &code, std::optional<std::int64_t> puzzleDay = {});
    // The code of the game in play as it started; none for a loaded game,
    // whose saved form holds no seed, and none before the first game.
    const std::optional<TGameCode> &Code() const { return code; }
    // The game in play from its start (its code, or the position it was
    // loaded with) to the position in play, by the turns that lead there.
    // Null before the first game and once it is left.
    std::optional<TReplay> Replay() const;
    // The day, when the game in play is a puzzle of the day.
    std::optional<std::int64_t> PuzzleDay() const { return puzzleDay; }
    // The landings of the game in play that removed four rows at once, up to
    // the position in play (a turn taken back takes its removal back).
    int FourRowRemovals() const { return fourRowsBefore + static_cast<int>(fourRowTurns.size()); }
    // Plays a game read whole and checked (LoadGameFile) in place of the old one.
    void AdoptGame(std::unique_ptr<TCore> loaded);
    // The game just adopted is continued from a replay ("Play from Here"):
    // its replay says so, and so does its row in the best games.
    void ContinuedFrom(TReplayOrigin origin);
    // Writes the game in play as a saved game (SaveGameFile).
    void SaveGame(const std::string &path) const;
    // The game ends for the player: its score may set a record.
    void LeaveGame();
    // The record of the main window's options, from the counters the game
    // had when its end was told; once a game.
    void UpdateRecords();
    // Plays one turn and says what it did; the hint goes with the position it
    // belonged to. `strip` is the screen's strip position before the turn,
    // which comes back when the turn is taken back.
    TTurnResult PlayTurn(TTurn turn, int strip = 0);

    // Taking turns back and playing them again, back to the start of the game
    // or of the load, also once the game has ended. Each is given the screen's
    // strip position now and gives the one to show; where there is nothing to
    // take back or play again, nothing changes. The position comes back
    // exactly, with the game's chance, so the figures and debris to come are
    // those it had. None of them tells the game's end again.
    bool CanUndo() const { return core && history.CanUndo(); }
    bool CanRedo() const { return core && history.CanRedo(); }
    int Undo(int strip);
    int Redo(int strip);
    // Back to the position the game started or was loaded with; the turns can
    // be played again with Redo until a new one is played.
    int Restart(int strip);
    const TTurnHistory &History() const { return history; }

    // The hint: the best resting place for the falling figure and the way
    // there, computed from the game without changing it. Every turn and every
    // new, loaded or left game clears it, since it belongs to one position.
    // While the player follows it turn by turn, the next hint is the rest of
    // the same way to the same place: nothing new is learned within a
    // figure's turns, and a target that moved as the figure fell would send
    // the player elsewhere halfway. A turn off the way, a landing, undo,
    // redo, restart and every new or loaded game make the next hint afresh.
    void ShowHint();
    void ClearHint() { hint.reset(); }
    // Null when no hint is shown.
    const TPlan *Hint() const { return hint ? &*hint : nullptr; }
    // Changes with every hint shown, so that what an item works out from a
    // hint once can be kept until the next.
    unsigned HintSerial() const { return hintSerial; }

    // What happened since the window last asked: the games that ended or
    // were left (once a game, see TGameEnd) and the kept game's failed writes.
    // The session tells nothing in the middle of a turn; the window takes the
    // news after each click, key or command, once the screen has followed.
    struct TNews {
        std::vector<TGameEnd> Ended;
        // What failed; play goes on, and the file holds the last write that worked.
        std::vector<std::string> KeepFailures;
        // A game's end that the kept game's notes could not take or forget:
        // this run counts it all the same; a kill before the next write of
        // the notes may lose that count, or, with notes left behind, count
        // nothing twice (their count names what the best games hold).
        std::vector<std::string> NotesFailures;
        // The replay of each game in Ended, in the same order: the game as it
        // ended or was left (turns taken back after its end, and played on,
        // are no part of it).
        std::vector<TReplay> Replays;
        bool Empty() const { return Ended.empty() && KeepFailures.empty() && NotesFailures.empty(); }
    };
    TNews TakeNews() { return std::exchange(news, {}); }
    // A game's end was told and not left yet: closing the window now counts
    // it for the record (see CountEndBeforeClose).
    bool EndedAndNotLeft() const { return lastEnd.has_value(); }
    // The window closes on a game whose end was told: the record hears of it
    // now, since the next start does not continue an ended game. Once a game.
    void CountEndBeforeClose() { UpdateRecords(); }

    // Keeps the game in play in the file at `path` from now on (TKeptGame):
    // written when it starts or is loaded and after every landing, so a crash
    // loses at most the turns of one figure; removed when it ends or is left.
    // Without it no game is kept.
    void KeepGameIn(const std::string &path);
    // The same with the kept game the start took (TKeptGame::Take), its notes
    // included: `resumedTakenBack` marks the game continued from it as one in
    // which a turn was taken back in an earlier run; `resumedCode` (and a
    // puzzle's day) is the code it started from, whose chance the found game
    // was given: its code again, and its category the code's settings.
    // `resumedReplay` is its replay from its start to the position found:
    // where its turns lead to that position with its chance, to the byte, the
    // game's replay goes on from it (its start, its turns, its four-row
    // removals and where it was continued from); otherwise the replay starts
    // at the position found.
    void KeepGameIn(TKeptGame taken, bool resumedTakenBack, const std::optional<TGameCode> &resumedCode = {},
                    std::optional<std::int64_t> resumedDay = {}, const std::optional<TReplay> &resumedReplay = {});
    // The end told last and not yet settled, as the kept game's notes hold
    // it: the best games are about to be replaced by `merged` (raises
    // EInOutError, which must stop that write), and the end is settled
    // (counted, the record written, the name asked) and forgotten.
    // A puzzle's end is counted in its day's table of the puzzles' best games
    // instead, each end only by the file it is counted in.
    void EndCountedAs(const TBestGames &merged);
    void EndCountedAs(const TPuzzleGames &merged);
    void EndSettled();
    bool EndPending() const;
    // Writes the game in play as it stands, turns since the last landing
    // included, for the next start to continue; a game that is over is removed
    // instead, and a game left is not written again. The window calls it when
    // the program closes, which does not leave the game: its end is told
    // when it is played on, in a later run.
    void KeepGame();

private:
    void TellGameEnded();
    // After `turn`: the plan loses the turn when it was the plan's first and
    // left the figure falling (`followed`), else it goes.
    void FollowPlan(bool followed, TTurn turn);
    int Back(std::size_t target, int strip);
    void ForgetGame();

    TMenuOptions &options;
    std::unique_ptr<TCore> core;
    TTurnHistory history;
    TSolver solver;
    std::optional<TPlan> hint;
    // The hint last worked out, its way shortened by every turn of it played
    // since; none once a turn left the way or the figure landed.
    std::optional<TPlan> plan;
    unsigned hintSerial = 0;
    void KeepFailed(std::string why) { news.KeepFailures.push_back(std::move(why)); }

    // The category of the game being played, from the options it started
    // with; none once its end was told.
    std::optional<TCategory> gameStart;
    // Its end once told, until the record is updated from it.
    std::optional<TGameEnd> lastEnd;
    // A turn of the game being played was taken back (undo or restart).
    bool turnTakenBack = false;
    std::optional<TGameCode> code;
    // Where a loaded game started, for its replay; none for a game of a code.
    std::optional<TLoadedStart> loadedStart;
    std::optional<std::int64_t> puzzleDay;
    // The turns of earlier runs, from the game's start to where this run
    // continued it (the history's start), and the four-row removals among them.
    std::vector<TTurn> turnsBefore;
    int fourRowsBefore = 0;
    std::optional<TReplayOrigin> continuedFrom;
    // Forgets what an earlier run or a replay told of the game.
    void ForgetOrigin();
    // Takes `replay` as the game's line of play up to the history's start,
    // if it leads exactly there.
    void ResumeReplay(const TReplay &replay);
    // The turns (counted from the start, as the history counts them) whose
    // landing removed four rows, in order.
    std::vector<std::size_t> fourRowTurns;
    void CountFourRows(const TTurnResult &result);
    // What a turn played or played again leads to, once the history has it:
    // its four-row removals counted, the end told, the game kept at a landing.
    void FollowTurn(const TTurnResult &result);
    TNews news;
    std::optional<TKeptGame> kept;
    // A game was started or loaded and not left since: the one to keep.
    bool keeping = false;
};
