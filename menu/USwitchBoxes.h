// The box layout, click rule and frame shared by the menu's yes/no switches.
#pragma once

#include "UCanvas.h"
#include "UDrawCommon.h"

#include <optional>

// The yes/no switches of the menu (turn direction, level up on clear, invisible
// blocks) share one layout inside their pictures: the left box sets the option,
// the right one clears it, and a white frame two pixels wide marks the value in
// force. The frame sits 2 pixels left of and 1 pixel below the box that takes
// the click; both are where the pictures put them.
namespace SwitchBoxes {

// Offsets from the picture's corner.
constexpr int TrueBoxLeft = 146;
constexpr int FalseBoxLeft = 183;
constexpr int BoxTop = 9;
constexpr int BoxSize = 25;
constexpr int TrueFrameLeft = 144;
constexpr int FalseFrameLeft = 181;
constexpr int FrameTop = 10;
constexpr int FrameSize = 25;
constexpr TColor FrameColor = 0xFFFFFF;

// The value a click at (x, y) chooses for a switch whose picture has its corner
// at (left, top); none when the click misses both boxes.
inline std::optional<bool> Choice(int left, int top, int x, int y)
{
    if (TDrawCommon::InRect(left + TrueBoxLeft, top + BoxTop, BoxSize, BoxSize, x, y))
        return true;
    if (TDrawCommon::InRect(left + FalseBoxLeft, top + BoxTop, BoxSize, BoxSize, x, y))
        return false;
    return std::nullopt;
}

inline void PaintFrame(TCanvas &canvas, int left, int top, bool value)
{
    canvas.SetPenColor(FrameColor);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    const int frameLeft = left + (value ? TrueFrameLeft : FalseFrameLeft);
    const int frameTop = top + FrameTop;
    // Two nested outlines make a frame two pixels wide.
    canvas.Rectangle(frameLeft, frameTop, frameLeft + FrameSize, frameTop + FrameSize);
    canvas.Rectangle(frameLeft - 1, frameTop - 1, frameLeft + FrameSize + 1, frameTop + FrameSize + 1);
}

} // namespace SwitchBoxes
