#include "UCore.h"
#include "UOption.h"
#include "URandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Each test chooses its own sources and gives the system's back afterwards.
class RandomSeeding : public testing::Test {
protected:
    // The sources in use are told by a change of them, so they are put straight back.
    void SetUp() override
    {
        system = TRandom::UseSources(nullptr, nullptr);
        TRandom::UseSources(system.Entropy, system.Clock);
    }
    void TearDown() override { TRandom::UseSources(system.Entropy, system.Clock); }

private:
    TRandom::TSources system{};
};

std::vector<int> Batch()
{
    TRandom::Reseed();
    std::vector<int> draws;
    for (int k = 0; k < 8; ++k)
        draws.push_back(TRandom::Draw(1000000));
    return draws;
}

std::uint64_t FrozenClock() { return 1234567; }
std::uint64_t LaterFrozenClock() { return 7654321; }
std::uint64_t EntropyA() { return 0x0123456789ABCDEFULL; }
std::uint64_t EntropyB() { return 0xFEDCBA9876543210ULL; }
std::uint64_t NoEntropy() { throw std::runtime_error("no entropy device"); }

TEST_F(RandomSeeding, BatchesStartedBackToBackDiffer)
{
    const std::vector<int> first = Batch();
    EXPECT_NE(Batch(), first);
}

// Regression: seeded from the clock alone, two rolls within one clock tick drew
// the same candidates. A clock that never moves is the extreme of that.
TEST_F(RandomSeeding, BatchesDifferWhileTheClockStandsStill)
{
    TRandom::UseSources(EntropyA, FrozenClock);
    const std::vector<int> first = Batch();
    EXPECT_NE(Batch(), first);
}

// Two games started at the same clock reading still get different figures.
TEST_F(RandomSeeding, EntropyTellsRunsAtTheSameClockApart)
{
    TRandom::UseSources(EntropyA, FrozenClock);
    const std::vector<int> first = Batch();
    TRandom::UseSources(EntropyB, FrozenClock);
    EXPECT_NE(Batch(), first);
}

// Regression: an entropy source that throws at a reseed ended the program.
TEST_F(RandomSeeding, FailingEntropyFallsBackToTheClockAndTheCount)
{
    TRandom::UseSources(NoEntropy, FrozenClock);
    std::vector<int> first;
    ASSERT_NO_THROW(first = Batch());
    EXPECT_NE(Batch(), first) << "the batch count no longer tells batches apart";

    TRandom::UseSources(NoEntropy, LaterFrozenClock);
    EXPECT_NE(Batch(), first) << "the clock no longer tells runs apart";

    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        TRandom::UseSources(NoEntropy, FrozenClock);
        TOption window;
        window.SetLimited(limited);
        window.SetLevel(3);
        std::unique_ptr<TCore> core;
        ASSERT_NO_THROW(core = TCore::Create(window.Settings()));
        EXPECT_FALSE(core->IsGameOver());
        EXPECT_EQ(core->Counters().FiguresUsed, 1);
    }
}

} // namespace
