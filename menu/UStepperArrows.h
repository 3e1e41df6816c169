// The arrows and the step rule shared by the menu's numeric steppers.
#pragma once

#include "UDrawCommon.h"

// The two arrows of a numeric option's stepper, as offsets from the corner of
// its picture: the left one steps the value down, the right one up.
struct TStepperArrows {
    int MinusLeft;
    int PlusLeft;
    int ArrowTop;
    int ArrowSize;

    // The step a click at (x, y) plays on a stepper whose picture has its corner
    // at (left, top): -1, +1, or 0 when it misses both arrows.
    int StepAt(int left, int top, int x, int y) const
    {
        if (TDrawCommon::InRect(left + MinusLeft, top + ArrowTop, ArrowSize, ArrowSize, x, y))
            return -1;
        if (TDrawCommon::InRect(left + PlusLeft, top + ArrowTop, ArrowSize, ArrowSize, x, y))
            return 1;
        return 0;
    }
};
