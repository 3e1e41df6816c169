// CreateScreenItems: the one list of every concrete screen item, in paint and click order.
#pragma once

#include "UDrawCommon.h"

// Appends the 24 screen items in their fixed order, which is both the order of
// painting and the order in which a click is offered.
void CreateScreenItems(TItemList &list);
