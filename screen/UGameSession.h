// TGameSession: the game in play, and the only way the screen changes it.
#pragma once

#include "UKeptGame.h"
#include "USolver.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class TCore;
class TOption;

// The game in play: starting, loading, saving and leaving it, its turns, the
// records it sets and the hint for its position. It knows no page, cursor or
// item; the screen state (TDrawCommon) calls it and follows what it did. It
// owns the engine of the game in play; the options it works on are the main
// window's, which reads them from the settings file before the screen exists
// and writes them back after the screen is gone.
class TGameSession {
public:
    explicit TGameSession(TOption &options);
    ~TGameSession();
    TGameSession(const TGameSession &) = delete;
    TGameSession &operator=(const TGameSession &) = delete;

    // The game, read-only; null before the first game. The engine keeps its
    // parts behind std::unique_ptr, and constness does not pass through a
    // pointer: through this view `Core()->Figure->Shape` is still writable.
    // Readers must only read it; the compiler stops them from playing a move.
    const TCore *Core() const { return core.get(); }
    // The main window's options: the settings of the next game and the records.
    TOption &Options() { return options; }

    // A new game of the options' settings.
    void NewGame();
    // Plays a game read whole and checked (LoadGameFile) in place of the old one.
    void AdoptGame(std::unique_ptr<TCore> loaded);
    // Writes the game in play as a saved game (SaveGameFile).
    void SaveGame(const std::string &path) const;
    // The game ends for the player: its score may set a record.
    void LeaveGame();
    void UpdateRecords();
    // Plays one turn and says what it did; the hint goes with the position it
    // belonged to.
    TTurnResult PlayTurn(TTurn turn);

    // The hint: the best resting place for the falling figure and the way
    // there, computed from the game without changing it. Every turn and every
    // new, loaded or left game clears it, since it belongs to one position.
    void ShowHint();
    void ClearHint() { hint.reset(); }
    // Null when no hint is shown.
    const TPlan *Hint() const { return hint ? &*hint : nullptr; }
    // Changes with every hint shown, so that what an item works out from a
    // hint once can be kept until the next.
    unsigned HintSerial() const { return hintSerial; }

    // Told once per game, when it ends or is left, whichever comes first: the
    // options it started with, its own options at the end (score, rows,
    // figures) and whether it ended by itself. A loaded game is one game from
    // the load on, so saving and loading never tell the same play twice. Called
    // inside the turn or the leave; the window keeps the best games with it.
    struct TGameEnd {
        const TOption &Start;
        const TOption &Final;
        bool Finished;
    };
    std::function<void(const TGameEnd &)> GameEnded;

    // Keeps the game in play in the file at `path` from now on (TKeptGame):
    // written when it starts or is loaded and after every landing, so a crash
    // loses at most the turns of one figure; removed when it ends or is left.
    // Without it no game is kept.
    void KeepGameIn(const std::string &path);
    // Writes the game in play as it stands, turns since the last landing
    // included, for the next start to continue; a game that is over is removed
    // instead, and a game left is not written again. The window calls it when
    // the program closes, which does not leave the game: its end is told
    // when it is played on, in a later run.
    void KeepGame();
    // A kept game could not be written or removed: what failed. Play goes on,
    // and the file holds the game of the last write that worked.
    std::function<void(const std::string &)> KeepFailed;

private:
    void TellGameEnded();
    void ForgetGame();

    TOption &options;
    std::unique_ptr<TCore> core;
    TSolver solver;
    std::optional<TPlan> hint;
    unsigned hintSerial = 0;
    // The options the game being played started with; none once its end was told.
    std::unique_ptr<TOption> gameStart;
    std::optional<TKeptGame> kept;
    // A game was started or loaded and not left since: the one to keep.
    bool keeping = false;
};
