/*
 * Runs a button from its layout entry: the entry's functions decide visibility and action, and
 * both need Common to be set first.
 */
#include "UPictureButton.h"

#include "UDrawCommon.h"

#include <algorithm>

// Layout is kept as a reference, so the entry must outlive the button.
TPictureButton::TPictureButton(const TButtonLayout &layout)
    : Layout(layout), Picture(TBitmap::FromFile(layout.Picture))
{
}

void TPictureButton::Click(int x, int y)
{
    const TItemBox &box = Layout.Box;
    if (TDrawCommon::InRect(box.Left, box.Top, box.Width, box.Height, x, y))
        Layout.Press(*Common);
}

bool TPictureButton::Key(const TKeyPress &key)
{
    // An unused slot in Keys is an empty optional, which equals no key.
    if (std::find(Layout.Keys.begin(), Layout.Keys.end(), key.Key) == Layout.Keys.end())
        return false;
    Layout.Press(*Common);
    return true;
}

void TPictureButton::Paint(TCanvas &canvas) { canvas.Draw(Layout.Box.Left, Layout.Box.Top, *Picture); }

bool TPictureButton::AcceptsClicks() { return IsShown(); }

bool TPictureButton::IsShown() { return Layout.Shown(*Common); }
