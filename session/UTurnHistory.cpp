/*
 * Keeps one line of turns with a cursor, `done`: the entries before it are played, those from it
 * on wait to be redone. Start has to come first, since rebuilding a position needs the copy at 0.
 * An undo moves the cursor and clones or replays a position; a redo only moves the cursor, as the
 * caller plays the turn itself. Recording after an undo cuts the undone tail from the turns, the
 * checkpoints and the cached positions alike.
 */
#include "UTurnHistory.h"

#include "UCore.h"
#include "UField.h"
#include "UOption.h"

namespace {

// What a copy of the game holds: its four grids (board and reach) and a
// fixed allowance for the rest (counters, falling figure and its twin,
// supply), the geometry and shapes being shared between copies.
std::size_t CopyBytes(const TCore &game)
{
    const std::size_t grid = sizeof(TField) + game.Board().Cells().capacity() * sizeof(std::int32_t);
    return sizeof(TCore) + 4 * grid + sizeof(TOption) + 512;
}

} // namespace

TTurnHistory::TTurnHistory() = default;

TTurnHistory::~TTurnHistory() = default;

void TTurnHistory::Start(const TCore &core)
{
    Clear();
    checkpoints.push_back({0, core.Clone()});
}

void TTurnHistory::Clear()
{
    entries.clear();
    checkpoints.clear();
    replayed.clear();
    replayFrom = 0;
    done = 0;
    newestStrip = 0;
}

void TTurnHistory::DropAfter(std::size_t last)
{
    while (!checkpoints.empty() && checkpoints.back().Done > last)
        checkpoints.pop_back();
    // Cached positions up to `last` still hold: with replayFrom 64 and `last` 70, seven stay,
    // those of 64 to 70.
    if (replayFrom > last)
        replayed.clear();
    else if (replayed.size() > last - replayFrom + 1)
        replayed.resize(last - replayFrom + 1);
}

void TTurnHistory::Record(TTurn turn, const TCore &after, int strip)
{
    if (done < entries.size()) {
        entries.resize(done);
        DropAfter(done);
    }
    entries.push_back({strip, turn.Step, turn.Kind});
    done = entries.size();
    if (done % CheckpointTurns == 0)
        checkpoints.push_back({done, after.Clone()});
}

// With checkpoints at 0 and 64, target 100 plays entries 64 to 99 and caches the 37 positions 64
// to 100; an undo to 99 then just clones replayed[35]. The target must not exceed entries.size().
std::unique_ptr<TCore> TTurnHistory::PositionAt(std::size_t target)
{
    if (target >= replayFrom && target - replayFrom < replayed.size())
        return replayed[target - replayFrom]->Clone();
    std::size_t from = 0;
    while (from + 1 < checkpoints.size() && checkpoints[from + 1].Done <= target)
        ++from;
    const TKeptPosition &checkpoint = checkpoints[from];
    replayed.clear();
    replayFrom = checkpoint.Done;
    std::unique_ptr<TCore> game = checkpoint.Game->Clone();
    for (std::size_t turn = checkpoint.Done; turn < target; ++turn) {
        replayed.push_back(game->Clone());
        game->Play({entries[turn].Kind, entries[turn].Step});
    }
    replayed.push_back(game->Clone());
    return game;
}

TTurnHistory::TBack TTurnHistory::UndoTo(std::size_t target, int strip)
{
    // No entry holds the strip after the newest turn, so it is saved on leaving that position; a
    // further undo starts from an older one and must not overwrite it.
    if (done == entries.size())
        newestStrip = strip;
    done = target;
    return {PositionAt(target), done < entries.size() ? entries[done].Strip : strip};
}

TTurn TTurnHistory::RedoTurn() const { return {entries[done].Kind, entries[done].Step}; }

int TTurnHistory::Redone()
{
    ++done;
    return done < entries.size() ? entries[done].Strip : newestStrip;
}

std::size_t TTurnHistory::Bytes() const
{
    std::size_t bytes = sizeof(*this) + entries.capacity() * sizeof(TEntry) +
                        checkpoints.capacity() * sizeof(TKeptPosition) +
                        replayed.capacity() * sizeof(std::unique_ptr<TCore>);
    for (const TKeptPosition &checkpoint : checkpoints)
        bytes += CopyBytes(*checkpoint.Game);
    for (const auto &position : replayed)
        bytes += CopyBytes(*position);
    return bytes;
}
