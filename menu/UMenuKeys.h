// The keys of the menu's options, when an option is up, and the box that frames the focused one.
#pragma once

#include "UCanvas.h"
#include "UDrawCommon.h"
#include "UDrawSimple.h"
#include "UMenuLayout.h"

#include <optional>

namespace MenuKeys {

// Whether an option of that page and kind of game is up: the menu is on, on its
// page (either for one on both), and the options set the kind of game it belongs to.
inline bool OnShownPage(TDrawCommon &common, TMenuPage page, TMenuGames games)
{
    if (common.Page != TPage::Menu || (page != TMenuPage::Both && common.BasicPage != (page == TMenuPage::Basic)))
        return false;
    switch (games) {
    case TMenuGames::Limited: return common.Options().Limited();
    case TMenuGames::Unlimited: return !common.Options().Limited();
    case TMenuGames::Any: break;
    }
    return true;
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
