/*
 * Fills one list with the items of both the menu and the game. Types that serve several items,
 * such as the stepper, are told apart by the layout constant passed with them. Since painting
 * follows the list, a later item covers an earlier one where they overlap.
 */
#include "UScreenItems.h"

#include "UBoardFrame.h"
#include "UStripArrows.h"
#include "UBoardView.h"
#include "UFutureStrip.h"
#include "UGameLayout.h"
#include "UGameOverBanner.h"
#include "URecordPanel.h"
#include "UMenuLayout.h"
#include "UMenuTitle.h"
#include "UNextFigure.h"
#include "UMenuStepper.h"
#include "UMenuSwitch.h"
#include "UNotesPanel.h"
#include "UPictureButton.h"

void CreateScreenItems(TItemList &list)
{
    AppendItem<TPictureButton>(list, MenuLayout::StartButton);
    AppendItem<TPictureButton>(list, GameLayout::ExitButton);
    AppendItem<TNextFigure>(list);
    AppendItem<TBoardView>(list);
    AppendItem<TBoardFrame>(list);
    AppendItem<TStripArrows>(list);
    AppendItem<TFutureStrip>(list);
    AppendItem<TNotesPanel>(list);
    AppendItem<TPictureButton>(list, MenuLayout::AdvancedTab);
    AppendItem<TPictureButton>(list, MenuLayout::BasicTab);
    AppendItem<TMenuTitle>(list);
    AppendItem<TMenuStepper>(list, MenuLayout::Figures);
    AppendItem<TMenuStepper>(list, MenuLayout::Height);
    AppendItem<TMenuSwitch>(list, MenuLayout::Invisible);
    AppendItem<TMenuStepper>(list, MenuLayout::Level);
    AppendItem<TMenuStepper>(list, MenuLayout::Speed);
    AppendItem<TMenuStepper>(list, MenuLayout::Width);
    AppendItem<TMenuStepper>(list, MenuLayout::Skill);
    AppendItem<TMenuStepper>(list, MenuLayout::Next);
    AppendItem<TMenuSwitch>(list, MenuLayout::LevelChange);
    AppendItem<TMenuSwitch>(list, MenuLayout::Rotate);
    AppendItem<TMenuSwitch>(list, MenuLayout::GameMode);
    AppendItem<TRecordPanel>(list);
    // Last, so that it is painted over whatever the items before it drew; by the same order it is
    // the last to be offered a click.
    AppendItem<TGameOverBanner>(list);
}
