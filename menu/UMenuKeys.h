// The keys of the menu's options and the box that frames the focused one.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <optional>

namespace MenuKeys {

// A menu option is framed around its whole picture while it is shown.
inline std::optional<TItemBox> PictureBox(bool shown, int left, int top, const TBitmap &picture)
{
    if (!shown)
        return std::nullopt;
    return TItemBox{left, top, picture.Width(), picture.Height()};
}

// The arrow of a stepper that a key presses: -1 the left (minus) one, +1 the
// right (plus) one, 0 none.
inline int StepKey(const TKeyPress &key)
{
    switch (key.Key) {
    case TKey::Left:
    case TKey::Minus:
        return -1;
    case TKey::Right:
    case TKey::Plus:
        return 1;
    default:
        return 0;
    }
}

// The value a key chooses on a switch that holds `value`: Space flips it, Left
// and Right choose the box on that side. `leftBox` is the value of the left box.
inline std::optional<bool> SwitchKey(const TKeyPress &key, bool value, bool leftBox)
{
    switch (key.Key) {
    case TKey::Space:
        return !value;
    case TKey::Left:
        return leftBox;
    case TKey::Right:
        return !leftBox;
    default:
        return std::nullopt;
    }
}

} // namespace MenuKeys
