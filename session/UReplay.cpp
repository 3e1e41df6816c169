/*
 * Rebuilds the positions of a recorded game by playing its turns again from its start, which is
 * either a game code or the words of a saved game with a seed. ReplayStart makes that first
 * position; ReplayEnd and TReplayPlayer play the turns on it. The player also copies the game
 * every CheckpointTurns turns, so stepping back need not replay everything.
 */
#include "UReplay.h"

#include "UCore.h"
#include "UIntFile.h"

#include <algorithm>
#include <sstream>
#include <utility>

std::vector<std::int32_t> SavedGameWords(const TCore &core)
{
    std::ostringstream out(std::ios::binary);
    TIntWriter writer(out);
    writer.Write(SavedGameMagic);
    core.SaveTo(writer);
    const std::string bytes = out.str();
    std::vector<std::int32_t> words(bytes.size() / 4);
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::uint32_t word = 0;
        // The lowest byte comes first, so the loop starts at the highest: bytes 01 02 00 00 give
        // 0x0201, or 513.
        for (int b = 3; b >= 0; --b)
            word = (word << 8) | static_cast<unsigned char>(bytes[4 * k + static_cast<std::size_t>(b)]);
        words[k] = static_cast<std::int32_t>(word);
    }
    return words;
}

namespace {

std::unique_ptr<TCore> LoadedStart(const TLoadedStart &start)
{
    std::string bytes;
    bytes.reserve(start.Words.size() * 4);
    for (const std::int32_t word : start.Words)
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(word) >> (8 * b)) & 0xFFu));
    std::istringstream in(bytes, std::ios::binary);
    TIntReader reader(in);
    if (reader.Read() != SavedGameMagic)
        throw EInvalidSave("not a saved game");
    std::unique_ptr<TCore> game = TCore::Load(reader);
    // Set before any turn is played, so that the replayed turns draw by the recorded seed.
    game->SetChance(TChance(start.Seed));
    return game;
}

} // namespace

std::unique_ptr<TCore> ReplayStart(const TReplay &replay)
{
    if (const auto *code = std::get_if<TGameCode>(&replay.Start))
        return TCore::Create(code->Settings.Settings(), TChance(code->Seed));
    return LoadedStart(std::get<TLoadedStart>(replay.Start));
}

std::optional<TCategory> ReplayCategory(const TReplay &replay)
{
    if (const auto *code = std::get_if<TGameCode>(&replay.Start))
        return CategoryOf(code->Settings);
    try {
        const std::unique_ptr<TCore> start = ReplayStart(replay);
        TCategory category = CategoryOf(start->Settings());
        if (category.Limited)
            category.FigureLimit = StartingFigureLimit(start->Settings(), start->Counters());
        return category;
    } catch (const std::exception &) {
        // A saved start that does not load has no category.
        return std::nullopt;
    }
}

std::unique_ptr<TCore> ReplayEnd(const TReplay &replay, int *fourRowRemovals)
{
    std::unique_ptr<TCore> game = ReplayStart(replay);
    for (const TTurn &turn : replay.Turns) {
        const TTurnResult result = game->Play(turn);
        // Adds to the caller's count without clearing it first.
        if (fourRowRemovals != nullptr && result.Rows == 4)
            ++*fourRowRemovals;
    }
    return game;
}

// The game is built from the member, as played is already moved from; replay must be declared
// before game.
TReplayPlayer::TReplayPlayer(TReplay played) : replay(std::move(played)), game(ReplayStart(replay))
{
    checkpoints.push_back(game->Clone());
}

TReplayPlayer::~TReplayPlayer() = default;

bool TReplayPlayer::Forward()
{
    if (turn >= replay.Turns.size())
        return false;
    game->Play(replay.Turns[turn]);
    ++turn;
    // checkpoints[k] holds the position after k * CheckpointTurns turns; the second test keeps
    // turns played again from adding a copy twice.
    if (turn % CheckpointTurns == 0 && turn / CheckpointTurns == checkpoints.size())
        checkpoints.push_back(game->Clone());
    return true;
}

bool TReplayPlayer::Back()
{
    if (turn == 0)
        return false;
    Seek(turn - 1);
    return true;
}

void TReplayPlayer::Seek(std::size_t target)
{
    target = std::min(target, replay.Turns.size());
    // From the nearest copy at or before the target, unless the position
    // shown is nearer; the copies not made yet are made on the way.
    const std::size_t from = std::min(target / CheckpointTurns, checkpoints.size() - 1);
    // If CheckpointTurns were 50, going from turn 120 to 119 would clone copy 2 and play 19 turns.
    if (target < turn || from * CheckpointTurns > turn) {
        game = checkpoints[from]->Clone();
        turn = from * CheckpointTurns;
    }
    while (turn < target)
        Forward();
}
