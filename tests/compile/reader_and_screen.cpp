// What the window's view and its screen reader hold of the screen: a const
// TDrawBox. Built twice by the tests: as it stands it must compile; with
// PLENKO_READER_MOVES_CURSOR (the board cursor moved through the shared state
// behind the screen) it must not, because the screen passes its constness on
// to that state.
#include "UDrawBox.h"

bool CursorShown(const TDrawBox &screen)
{
#ifdef PLENKO_READER_MOVES_CURSOR
    screen.Common->Cursor.Shown = true;
#endif
    return screen.Page() == TPage::Game && screen.Cursor().Shown;
}
