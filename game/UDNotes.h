// TDNotes: the panel of counters beside the board (figures left, rows, speed, level, score).
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"
#include "UGameLayout.h"

#include <memory>

// The column of labelled values below the preview: figures still to come (in a
// limited game), rows removed, turning direction, speed in force, level, score.
class TDNotes : public TDrawSimple {
public:
    // Loads the eight label pictures; a missing one raises EPictureError.
    TDNotes();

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
};
