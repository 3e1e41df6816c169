// TMenuOption: what the menu's option items share, whatever option they set.
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>
#include <optional>

// An option's item, built from its entry in MenuLayout (a stepper's or a
// switch's layout): its picture stands at the entry's corner, it takes clicks
// and keys exactly while it is shown, and the focus frames the whole picture.
template <typename TLayout> class TMenuOption : public TDrawSimple {
public:
    explicit TMenuOption(const TLayout &layout) : Layout(layout), Picture(TBitmap::FromFile(layout.Picture)) {}

    std::optional<TItemBox> FocusBox() override
    {
        if (!IsShown())
            return std::nullopt;
        return TItemBox{Layout.Left, Layout.Top, Picture->Width(), Picture->Height()};
    }
    bool AcceptsClicks() override { return IsShown(); }

    const TLayout &Layout;
    std::unique_ptr<TBitmap> Picture;
};
