#include "UGameView.h"

// Every draw still to come follows the chance, and an unlimited game's next
// figure the secret choice: both are set to values no game depends on. The
// first candidate is one whenever any is shown.
TGameView::TGameView(const TCore &game) : seen(game)
{
    seen.SetChance(TChance(0));
    seen.supply.chosen = 0;
}
