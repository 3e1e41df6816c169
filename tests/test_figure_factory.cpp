/*
 * Checks TFigureFactory in its two forms. An unlimited supply keeps up to four candidates, one of
 * them chosen, and Advance replaces them; a limited one holds a sequence of kinds and finds its
 * place by the number of figures used, which the caller keeps in TCounters. The tests read and set
 * this state directly through UnlimitedSupply and LimitedSupply, then turn kind numbers into
 * shapes with Prototype and compare these with KindShape.
 */
#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

const TRows EmptyShape = KindShape(7);

// The options decide how much is written: NextCount candidates for an unlimited supply,
// FigureLimit kinds for a limited one.
std::string SupplyBytes(const TFigureFactory &supply, const TGameSettings &options)
{
    std::ostringstream out(std::ios::binary);
    TIntWriter writer(out);
    supply.SaveTo(writer, options);
    return out.str();
}

// A limited or unlimited supply read back from the bytes it was saved as.
TFigureFactory SupplyFrom(const std::string &bytes, const TGameSettings &options, bool limited)
{
    // The bytes hold neither a count nor the sort of supply, so options and limited must match
    // those used for saving; otherwise the reader would take the wrong number of values.
    std::istringstream in(bytes, std::ios::binary);
    TIntReader reader(in);
    return TFigureFactory(reader, options, limited);
}

TEST(SupplyPrototypes, EachKindHasItsFourCellsAndTheLastIsEmpty)
{
    TOption options;
    const TFigureFactory limited(options.Settings(), true);
    options.SetLimited(false);
    const TFigureFactory unlimited(options.Settings(), false);
    // Both supplies must hold the same prototypes, as a kind number means the same shape in either
    // sort of game.
    for (const TFigureFactory *supply : {static_cast<const TFigureFactory *>(&limited),
                                         static_cast<const TFigureFactory *>(&unlimited)}) {
        for (int kind = 0; kind < 8; ++kind) {
            SCOPED_TRACE("kind " + std::to_string(kind));
            EXPECT_EQ(BoardRows(supply->Prototype(kind).Shape), KindShape(kind));
        }
    }
}

TGameSettings UnlimitedOptions(int nextCount)
{
    TOption options;
    options.SetLimited(false);
    options.SetNextCount(nextCount);
    return options.Settings();
}

TEST(UnlimitedSupply, NextFigureIsAlwaysOneOfTheShownCandidates)
{
    // Filled over all four NextCount values. Position 3 can be chosen only when NextCount is 4, so
    // it has just 200 rounds to turn up.
    std::set<int> kindsSeen;
    std::set<int> chosenSeen;
    for (int nextCount = 1; nextCount <= 4; ++nextCount) {
        SCOPED_TRACE("NextCount " + std::to_string(nextCount));
        TGameSettings options = UnlimitedOptions(nextCount);
        TCounters counters;
        TFigureFactory supply(options, false);
        // LastKind is already a real kind before any figure has been taken.
        EXPECT_GE(UnlimitedSupply(supply).LastKind, 0);
        EXPECT_LE(UnlimitedSupply(supply).LastKind, 6);
        for (int round = 0; round < 200; ++round) {
            for (int k = 0; k < 4; ++k) {
                // Slots below NextCount hold a kind from 0 to 6; the rest hold EmptyKind, whose
                // prototype is the empty shape. With NextCount 2, slots 0 and 1 are filled while 2
                // and 3 are empty.
                if (k < nextCount) {
                    EXPECT_GE(UnlimitedSupply(supply).Candidates[k], 0);
                    EXPECT_LE(UnlimitedSupply(supply).Candidates[k], 6);
                    kindsSeen.insert(UnlimitedSupply(supply).Candidates[k]);
                    EXPECT_EQ(BoardRows(supply.Prototype(supply.CandidateKind(options, counters, k)).Shape), KindShape(UnlimitedSupply(supply).Candidates[k]));
                } else {
                    EXPECT_EQ(UnlimitedSupply(supply).Candidates[k], EmptyKind);
                    EXPECT_EQ(BoardRows(supply.Prototype(supply.CandidateKind(options, counters, k)).Shape), EmptyShape);
                }
            }
            // The range checks end the test on failure, because Chosen is used as an index into
            // Candidates just below.
            ASSERT_GE(UnlimitedSupply(supply).Chosen, 0);
            ASSERT_LT(UnlimitedSupply(supply).Chosen, nextCount);
            chosenSeen.insert(UnlimitedSupply(supply).Chosen);
            // Read before Advance, which replaces the candidates and leaves this kind in LastKind.
            const int chosenKind = UnlimitedSupply(supply).Candidates[UnlimitedSupply(supply).Chosen];
            const TFigure &taken = supply.Prototype(TSupplyParts::KindToTake(supply, options, counters));
            EXPECT_EQ(BoardRows(taken.Shape), KindShape(chosenKind));
            if (nextCount == 1) {
                EXPECT_EQ(BoardRows(supply.Prototype(supply.CandidateKind(options, counters, 0)).Shape), BoardRows(taken.Shape));
            }
            // As the engine does: the roll goes by the figure number.
            supply.Advance(options, counters);
            ++counters.FiguresUsed;
            EXPECT_EQ(UnlimitedSupply(supply).LastKind, chosenKind);
            // Leaves at once, since the sets checked at the end would be incomplete and add
            // misleading failures.
            if (HasFailure())
                return;
        }
    }
    // The draws cover every kind and every candidate position.
    EXPECT_EQ(kindsSeen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(chosenSeen, (std::set<int>{0, 1, 2, 3}));
}

TEST(UnlimitedSupply, AddFiguresChangesNothing)
{
    const TGameSettings options = UnlimitedOptions(3);
    TFigureFactory supply(options, false);
    // A copy, not a reference: through a reference the candidates would be compared with
    // themselves.
    const auto candidates = UnlimitedSupply(supply).Candidates;
    const int chosen = UnlimitedSupply(supply).Chosen;
    const int lastKind = UnlimitedSupply(supply).LastKind;
    supply.AddFigures(5);
    EXPECT_EQ(UnlimitedSupply(supply).Candidates, candidates);
    EXPECT_EQ(UnlimitedSupply(supply).Chosen, chosen);
    EXPECT_EQ(UnlimitedSupply(supply).LastKind, lastKind);
}

TEST(UnlimitedSupply, SavesLastKindChosenAndTheShownCandidates)
{
    const TGameSettings options = UnlimitedOptions(3);
    TCounters counters;
    TFigureFactory supply(options, false);
    // Chosen is 2, so the figure to take is Candidates[2], kind 6. The empty fourth slot is not
    // written; loading with NextCount 3 puts EmptyKind back there.
    UnlimitedSupply(supply).LastKind = 5;
    UnlimitedSupply(supply).Chosen = 2;
    UnlimitedSupply(supply).Candidates = {4, 0, 6, EmptyKind};
    const std::string expected = TBytes().Put({5, 2, 4, 0, 6}).bytes;
    ASSERT_EQ(SupplyBytes(supply, options), expected);

    const auto loaded = SupplyFrom(expected, options, false);
    EXPECT_EQ(UnlimitedSupply(loaded).LastKind, 5);
    EXPECT_EQ(UnlimitedSupply(loaded).Chosen, 2);
    EXPECT_EQ(UnlimitedSupply(loaded).Candidates, (std::array<int, 4>{4, 0, 6, EmptyKind}));
    EXPECT_EQ(BoardRows(loaded.Prototype(TSupplyParts::KindToTake(loaded, options, counters)).Shape), KindShape(6));
}

TGameSettings LimitedOptions(int figureLimit)
{
    TOption options;
    options.SetLimited(true);
    options.SetFigureLimit(figureLimit);
    return options.Settings();
}

TEST(LimitedSupply, SequenceHoldsFigureLimitKinds)
{
    const TGameSettings options = LimitedOptions(10);
    const TFigureFactory supply(options, true);
    ASSERT_EQ(LimitedSupply(supply).Sequence.size(), 10u);
    for (int p = 0; p < 10; ++p) {
        EXPECT_GE(LimitedSupply(supply).Sequence[p], 0);
        EXPECT_LE(LimitedSupply(supply).Sequence[p], 6);
        EXPECT_EQ(BoardRows(supply.Prototype(supply.KindAt(options, p)).Shape), KindShape(LimitedSupply(supply).Sequence[p]));
    }
    // With a limit of 10 the last position is 9, so 10 is the first that gives the empty figure.
    // Positions past the end are answered, not refused.
    for (int index : {10, 11, 500})
        EXPECT_EQ(BoardRows(supply.Prototype(supply.KindAt(options, index)).Shape), EmptyShape) << index;
}

TEST(LimitedSupply, LongSequenceUsesEveryKind)
{
    // The longest sequence makes it unlikely that a kind is missing by chance.
    const TGameSettings options = LimitedOptions(MaxFigureLimit);
    const TFigureFactory supply(options, true);
    ASSERT_EQ(LimitedSupply(supply).Sequence.size(), static_cast<std::size_t>(MaxFigureLimit));
    EXPECT_EQ(std::set<int>(LimitedSupply(supply).Sequence.begin(), LimitedSupply(supply).Sequence.end()), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(LimitedSupply, NextFigureFollowsFiguresUsedAndEndsWithTheEmptyFigure)
{
    TGameSettings options = LimitedOptions(10);
    TCounters counters;
    TFigureFactory supply(options, true);
    // A known sequence replaces the drawn one, so the expected kinds can be read off by position:
    // 5 used gives the sixth entry, 2; 9 used gives the last, 1; 10 and 11 give EmptyKind.
    LimitedSupply(supply).Sequence = {3, 1, 4, 0, 5, 2, 6, 2, 0, 1};
    struct TCase {
        int FiguresUsed;
        int Expected; // kind of candidate 0 and of the figure taken next
    };
    for (const TCase &c : std::vector<TCase>{{0, 3}, {1, 1}, {5, 2}, {9, 1}, {10, EmptyKind}, {11, EmptyKind}}) {
        SCOPED_TRACE("FiguresUsed " + std::to_string(c.FiguresUsed));
        counters.FiguresUsed = c.FiguresUsed;
        EXPECT_EQ(BoardRows(supply.Prototype(TSupplyParts::KindToTake(supply, options, counters)).Shape), KindShape(c.Expected));
        EXPECT_EQ(BoardRows(supply.Prototype(supply.CandidateKind(options, counters, 0)).Shape), KindShape(c.Expected));
        // Index -1 is answered like candidate 0.
        EXPECT_EQ(BoardRows(supply.Prototype(supply.CandidateKind(options, counters, -1)).Shape), KindShape(c.Expected));
        for (int index = 1; index < 4; ++index)
            EXPECT_EQ(BoardRows(supply.Prototype(supply.CandidateKind(options, counters, index)).Shape), EmptyShape) << index;
        // Advance leaves the sequence alone. The position comes from FiguresUsed, which the caller
        // sets, so the test may jump from 1 to 5.
        supply.Advance(options, counters);
        EXPECT_EQ(LimitedSupply(supply).Sequence, (std::vector<int>{3, 1, 4, 0, 5, 2, 6, 2, 0, 1}));
    }
}

TEST(LimitedSupply, AddedFiguresAreReachedOnceTheLimitGrows)
{
    TGameSettings options = LimitedOptions(10);
    TFigureFactory supply(options, true);
    const std::vector<int> before = LimitedSupply(supply).Sequence;
    supply.AddFigures(3);
    ASSERT_EQ(LimitedSupply(supply).Sequence.size(), 13u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), LimitedSupply(supply).Sequence.begin()));
    // The sequence already has an entry at 10, but KindAt stops at the FigureLimit of 10. Both
    // have to grow, and in this order: with the limit raised first, position 10 would be allowed
    // before its kind existed.
    EXPECT_EQ(BoardRows(supply.Prototype(supply.KindAt(options, 10)).Shape), EmptyShape);

    SetOption(options, TOptionId::FigureLimit, 13);
    for (int p = 10; p < 13; ++p) {
        EXPECT_GE(LimitedSupply(supply).Sequence[p], 0);
        EXPECT_LE(LimitedSupply(supply).Sequence[p], 6);
        EXPECT_EQ(BoardRows(supply.Prototype(supply.KindAt(options, p)).Shape), KindShape(LimitedSupply(supply).Sequence[p]));
    }
    EXPECT_EQ(BoardRows(supply.Prototype(supply.KindAt(options, 13)).Shape), EmptyShape);
}

TEST(LimitedSupply, SavesAsManyKindsAsTheGamesFigureLimit)
{
    const TGameSettings options = LimitedOptions(10);
    TFigureFactory supply(options, true);
    LimitedSupply(supply).Sequence = {3, 1, 4, 0, 5, 2, 6, 2, 0, 1};
    supply.AddFigures(3);
    const std::vector<int> grown = LimitedSupply(supply).Sequence;
    // Memory holds 13 kinds but 10 are written, because the loader takes its count from
    // FigureLimit; three extra values would be left in the stream for whatever is read next.
    EXPECT_EQ(SupplyBytes(supply, options), TBytes().Put({3, 1, 4, 0, 5, 2, 6, 2, 0, 1}).bytes);

    TGameSettings raised = options;
    SetOption(raised, TOptionId::FigureLimit, 13);
    TBytes expected;
    // The three added kinds are drawn, so the expected bytes have to come from the supply itself.
    for (int kind : grown)
        expected.Put(kind);
    EXPECT_EQ(SupplyBytes(supply, raised), expected.bytes);
}

TEST(LimitedSupply, LoadsTheSequenceForTheLoadedFigureLimit)
{
    const TGameSettings options = LimitedOptions(12);
    // Twelve values and no leading count: the limit of 12 tells the loader how many to take.
    const auto loaded = SupplyFrom(TBytes().Put({6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5}).bytes, options, true);
    EXPECT_EQ(LimitedSupply(loaded).Sequence, (std::vector<int>{6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5}));
}

TEST(SupplyFile, SavedAndLoadedSupplyGivesTheSameFiguresInTheSameOrder)
{
    {
        SCOPED_TRACE("unlimited");
        // NextCount 4 fills every slot, so all four candidates go through the file.
        TGameSettings options = UnlimitedOptions(4);
        TCounters counters;
        const TFigureFactory supply(options, false);
        const auto loaded = SupplyFrom(SupplyBytes(supply, options), options, false);
        EXPECT_EQ(UnlimitedSupply(loaded).Candidates, UnlimitedSupply(supply).Candidates);
        EXPECT_EQ(UnlimitedSupply(loaded).Chosen, UnlimitedSupply(supply).Chosen);
        EXPECT_EQ(UnlimitedSupply(loaded).LastKind, UnlimitedSupply(supply).LastKind);
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(loaded.CandidateKind(options, counters, index), supply.CandidateKind(options, counters, index));
        EXPECT_EQ(TSupplyParts::KindToTake(loaded, options, counters), TSupplyParts::KindToTake(supply, options, counters));
    }
    {
        SCOPED_TRACE("limited");
        TGameSettings options = LimitedOptions(40);
        TCounters counters;
        const TFigureFactory supply(options, true);
        const auto loaded = SupplyFrom(SupplyBytes(supply, options), options, true);
        EXPECT_EQ(LimitedSupply(loaded).Sequence, LimitedSupply(supply).Sequence);
        // Runs to 40 inclusive, one past the last position 39, so both supplies must also agree
        // that the sequence has ended.
        for (int used = 0; used <= 40; ++used) {
            counters.FiguresUsed = used;
            EXPECT_EQ(TSupplyParts::KindToTake(loaded, options, counters), TSupplyParts::KindToTake(supply, options, counters));
            EXPECT_EQ(loaded.KindAt(options, used), supply.KindAt(options, used));
        }
    }
}

} // namespace

// One class serves both kinds of game, so each answers with its own part
// only: an unlimited supply must not show a sequence (the hint would plan
// along it) nor a limited one candidates, and an unlimited game has no kind
// at any position of a sequence, whatever its figure limit says.
TEST(SupplyKinds, EachKindOfGameShowsOnlyWhatThePlayerSeesInIt)
{
    // Known is the expected length of KnownSequence and Shown that of ShownCandidates.
    struct TCase {
        const char *Name;
        bool Limited;
        std::size_t Known;
        std::size_t Shown;
    };
    // Shown is 4 although the unlimited game is set to NextCount 2: the two unused slots are part
    // of the list and hold EmptyKind.
    for (const TCase &c : {TCase{"limited", true, 10, 0}, TCase{"unlimited", false, 0, 4}}) {
        SCOPED_TRACE(c.Name);
        TGameSettings options = c.Limited ? LimitedOptions(10) : UnlimitedOptions(2);
        TFigureFactory supply(options, c.Limited);
        EXPECT_EQ(supply.Limited(), c.Limited);
        EXPECT_EQ(supply.KnownSequence().size(), c.Known);
        EXPECT_EQ(supply.ShownCandidates().size(), c.Shown);
        if (c.Limited) {
            EXPECT_TRUE(std::equal(supply.KnownSequence().begin(), supply.KnownSequence().end(),
                                   LimitedSupply(supply).Sequence.begin()));
            // A limited game offers no choice, so candidate 1 is EmptyKind even while the whole
            // sequence is still to come.
            EXPECT_EQ(supply.CandidateKind(options, TCounters{}, 1), EmptyKind);
        } else {
            EXPECT_TRUE(std::equal(supply.ShownCandidates().begin(), supply.ShownCandidates().end(),
                                   UnlimitedSupply(supply).Candidates.begin()));
            for (int index = 0; index < 10; ++index)
                EXPECT_EQ(supply.KindAt(options, index), EmptyKind) << "position " << index;
        }
    }
}
