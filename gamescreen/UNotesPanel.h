// TNotesPanel: the panel of counters beside the board (figures left, rows, speed, level, score).
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "UGameLayout.h"

#include <array>
#include <memory>

struct TCounters;
struct TGameSettings;

// The column of labelled values below the preview: figures still to come (in a
// limited game), rows removed, turning direction, speed in force, level, score.
class TNotesPanel : public TDrawSimple {
public:
    // Loads the eight label pictures; a missing one raises EPictureError.
    TNotesPanel();

    void Paint(TCanvas &canvas) override;
    bool IsShown() override;

    int Left = GameLayout::NotesLeft;
    int Top = GameLayout::NotesTop;
    std::unique_ptr<TBitmap> LinesPicture;
    std::unique_ptr<TBitmap> FiguresPicture;
    std::unique_ptr<TBitmap> RotatePicture;
    std::unique_ptr<TBitmap> RotateLeftPicture;
    std::unique_ptr<TBitmap> RotateRightPicture;
    std::unique_ptr<TBitmap> SpeedPicture;
    std::unique_ptr<TBitmap> LevelPicture;
    std::unique_ptr<TBitmap> ScorePicture;

    // One counter: its label's picture and top (from the panel's top; every
    // label stands at the panel's left), the number's left, drawn 7 pixels below
    // the label's top, and the value. The first two numbers are drawn before
    // their labels, so a label covers its number where they meet; the others
    // after.
    struct TCounter {
        std::unique_ptr<TBitmap> TNotesPanel::*Label;
        int Top;
        int NumberLeft;
        bool NumberUnderLabel;
        bool LimitedOnly;
        int (*Value)(const TGameSettings &, const TCounters &);
    };
    static const std::array<TCounter, 5> Counters;
    static constexpr int NumberTop = 7;
    // The turning direction's row: its label, and the arrow of the direction.
    static constexpr int RotateTop = 60;
    static constexpr int RotateArrowLeft = 104;
    static constexpr int RotateArrowTop = 65;
};
