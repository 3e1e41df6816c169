// TReplay: a game as it was played, to watch again: where it started and its turns.
#pragma once

#include "UBestGames.h"
#include "UGameCode.h"
#include "UTurn.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class TCore;

// Where a loaded game started: the position as its saved game holds it (the
// magic number, the kind code and the engine, as 32-bit words) and the seed
// the load gave it, which the saved game does not hold but the draws to come
// (debris, a limited game's bonus figures) follow.
struct TLoadedStart {
    std::vector<std::int32_t> Words;
    std::uint64_t Seed = 0;
    bool operator==(const TLoadedStart &) const = default;
};

// Where a replay starts: the code of a new game, or where a loaded one started.
using TReplayStart = std::variant<TGameCode, TLoadedStart>;

// A game continued from a replay ("Play from Here") came from this: the start
// of the replay watched and how many of its turns were played before it.
struct TReplayOrigin {
    TReplayStart Start;
    std::size_t Turn = 0;
    bool operator==(const TReplayOrigin &) const = default;
};

// A game from its start to the position it was left or ended in: the turns of
// the line of play that made that position. Undo, redo and restart are
// resolved into it: a turn taken back and not played again is not in it, a
// turn played again is in it once. Every position on that line is one the
// game had, and the session's undo brings a position back to the byte with
// the game's chance, so playing these turns from the start through TCore::Play
// gives every one of them, to the byte; the turns taken back led off the line
// and show nothing of the game that was kept.
struct TReplay {
    // The code of a new game, or where a loaded one started.
    TReplayStart Start;
    std::vector<TTurn> Turns;
    // The game was continued from a replay: from which. Such a game counts
    // in the best games as one of its own, and its row there says so.
    std::optional<TReplayOrigin> From = std::nullopt;
    bool operator==(const TReplay &) const = default;
};

// The kind of game a replay counts in, as the session counts the game: a
// code's settings, or what a loaded position tells of its start (its figure
// limit before any skill bonus); none for a loaded start that does not load.
std::optional<TCategory> ReplayCategory(const TReplay &replay);

// Plays `replay` from its start through every turn: the position it ends in.
// `fourRowRemovals`, when given, counts the landings that removed four rows.
// Raises what ReplayStart raises.
std::unique_ptr<TCore> ReplayEnd(const TReplay &replay, int *fourRowRemovals = nullptr);

// The saved-game words of a game as it stands (SaveGameFile's bytes, read as
// 32-bit little-endian words).
std::vector<std::int32_t> SavedGameWords(const TCore &core);

// The position a replay starts from. A loaded start whose words are no saved game
// raises EInvalidSave (or EInOutError where they end too soon).
std::unique_ptr<TCore> ReplayStart(const TReplay &replay);

// Steps through a replay, forward and back, to any turn. It keeps a copy of
// the game every CheckpointTurns turns it has passed, so a step back plays at
// most that many turns from the nearest copy.
class TReplayPlayer {
public:
    static constexpr std::size_t CheckpointTurns = 32;

    explicit TReplayPlayer(TReplay replay);
    ~TReplayPlayer();
    TReplayPlayer(const TReplayPlayer &) = delete;
    TReplayPlayer &operator=(const TReplayPlayer &) = delete;

    const TReplay &Replay() const { return replay; }
    // The position shown: `Turn()` turns from the start.
    const TCore &Core() const { return *game; }
    std::size_t Turn() const { return turn; }
    std::size_t Turns() const { return replay.Turns.size(); }

    // One turn on; false at the end.
    bool Forward();
    // One turn back; false at the start.
    bool Back();
    // To the position `target` turns from the start (the end where it lies past it).
    void Seek(std::size_t target);

private:
    TReplay replay;
    std::unique_ptr<TCore> game;
    std::size_t turn = 0;
    // checkpoints[k]: the position k * CheckpointTurns turns from the start.
    std::vector<std::unique_ptr<TCore>> checkpoints;
};
