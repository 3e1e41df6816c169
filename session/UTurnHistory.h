// TTurnHistory: the turns of the game in play, to take back and play again.
#pragma once

#include "UTurn.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TCore;

// The turns played since a game began or was loaded, kept so that each can be
// taken back and played again. It keeps the turns themselves (a few bytes
// each) and a copy of the game (TCore::Clone) at the start and every
// CheckpointTurns turns after it. Taking turns back copies the nearest
// checkpoint at or before the position wanted and plays the turns from there
// through TCore::Play, which draws the same figures and debris, since a copy
// keeps the game's chance; the positions passed on the way are kept for the
// undo after, so stepping back turn by turn plays each turn once. Playing a
// turn again is the session's TCore::Play of RedoTurn. No saved-game form is
// written or read: the position that comes back is the game's own value, so a
// game saved right after an undo has the bytes that saving before that turn
// gave.
//
// Beside each turn it keeps a number of the screen's: the strip position
// before the turn, which comes back with the position.
class TTurnHistory {
public:
    // Between two kept copies of the game: more turns cost less memory and a
    // longer replay for an undo that jumps back (restart has the start's copy).
    static constexpr std::size_t CheckpointTurns = 64;

    TTurnHistory();
    ~TTurnHistory();
    TTurnHistory(const TTurnHistory &) = delete;
    TTurnHistory &operator=(const TTurnHistory &) = delete;

    // Begins again from the position of a new or loaded game: nothing to undo.
    void Start(const TCore &core);
    // Forgets everything (the game was left).
    void Clear();

    // `turn` was just played from the position in play and left `after`;
    // `strip` is the screen's strip position before it. What could be played
    // again is gone.
    void Record(TTurn turn, const TCore &after, int strip);

    bool CanUndo() const { return done > 0; }
    bool CanRedo() const { return done < entries.size(); }
    // How many turns lead from the start to the position in play.
    std::size_t Done() const { return done; }
    // The turns that lead from the start to the position in play, in order.
    std::vector<TTurn> Played() const;

    struct TBack {
        std::unique_ptr<TCore> Core; // the game as it stood
        int Strip = 0;               // the strip position it had
    };
    // Takes back turns until `target` remain (Done() - 1 for one turn, 0 for
    // the start). `strip` is the screen's strip position now, given back when
    // the turns are played again.
    TBack UndoTo(std::size_t target, int strip);
    // The turn to play again when CanRedo.
    TTurn RedoTurn() const;
    // That turn has been played again: gives the strip position the screen
    // had after it.
    int Redone();

    // Bytes the history holds: its turns, its copies of the game and the
    // positions kept from the last replay.
    std::size_t Bytes() const;

private:
    struct TEntry {
        std::int32_t Strip; // the strip position before the turn
        std::int32_t Step;
        TTurnKind Kind;
    };
    struct TKeptPosition {
        std::size_t Done; // turns from the start to it
        std::unique_ptr<TCore> Game;
    };
    // The copy of the position `target` turns from the start.
    std::unique_ptr<TCore> PositionAt(std::size_t target);
    // Forgets the copies of positions after `last`.
    void DropAfter(std::size_t last);

    std::vector<TEntry> entries;
    // At 0 and every CheckpointTurns turns, in order; those past the newest
    // turn recorded are gone.
    std::vector<TKeptPosition> checkpoints;
    // The positions a replay passed, from `replayFrom` on, one a turn.
    std::vector<std::unique_ptr<TCore>> replayed;
    std::size_t replayFrom = 0;
    std::size_t done = 0;
    // The strip position of the newest position, kept when it is undone.
    int newestStrip = 0;
};
