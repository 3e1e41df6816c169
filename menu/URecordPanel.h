// TRecordPanel: the record block of the menu (best score and its rows).
#pragma once

#include "UCanvas.h"
#include "UDrawSimple.h"

#include <memory>

// The record block: the best score and the rows it took, on both menu pages.
// It only shows the records; leaving a game updates them.
class TRecordPanel : public TDrawSimple {
public:
    TRecordPanel();
    ~TRecordPanel() override;

    void Paint(TCanvas &canvas) override;
    bool IsShown() override;
    void Prepare() override;

    int Left = 0;
    int Top = 0;
    std::unique_ptr<TBitmap> LinesPicture;
    std::unique_ptr<TBitmap> ScorePicture;
};
