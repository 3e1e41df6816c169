// Replays: a game's start and the turns of its line of play give back every
// position it had, to the byte, whatever undo, redo and restart did on the way.

#include "EngineFixtures.h"
#include "UGameSession.h"
#include "UReplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

std::string SavedBytes(const TCore &core)
{
    std::string bytes;
    for (const std::int32_t word : SavedGameWords(core))
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(word) >> (8 * b)) & 0xFFu));
    return bytes;
}

// A game of every kind of draw: the skill bonus, debris at the start and
// at each cleared board, candidates.
TGameCode GameOf(bool limited, std::uint64_t seed)
{
    TGameCode code;
    code.Seed = seed;
    TOption &options = code.Settings;
    SetBoardSize(options, 12, 22, 3);
    options.SetLimited(limited);
    options.SetFigureLimit(80);
    options.SetSkill(2);
    options.SetLevel(1);
    options.SetLevelChange(true);
    options.SetNextCount(3);
    return code;
}

struct TPlayedGame {
    // line[k]: the saved-game bytes of the position k turns from the start,
    // on the line of play that led to the position in play.
    std::vector<std::string> Line;
    TReplay Replay;
};

// Plays a random game in a session, with turns taken back, played again and
// restarts among its turns, until it ends and is not taken back, or it is left.
TPlayedGame PlayRandomly(TGameSession &session, std::uint32_t seed, int actions = 1500)
{
    std::mt19937 rng(seed);
    TPlayedGame played;
    played.Line.push_back(SavedBytes(*session.Core()));
    const auto atDone = [&] {
        EXPECT_EQ(SavedBytes(*session.Core()), played.Line[session.History().Done()]);
    };
    bool entered = true;
    std::size_t figures = 0;
    for (int action = 0; action < actions; ++action) {
        const unsigned roll = rng() % 100;
        if (session.Core()->IsGameOver() && roll < 50)
            break;
        if (session.Core()->IsGameOver() || (roll >= 70 && roll < 84)) {
            session.Undo(0);
            atDone();
        } else if (roll >= 84 && roll < 96) {
            session.Redo(0);
            atDone();
        } else if (roll >= 96 && roll < 98 && action < 400) {
            session.Restart(0);
            atDone();
        } else {
            const std::size_t from = session.History().Done();
            // Mostly each figure moved sideways as it enters, by a cycle of
            // shifts that spreads them over the board, then a row of fall at
            // a time, so that a game lasts hundreds of turns.
            constexpr int Shifts[] = {-4, 3, -2, 1, 4, -3, 2, -1, 0};
            const int shift = Shifts[(figures++) % std::size(Shifts)];
            TTurn turn{TTurnKind::Fall, 2};
            if (entered && shift != 0)
                turn = {shift < 0 ? TTurnKind::Left : TTurnKind::Right, 1 + (shift < 0 ? -shift : shift)};
            if (rng() % 4 == 0)
                turn = RandomTurn(*session.Core(), rng);
            entered = session.PlayTurn(turn).Landed;
            played.Line.resize(from + 1);
            played.Line.push_back(SavedBytes(*session.Core()));
        }
    }
    if (actions < 1500) {
        // Left with turns taken back that could be played again.
        session.Undo(0);
        session.Undo(0);
        EXPECT_TRUE(session.CanRedo());
    }
    played.Line.resize(session.History().Done() + 1);
    played.Replay = *session.Replay();
    return played;
}

struct TReplayCase {
    const char *What;
    bool Limited;
    bool Loaded; // a saved game loaded part-way through, or a new game of a code
    std::uint32_t Seed;
    // How many turns, undos, redos and restarts before the game is left, if
    // it has not ended; a game left this way has two turns taken back last.
    int Actions = 1500;
};

constexpr TReplayCase ReplayCases[] = {
    {"limited, new", true, false, 1},
    {"limited, new", true, false, 2},
    {"limited, new, left", true, false, 3, 60},
    {"limited, loaded", true, true, 4},
    {"limited, loaded, left", true, true, 5, 47},
    {"unlimited, new", false, false, 6},
    {"unlimited, new", false, false, 7},
    {"unlimited, new, left", false, false, 8, 90},
    {"unlimited, loaded", false, true, 9},
    {"unlimited, loaded, left", false, true, 10, 40},
};

void StartGame(TGameSession &session, const TReplayCase &c)
{
    const std::uint64_t chance = 0x5EB1A7000ULL + c.Seed;
    const TGameCode code = GameOf(c.Limited, chance);
    if (!c.Loaded) {
        session.NewGame(code);
        return;
    }
    // A game played a while elsewhere, saved and loaded: the load gives it a
    // seed of its own (fixed here), which the replay has to keep.
    std::unique_ptr<TCore> elsewhere = TCore::Create(code.Settings.Settings(), TChance(chance));
    std::mt19937 rng(c.Seed);
    for (int k = 0; k < 12 && !elsewhere->IsGameOver(); ++k)
        elsewhere->Play(RandomTurn(*elsewhere, rng));
    ASSERT_FALSE(elsewhere->IsGameOver());
    std::unique_ptr<TCore> loaded = LoadSavedGame(SavedBytes(*elsewhere));
    loaded->SetChance(TChance(chance ^ 0xFFFF));
    session.AdoptGame(std::move(loaded));
}

TEST(Replay, PlayedBackTurnByTurnGivesTheBytesOfEveryPositionOfTheLineOfPlay)
{
    for (const TReplayCase &c : ReplayCases) {
        SCOPED_TRACE(std::string(c.What) + ", seed " + std::to_string(c.Seed));
        TMenuOptions options;
        TGameSession session(options);
        StartGame(session, c);
        if (HasFatalFailure())
            return;
        const TPlayedGame played = PlayRandomly(session, c.Seed, c.Actions);

        ASSERT_EQ(played.Replay.Turns.size() + 1, played.Line.size());
        EXPECT_EQ(std::holds_alternative<TLoadedStart>(played.Replay.Start), c.Loaded);

        std::unique_ptr<TCore> game = ReplayStart(played.Replay);
        ASSERT_EQ(SavedBytes(*game), played.Line[0]) << "the start";
        for (std::size_t k = 0; k < played.Replay.Turns.size(); ++k) {
            game->Play(played.Replay.Turns[k]);
            ASSERT_EQ(SavedBytes(*game), played.Line[k + 1]) << "turn " << k + 1;
        }
        EXPECT_EQ(SavedBytes(*game), SavedBytes(*session.Core())) << "the position left or ended in";
    }
}

// The player steps back past its kept copies and forward again, and jumps,
// and every position it shows is the one of the game.
TEST(Replay, PlayerStepsAndJumpsToThePositionsOfTheGame)
{
    const TReplayCase c{"unlimited, new", false, false, 21};
    TMenuOptions options;
    TGameSession session(options);
    StartGame(session, c);
    const TPlayedGame played = PlayRandomly(session, c.Seed);
    const std::size_t turns = played.Replay.Turns.size();
    ASSERT_GT(turns, 3 * TReplayPlayer::CheckpointTurns) << "the game is too short for the test";

    TReplayPlayer player(played.Replay);
    EXPECT_FALSE(player.Back());
    player.Seek(turns + 5);
    ASSERT_EQ(player.Turn(), turns);
    EXPECT_EQ(SavedBytes(player.Core()), played.Line[turns]);
    EXPECT_FALSE(player.Forward());
    for (std::size_t k = turns; k-- > 0;) {
        ASSERT_TRUE(player.Back());
        ASSERT_EQ(SavedBytes(player.Core()), played.Line[k]) << "back to turn " << k;
    }
    const std::size_t jumps[] = {turns / 2, 5, 2 * TReplayPlayer::CheckpointTurns,
                                 2 * TReplayPlayer::CheckpointTurns - 1, turns - 1, 0, turns};
    for (const std::size_t target : jumps) {
        player.Seek(target);
        ASSERT_EQ(SavedBytes(player.Core()), played.Line[target]) << "jump to turn " << target;
    }
}

TEST(Replay, NoneBeforeTheFirstGameNorOnceTheGameIsLeft)
{
    TMenuOptions options;
    TGameSession session(options);
    EXPECT_FALSE(session.Replay());
    session.NewGame(GameOf(true, 77));
    session.PlayTurn({TTurnKind::Drop, 0});
    ASSERT_TRUE(session.Replay());
    EXPECT_EQ(session.Replay()->Turns.size(), 1U);
    session.LeaveGame();
    EXPECT_FALSE(session.Replay());
}

// The window hears of a game's replay with its end, once a game: from the
// turn that ends it, or from leaving it, and not again when a game that
// ended is left.
TEST(Replay, TheNewsOfAGamesEndCarriesItsReplay)
{
    for (const bool playedToTheEnd : {true, false}) {
        SCOPED_TRACE(playedToTheEnd ? "played to its end" : "left");
        TMenuOptions options;
        TGameSession session(options);
        session.NewGame(GameOf(false, 31));
        session.TakeNews();
        std::mt19937 rng(31);
        for (int k = 0; k < 40 && !session.Core()->IsGameOver(); ++k)
            session.PlayTurn(RandomTurn(*session.Core(), rng));
        session.Undo(0);
        while (playedToTheEnd && !session.Core()->IsGameOver())
            session.PlayTurn({TTurnKind::Drop, 0});
        const std::string end = SavedBytes(*session.Core());
        if (!playedToTheEnd)
            session.LeaveGame();
        TGameSession::TNews news = session.TakeNews();
        ASSERT_EQ(news.Ended.size(), 1U);
        ASSERT_EQ(news.Replays.size(), 1U);
        std::unique_ptr<TCore> game = ReplayStart(news.Replays[0]);
        for (const TTurn &turn : news.Replays[0].Turns)
            game->Play(turn);
        EXPECT_EQ(SavedBytes(*game), end);
        if (playedToTheEnd) {
            session.LeaveGame();
            EXPECT_TRUE(session.TakeNews().Replays.empty()) << "told again when left";
        }
    }
}

TEST(Replay, ALoadedStartThatIsNoSavedGameIsRefused)
{
    std::unique_ptr<TCore> game = TCore::Create(GameOf(true, 3).Settings.Settings(), TChance(3));
    const std::vector<std::int32_t> words = SavedGameWords(*game);
    struct {
        const char *What;
        std::vector<std::int32_t> Words;
    } cases[] = {
        {"another magic number", [&] {
             auto w = words;
             w[0] = 42;
             return w;
         }()},
        {"an unknown game kind", [&] {
             auto w = words;
             w[1] = 3;
             return w;
         }()},
        {"cut short", std::vector<std::int32_t>(words.begin(), words.begin() + 40)},
        {"nothing", {}},
    };
    for (const auto &c : cases) {
        TReplay replay{TLoadedStart{c.Words, 1}, {}, {}};
        EXPECT_ANY_THROW(ReplayStart(replay)) << c.What;
    }
}

} // namespace
