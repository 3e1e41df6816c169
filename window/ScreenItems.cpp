#include "ScreenItems.h"

#include "UDBorder.h"
#include "UDButtons.h"
#include "UDCell.h"
#include "UDExit.h"
#include "UDFuture.h"
#include "UDGameOver.h"
#include "UDMAdvanced.h"
#include "UDMBasic.h"
#include "UDMFigures.h"
#include "UDMHeight.h"
#include "UDMInvisible.h"
#include "UDMLevel.h"
#include "UDMLevelChange.h"
#include "UDMLimit.h"
#include "UDMNext.h"
#include "UDMRecord.h"
#include "UDMRotate.h"
#include "UDMSkill.h"
#include "UDMSpeed.h"
#include "UDMStart.h"
#include "UDMTitle.h"
#include "UDMWidth.h"
#include "UDNext.h"
#include "UDNotes.h"

namespace {
template <typename T> void Add(TItemList &list) { list.push_back(std::make_unique<T>()); }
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
    Add<TDMFigures>(list);
    Add<TDMHeight>(list);
    Add<TDMInvisible>(list);
    Add<TDMLevel>(list);
    Add<TDMSpeed>(list);
    Add<TDMWidth>(list);
    Add<TDMSkill>(list);
    Add<TDMNext>(list);
    Add<TDMLevelChange>(list);
    Add<TDMRotate>(list);
    Add<TDMLimit>(list);
    Add<TDMRecord>(list);
    Add<TDgameover>(list);
}
