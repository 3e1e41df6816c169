/*
 * Turns the options block of a saved game into settings, counters and a box corner, and back, as
 * 21 integers at fixed positions. Both directions go through a whole array of words, so a value's
 * place comes from its index and not from the order of the statements. A setting's index is its
 * table entry's SavedWord, the rest are in TBlockWord, and no two values may share one.
 */
#include "USavedOptions.h"

#include "UFallingFigure.h"
#include "UIntFile.h"

#include <array>
#include <cstddef>

namespace {
// The block's words: the settings in the words the table gives them, and the
// counters, the kinds and the figure's box in these.
constexpr int OptionsBlockWords = 21;
enum TBlockWord {
    ScoreWord = 4,
    RowsWord = 5,
    FigureKindsWord = 13,
    FigureWidthWord = 14,
    FigureHeightWord = 15,
    FiguresUsedWord = 16,
    // Written twice: the reader takes the second.
    SpeedInForceWord = 17,
    CornerXWord = 18,
    CornerYWord = 19,
    SpeedInForceAgainWord = 20,
};
using TBlockWords = std::array<std::int32_t, OptionsBlockWords>;
} // namespace

TSavedOptions ReadOptionsBlock(TIntReader &file)
{
    TBlockWords words{};
    // All words are read before any is judged, because the settings are taken in table order,
    // which need not be the order of the words.
    for (std::int32_t &word : words)
        word = file.Read();
    if (words[FigureKindsWord] != FigureKindCount || words[FigureWidthWord] != BoxSize ||
        words[FigureHeightWord] != BoxSize)
        throw EInvalidSave("figure box does not match the game");
    TSavedOptions block;
    for (const TOptionEntry &entry : GameOptions)
        SetOption(block.Settings, entry.Id, OptionFromWord(entry, words[static_cast<std::size_t>(entry.SavedWord)]));
    block.Counters.Score = CounterValue(words[ScoreWord]);
    block.Counters.Rows = CounterValue(words[RowsWord]);
    block.Counters.FiguresUsed = CounterValue(words[FiguresUsedWord]);
    // Must follow the loop over the settings, since the clamp works from block.Settings as filled
    // there.
    block.Counters.SpeedInForce = ClampedSpeedInForce(block.Settings, words[SpeedInForceAgainWord]);
    block.Corner = {words[CornerXWord], words[CornerYWord]};
    return block;
}

void WriteOptionsBlock(TIntWriter &file, const TSavedOptions &block)
{
    // Starts as zeros, so a word that neither the table nor the enum fills is written as 0.
    TBlockWords words{};
    for (const TOptionEntry &entry : GameOptions)
        words[static_cast<std::size_t>(entry.SavedWord)] = entry.Value.Get(block.Settings);
    words[ScoreWord] = block.Counters.Score;
    words[RowsWord] = block.Counters.Rows;
    words[FigureKindsWord] = FigureKindCount;
    words[FigureWidthWord] = BoxSize;
    words[FigureHeightWord] = BoxSize;
    words[FiguresUsedWord] = block.Counters.FiguresUsed;
    words[SpeedInForceWord] = block.Counters.SpeedInForce;
    words[CornerXWord] = block.Corner.X;
    words[CornerYWord] = block.Corner.Y;
    words[SpeedInForceAgainWord] = block.Counters.SpeedInForce;
    for (std::int32_t word : words)
        file.Write(word);
}
