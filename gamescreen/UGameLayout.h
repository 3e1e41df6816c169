// The game screen as data: where each of its items stands and the colours of the board's tiles.
#pragma once

#include "UCanvas.h"
#include "UDrawCommon.h"
#include "UPictureButton.h"

namespace GameLayout {

// A rectangle of the back buffer: its top-left pixel and its size.
using TBox = TItemBox;

// The board area holds the largest board, 10 by 20 cells of 20 pixels; a smaller
// board is centred in it, its cells 8 pixels in from the left to leave room for
// the frame's left wall.
constexpr int CellSize = 20;
constexpr int AreaColumns = 10;
constexpr int AreaRows = 20;
constexpr int FrameThickness = 8;

// The next figure's preview: places of 4 by 4 cells, 80 pixels apart, each
// framed 66 by 66.
constexpr int PreviewLeft = 240;
constexpr int PreviewTop = 30;
constexpr int PreviewCellSize = 16;
constexpr int PreviewPitch = 80;
constexpr int PreviewFrameSize = 66;

// The strip of a limited game's sequence: three figures one below the other,
// and its two arrow buttons above and below it.
constexpr int StripLeft = 430;
constexpr int StripTop = 30;
constexpr int StripCellSize = 12;
constexpr int StripPitch = 54;
constexpr int StripCount = 3;
constexpr TBox StripUpArrow{430, 10, 51, 19};
constexpr int StripArrowSpacing = 180;

// The game's counters, in rows below the preview.
constexpr int NotesLeft = 240;
constexpr int NotesTop = 230;

// The exit button leaves the game for the menu, running or over, and so records
// its result; Escape presses it, also after the game has ended.
constexpr TButtonLayout ExitButton{
    .Picture = "media/exit.bmp",
    .Box = {.Left = 455, .Top = 355, .Width = 100, .Height = 50},
    .Keys = {TKey::Escape},
    .Shown = [](const TDrawCommon &c) { return c.Page == TPage::Game; },
    .Press = [](TDrawCommon &c) { c.LeaveGame(); },
};
// The "game over" banner over the board.
constexpr int BannerLeft = 134;
constexpr int BannerTop = 150;

// The board's tiles: reach shades alternate from step to step; a cell two moves
// reach is split between a red and a green half.
constexpr TColor SideEven = 0x006E00;
constexpr TColor SideOdd = 0x009600;
constexpr TColor FallEven = 0x6E0000;
constexpr TColor FallOdd = 0x960000;
constexpr TColor HalfRed = 0x820000;
constexpr TColor HalfGreen = 0x008200;

// A raised square: a fill with three rings of edge colours, outermost first.
struct TRaisedTile {
    TColor Fill;
    TColor Rings[3];
};
constexpr TRaisedTile BlockLook{0xD0B000, {0x947C00, 0xB49800, 0xD7AF00}};
constexpr TRaisedTile FigureLook{0xE6E600, {0x949400, 0xC4C400, 0xD7D700}};

// The figure's turning centre, where it can turn: a raised square with a dot.
struct TCentreTile {
    TColor Fill;
    TColor Rings[3];
    TColor DotRim;
    TColor Dot;
};
constexpr TCentreTile CentreLook{0xD8D800, {0xC6C600, 0xA6A600, 0xB9B900}, 0x0000FF, 0x000064};
// A figure cell over a fixed block: grey with a yellow dot under a red cross.
constexpr TColor OverlapFill = 0x808080;
constexpr TColor OverlapDot = 0xFFFF00;

} // namespace GameLayout
