// The figure supply's inner state, for setting up and checking a position in
// the tests and the benchmarks. The game itself never reads the secret choice.
#pragma once

#include "UFigureFactory.h"

#include <array>

struct TSupplyParts {
    // A limited game's sequence.
    struct TLimited {
        TKindSequence &Sequence;
    };
    struct TConstLimited {
        const TKindSequence &Sequence;
    };
    // An unlimited game's candidates, the secret choice among them and the
    // kind that entered last.
    struct TUnlimited {
        std::array<int, 4> &Candidates;
        int &Chosen;
        int &LastKind;
    };
    struct TConstUnlimited {
        const std::array<int, 4> &Candidates;
        const int &Chosen;
        const int &LastKind;
    };

    // The kind the game takes next, the secret choice in an unlimited game.
    static int KindToTake(const TFigureFactory &supply, const TGameSettings &settings, const TCounters &counters)
    {
        return supply.KindToTake(settings, counters);
    }

    static TLimited Limited(TFigureFactory &supply) { return {supply.sequence}; }
    static TConstLimited Limited(const TFigureFactory &supply) { return {supply.sequence}; }
    static TUnlimited Unlimited(TFigureFactory &supply) { return {supply.candidates, supply.chosen, supply.lastKind}; }
    static TConstUnlimited Unlimited(const TFigureFactory &supply)
    {
        return {supply.candidates, supply.chosen, supply.lastKind};
    }
};
