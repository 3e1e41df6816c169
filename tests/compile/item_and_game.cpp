// An item as the screen framework hands it the game. Built twice by the tests:
// as it stands it must compile; with PLENKO_ITEM_MOVES_FIGURE it must not,
// because items see the engine only through a const view.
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
        Common->Core()->MoveLeft();
#endif
    }
};

TItemThatReads item;
