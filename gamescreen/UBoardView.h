// TBoardView: the board view as a screen item: its place, its input (clicks and keys), and the hint's mark.
#pragma once

#include "UBoardPainter.h"
#include "UBoardRule.h"
#include "UDrawSimple.h"

#include <optional>

// The board view: lays the board out for its size, paints it with
// TBoardPainter, and turns a click on a cell, or a key, into one turn by the
// cell rule of BoardRule; it keeps no game state of its own.
class TBoardView : public TDrawSimple {
public:
    void Click(int x, int y) override;
    // The arrows, Home and End move the board cursor; Enter plays the cursor's
    // cell as a click on it does, a two-way cell's sideways move (its fall with
    // Shift); Space drops; R turns when it can; H shows the hint, as Game > Hint
    // does.
    bool Key(const TKeyPress &key) override;
    void Paint(TCanvas &canvas) override;
    bool AcceptsClicks() override;
    bool IsShown() override;
    bool NeedsRelayout() override;
    void Relayout() override;

    // The mark of the hint shown now, worked out once per hint.
    std::optional<BoardRule::TMark> HintMark();

    TBoardPlace Place;
    TBoardPainter Painter;

private:
    struct TCellPlace {
        int Column;
        int Row;
    };
    // Where the arrows, Home and End move the cursor; none for another key.
    std::optional<TCellPlace> CursorTarget(TKey key) const;
    // The keys that play on the board or ask the hint; false for another key.
    bool PlayKey(const TKeyPress &key);

    // The mark of the hint with this serial.
    std::optional<unsigned> markSerial;
    std::optional<BoardRule::TMark> mark;
};
