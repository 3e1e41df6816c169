#include "ScreenItems.h"

#include "UDBorder.h"
#include "UDButtons.h"
#include "UDCell.h"
#include "UDExit.h"
#include "UDFuture.h"
#include "UDGameOver.h"
#include "UDMAdvanced.h"
#include "UDMBasic.h"
#include "UDMLimit.h"
#include "UDMRecord.h"
#include "UDMStart.h"
#include "UDMTitle.h"
#include "UDNext.h"
#include "UMenuStepper.h"
#include "UMenuSwitch.h"
#include "UDNotes.h"

namespace {
template <typename T, typename... TArgs> void Add(TItemList &list, const TArgs &...args)
{
    list.push_back(std::make_unique<T>(args...));
}
} // namespace

void CreateScreenItems(TItemList &list)
{
    Add<TDMStart>(list);
    Add<TDExit>(list);
    Add<TDnext>(list);
    Add<TDCell>(list);
    Add<TDBorder>(list);
    Add<tdbuttons>(list);
    Add<tdfuture>(list);
    Add<TDNotes>(list);
    Add<TDMAdvanced>(list);
    Add<TDMBasic>(list);
    Add<TDMTitle>(list);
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
    Add<TDMLimit>(list);
    Add<TDMRecord>(list);
    Add<TDgameover>(list);
}
