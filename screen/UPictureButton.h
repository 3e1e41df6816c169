// TPictureButton: a button that is one picture, pressed by a click in its box or by its keys.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <array>
#include <memory>
#include <optional>

// A picture button as data: the picture, the box a click must fall in (the
// picture is drawn at its corner), the keys that press it, when it is up, and
// what a press does. Each screen keeps its buttons' entries with its other
// places (MenuLayout, GameLayout), where the tests read them too.
struct TButtonLayout {
    const char *Picture;
    TItemBox Box;
    // A key offered while the button is up presses it, whichever item has the focus.
    std::array<std::optional<TKey>, 2> Keys;
    // The button shows and takes clicks and keys exactly while this holds.
    bool (*Shown)(const TDrawCommon &common);
    void (*Press)(TDrawCommon &common);
};

// A button of the menu or the game screen: every such button is one of these,
// built from its entry. A click and a key press it through the same Press.
class TPictureButton : public TDrawSimple {
public:
    // Loads the entry's picture; a missing picture raises EPictureError.
    explicit TPictureButton(const TButtonLayout &layout);

    void Click(int x, int y) override;
    bool Key(const TKeyPress &key) override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;

    const TButtonLayout &Layout;
    std::unique_ptr<TBitmap> Picture;
};
