// The options block of a saved game: the settings, the counters and the falling figure's box.
#pragma once

#include "UCounters.h"
#include "UGameSettings.h"

#include <cstdint>

class TIntReader;
class TIntWriter;

// Where the falling figure's box stands, in the words of a saved game's options
// block (FigureX, FigureY). The engine keeps the position in its falling figure
// and hands it over only to write or read the block.
struct TBoxCorner {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TBoxCorner &) const = default;
};

// What the options block holds. It also names the figure kinds and the box
// size, which every game has alike (FigureKindCount, BoxSize).
struct TSavedOptions {
    TGameSettings Settings;
    TCounters Counters;
    TBoxCorner Corner;
    bool operator==(const TSavedOptions &) const = default;
};

// Reads the block. Every setting passes its entry of GameOptions in table
// order, so that the stored board size bounds the speed and the level; the
// counters are clamped as the game clamps them. A block naming other figure
// kinds or another box is refused (EInvalidSave): everything behind it is
// sized by them. A failed read raises EInOutError.
TSavedOptions ReadOptionsBlock(TIntReader &file);
// Writes the block, the kinds and the box size included.
void WriteOptionsBlock(TIntWriter &file, const TSavedOptions &block);
