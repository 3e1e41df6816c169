// The game's draws: each a function of the game's seed, its purpose and the
// figure, cleared board or bonus figure it serves, so that taking turns back
// and playing differently meets the same chance.

#include "EngineFixtures.h"
#include "GameParts.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <set>
#include <vector>

using namespace fixtures;

namespace {

// What chance gave figure n of an unlimited game: the kind that fell, and the
// candidates shown while it fell, with the secret choice among them.
struct TFigureDraw {
    int Kind;
    std::array<int, 4> Candidates;
    int Chosen;
    bool operator==(const TFigureDraw &) const = default;
};

std::map<int, TFigureDraw> PlayUnlimited(TCore &core, std::mt19937 *rng, int figures)
{
    std::map<int, TFigureDraw> seen;
    auto note = [&] {
        const auto supply = UnlimitedSupply(core);
        seen.emplace(core.Counters().FiguresUsed,
                     TFigureDraw{core.Falling().Kind, supply.Candidates, supply.Chosen});
    };
    note();
    TGameParts::Settle(core);
    while (!core.IsGameOver() && core.Counters().FiguresUsed < figures) {
        if (rng != nullptr) {
            const TMoveChoice choice = ChooseMove(core, *rng);
            PlayMove(core, choice.Move, choice.N);
        } else {
            core.Play({TTurnKind::Drop, 0});
        }
        note();
    }
    return seen;
}

// Regression guard for undo: a game that draws afresh at every landing would
// let a player take a turn back until a better figure came.
TEST(Chance, UnlimitedGamePlayedTwiceDifferentlyDrawsTheSameFigures)
{
    TOption options;
    SetBoardSize(options, 12, 22, 3);
    options.SetLimited(false);
    options.SetNextCount(3);
    const std::unique_ptr<TCore> dropped = TCore::Create(options.Settings());
    const std::unique_ptr<TCore> wandering = dropped->Clone();
    std::mt19937 rng(7);
    const std::map<int, TFigureDraw> first = PlayUnlimited(*dropped, nullptr, 200);
    const std::map<int, TFigureDraw> second = PlayUnlimited(*wandering, &rng, 200);
    int compared = 0;
    for (const auto &[figure, draw] : first)
        if (second.contains(figure)) {
            EXPECT_EQ(second.at(figure), draw) << "figure " << figure;
            ++compared;
        }
    // Plain drops end a game on this board after a dozen figures or so.
    EXPECT_GE(compared, 8);
    EXPECT_NE(BoardRows(dropped->Board()), BoardRows(wandering->Board())) << "the two games were played alike";
}

// Regression guard: the candidates were drawn by the wrong figure number, so
// the second figure repeated the first and each later one came from its
// neighbour's draws, and no test saw it, as every game still drew the same
// figures at the same place. Successive figures are drawn apart: over many
// games the second figure is the first one's kind about one time in seven,
// and so is any figure the one before it.
TEST(Chance, SuccessiveFiguresOfAnUnlimitedGameAreDrawnApart)
{
    TOption options;
    SetBoardSize(options, 12, 22, 3);
    options.SetLimited(false);
    options.SetNextCount(3);
    constexpr int Games = 200;
    int secondRepeatsFirst = 0;
    int pairs = 0;
    int repeats = 0;
    for (int seed = 1; seed <= Games; ++seed) {
        const std::unique_ptr<TCore> game = TCore::Create(options.Settings(), TChance(static_cast<std::uint64_t>(seed)));
        const std::map<int, TFigureDraw> seen = PlayUnlimited(*game, nullptr, 12);
        ASSERT_TRUE(seen.contains(1) && seen.contains(2));
        secondRepeatsFirst += seen.at(1).Kind == seen.at(2).Kind;
        for (auto it = seen.begin(); std::next(it) != seen.end(); ++it) {
            ++pairs;
            repeats += it->second.Kind == std::next(it)->second.Kind;
        }
    }
    // One in seven is about 29 of 200; all of them is the fault.
    EXPECT_LT(secondRepeatsFirst, Games / 4) << "the second figure repeats the first";
    EXPECT_LT(repeats, pairs / 4) << "successive figures repeat";
}

TEST(Chance, LimitedSequenceAndBonusFiguresGoByPosition)
{
    TOption options;
    options.SetFigureLimit(30);
    const TChance chance(0xC0FFEE);
    TFigureFactory inOneBatch(options.Settings(), true, chance);
    TFigureFactory inTwoBatches(options.Settings(), true, chance);
    EXPECT_EQ(LimitedSupply(inOneBatch).Sequence, LimitedSupply(inTwoBatches).Sequence);
    inOneBatch.AddFigures(7);
    inTwoBatches.AddFigures(3);
    inTwoBatches.AddFigures(4);
    EXPECT_EQ(LimitedSupply(inOneBatch).Sequence, LimitedSupply(inTwoBatches).Sequence);
    // The bonus draws are their own: not a continuation of the sequence's.
    options.SetFigureLimit(37);
    const TFigureFactory longer(options.Settings(), true, chance);
    EXPECT_NE(std::vector<int>(LimitedSupply(longer).Sequence.begin() + 30, LimitedSupply(longer).Sequence.end()),
              std::vector<int>(LimitedSupply(inOneBatch).Sequence.begin() + 30, LimitedSupply(inOneBatch).Sequence.end()));
}

// The debris of a cleared board depends on the rows removed so far, not on the
// figures or score that came before.
TEST(Chance, ClearedBoardGetsTheSameDebrisWhateverCameBefore)
{
    const auto levelChange = [](TOption &options) {
        options.SetLevelChange(true);
        options.SetLevel(2);
    };
    const std::unique_ptr<TCore> first = SmallGame(8, 16, 2, levelChange);
    const std::unique_ptr<TCore> second = first->Clone();
    TGameParts::Counters(*second).FiguresUsed = 9;
    TGameParts::Counters(*second).Score = 4700;
    std::vector<TRows> debris;
    for (TCore *core : {first.get(), second.get()}) {
        SetOption(TGameParts::Settings(*core), TOptionId::Level, 2);
        PrepareRowsForBar(*core, 4, 3);
        const TTurnResult result = core->Play({TTurnKind::Drop, 0});
        ASSERT_TRUE(result.Cleared);
        ASSERT_EQ(core->Settings().Level, 3);
        debris.push_back(BoardRows(core->Board()));
    }
    EXPECT_EQ(debris[0], debris[1]);
    EXPECT_NE(debris[0], FramedRows(8, 16)) << "no debris was added";
}

TEST(Chance, NewGamesDrawAfresh)
{
    std::set<std::uint64_t> seeds;
    for (int k = 0; k < 4; ++k)
        seeds.insert(TCore::Create(FirstStartSettings())->Chance().Seed());
    EXPECT_EQ(seeds.size(), 4u);
}

TEST(Chance, StreamsOfNeighbouringIndicesAndPurposesDiffer)
{
    const TChance chance(1);
    std::set<std::vector<int>> streams;
    for (TDrawPurpose purpose : {TDrawPurpose::Candidates, TDrawPurpose::Sequence, TDrawPurpose::Bonus,
                                 TDrawPurpose::Debris})
        for (int index = 0; index < 50; ++index) {
            TDrawStream draws = chance.Draws(purpose, index);
            std::vector<int> values;
            for (int k = 0; k < 16; ++k)
                values.push_back(draws.Draw(1000));
            streams.insert(values);
        }
    EXPECT_EQ(streams.size(), 200u);
    TDrawStream again = chance.Draws(TDrawPurpose::Debris, 3);
    TDrawStream same = chance.Draws(TDrawPurpose::Debris, 3);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(again.Draw(7), same.Draw(7));
}

} // namespace
