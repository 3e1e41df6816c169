/*
 * Fills the caller's list with the items of the screen, one heap object for each call of Add,
 * owned by the list from then on. Items are appended in the order of the calls, and nothing is
 * cleared first, so a second call on the same list would add the whole set again.
 */
#include "ScreenItems.h"

#include "UBoardFrame.h"
#include "UStripArrows.h"
#include "UBoardView.h"
#include "UExitButton.h"
#include "UFutureStrip.h"
#include "UGameOverBanner.h"
#include "UAdvancedPageTab.h"
#include "UBasicPageTab.h"
#include "UGameModeSwitch.h"
#include "URecordPanel.h"
#include "UStartButton.h"
#include "UMenuTitle.h"
#include "UNextFigure.h"
#include "UMenuStepper.h"
#include "UMenuSwitch.h"
#include "UNotesPanel.h"

namespace {
// T cannot be deduced from the arguments, so each call names it; the arguments reach its
// constructor as const references.
template <typename T, typename... TArgs> void Add(TItemList &list, const TArgs &...args)
{
    list.push_back(std::make_unique<T>(args...));
}
} // namespace

void CreateScreenItems(TItemList &list)
{
    Add<TStartButton>(list);
    Add<TExitButton>(list);
    Add<TNextFigure>(list);
    Add<TBoardView>(list);
    Add<TBoardFrame>(list);
    Add<TStripArrows>(list);
    Add<TFutureStrip>(list);
    Add<TNotesPanel>(list);
    Add<TAdvancedPageTab>(list);
    Add<TBasicPageTab>(list);
    Add<TMenuTitle>(list);
    Add<TMenuStepper>(list, MenuLayout::Figures);
    Add<TMenuStepper>(list, MenuLayout::Height);
    Add<TMenuSwitch>(list, MenuLayout::Invisible);
    Add<TMenuStepper>(list, MenuLayout::Level);
    Add<TMenuStepper>(list, MenuLayout::Speed);
    Add<TMenuStepper>(list, MenuLayout::Width);
    Add<TMenuStepper>(list, MenuLayout::Skill);
    Add<TMenuStepper>(list, MenuLayout::Next);
    Add<TMenuSwitch>(list, MenuLayout::LevelChange);
    Add<TMenuSwitch>(list, MenuLayout::Rotate);
    Add<TGameModeSwitch>(list);
    Add<TRecordPanel>(list);
    Add<TGameOverBanner>(list);
}
