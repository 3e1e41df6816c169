// TTurnHistory: the turns of the game in play, to take back and play again.
#pragma once

#include "UChance.h"
#include "UTurn.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TCore;

// How the history writes a word of the saved-game form among its
// variable-length numbers: small magnitudes of either sign as small numbers,
// 0, -1, 1, -2, 2 ... as 0, 1, 2, 3, 4, so that a word from -64 to 63 takes
// one byte. Negative words are common: a figure drawn two rows down in its box
// enters with its box row at -1.
namespace HistoryCoding {
std::uint64_t ZigZag(std::int32_t value);
std::int32_t UnZigZag(std::uint64_t value);
} // namespace HistoryCoding

// The turns played since a game began or was loaded, kept so that each can be
// taken back and played again. It holds the saved-game form (TCore::SaveTo)
// of the position in play and, for every turn, what that turn changed in the
// form, written backwards: the words of the position before it, in runs of
// changed words, each word a variable-length number. A turn that lands nothing
// changes a few words and costs a few bytes. Taking a turn back rewrites the
// form and reads the game back from it (TCore::Load), so a game saved right
// after an undo has the bytes that saving before that turn gave; playing it
// again replays the turn through TCore::Play, which draws the same figures
// and debris because the game's chance goes with the position.
//
// Beside each turn it keeps a number of the screen's: the strip position
// before the turn, which comes back with the position.
class TTurnHistory {
public:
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

    struct TBack {
        std::unique_ptr<TCore> Core; // the game as it stood, with `chance`
        int Strip = 0;               // the strip position it had
    };
    // Takes back turns until `target` remain (Done() - 1 for one turn, 0 for
    // the start), reading the game back from its saved form. `strip` is the
    // screen's strip position now, given back when the turns are played again.
    TBack UndoTo(std::size_t target, TChance chance, int strip);
    // The turn to play again when CanRedo.
    TTurn RedoTurn() const;
    // That turn has been played again and left `after`: gives the strip
    // position the screen had after it.
    int Redone(const TCore &after);

    // Bytes the history holds, the form of the position in play included.
    std::size_t Bytes() const;

private:
    struct TEntry {
        std::uint32_t DeltaStart; // where the turn's changes begin in `deltas`
        std::int32_t Strip;       // the strip position before the turn
        std::int32_t Step;
        TTurnKind Kind;
    };
    std::vector<std::int32_t> current; // the saved form of the position in play
    std::vector<TEntry> entries;
    std::vector<std::uint8_t> deltas;
    std::size_t done = 0;
    // The strip position of the newest position, kept when it is undone.
    int newestStrip = 0;
};
