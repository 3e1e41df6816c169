// What the hint is handed, the view of a game, as code in the solver would
// read it. Built by the tests as it stands, when it must compile, and once
// with each switch, when it must not: PLENKO_HINT_READS_SEED (the chance the
// game draws from), PLENKO_HINT_READS_SUPPLY (the supply, behind which the
// secret choice and the draw state live) and PLENKO_HINT_READS_GAME (the game
// the view is made from), because the view holds only what the screen shows.
#include "USolver.h"

int ReadsWhatTheScreenShows(const TGameView &view)
{
    int seen = view.Board().ColCount() + view.Falling().Kind + view.Counters().Score;
    seen += static_cast<int>(view.KnownSequence().size() + view.ShownCandidates().size());
#ifdef PLENKO_HINT_READS_SEED
    seen += static_cast<int>(view.Chance().Seed());
#endif
#ifdef PLENKO_HINT_READS_SUPPLY
    seen += view.Supply().CandidateKind(view.Settings(), view.Counters(), 0);
#endif
#ifdef PLENKO_HINT_READS_GAME
    seen += static_cast<int>(view.seen.Chance().Seed());
#endif
    return seen;
}
