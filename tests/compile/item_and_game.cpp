// An item as the screen framework hands it the game. Built by the tests as it
// stands, when it must compile, and once with each switch, when it must not:
// PLENKO_ITEM_MOVES_FIGURE (a move played on the game) and
// PLENKO_ITEM_WRITES_BOARD (a block put on its board through the view's
// parts) and PLENKO_ITEM_WRITES_COUNTERS (a score written into its counters),
// because items see the game only through a const view that passes its
// constness on to the parts, and the counters are the game's alone; PLENKO_ITEM_READS_CHOICE, because the
// unlimited game's secret choice among the candidates shown is the supply's
// alone; PLENKO_ITEM_TAKES_SESSION (a game started on the session behind the
// shared state), because the session is the screen's to hand to the window;
// PLENKO_ITEM_TAKES_BACK_A_TURN, because undo is the screen's command, which
// lays the items out after it.
#include "UCore.h"
#include "UDrawCommon.h"
#include "UDrawSimple.h"

class TItemThatReads : public TDrawSimple {
public:
    bool AcceptsClicks() override { return Common->Page == TPage::Game && !Common->Core()->IsGameOver(); }
    void Click(int x, int y) override
    {
        (void)x;
        (void)y;
#ifdef PLENKO_ITEM_MOVES_FIGURE
        Common->Core()->Play({TTurnKind::Left, 2});
#endif
#ifdef PLENKO_ITEM_WRITES_BOARD
        Common->Core()->Board().Put(1, 1, 1);
#endif
#ifdef PLENKO_ITEM_WRITES_COUNTERS
        Common->Core()->Counters().Score = 0;
#endif
#ifdef PLENKO_ITEM_READS_CHOICE
        (void)Common->Core()->Supply().chosen;
#endif
#ifdef PLENKO_ITEM_TAKES_SESSION
        Common->Session().NewGame();
#endif
#ifdef PLENKO_ITEM_TAKES_BACK_A_TURN
        Common->Undo();
#endif
    }
};

TItemThatReads item;
