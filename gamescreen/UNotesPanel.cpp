/*
 * Draws the counters from a table whose rows hold a pointer to the label's member, the offsets,
 * and a function that works out the value from settings and counters. Paint walks the table, then
 * adds the turning direction separately because it is a picture and not a number. Values are read
 * afresh at each painting.
 */
#include "UNotesPanel.h"

#include "UCore.h"
#include "UDrawCommon.h"

TNotesPanel::TNotesPanel()
    : LinesPicture(TBitmap::FromFile("media/lines.bmp")), FiguresPicture(TBitmap::FromFile("media/figures.bmp")),
      RotatePicture(TBitmap::FromFile("media/rotate.bmp")),
      RotateLeftPicture(TBitmap::FromFile("media/rotateleft.bmp")),
      RotateRightPicture(TBitmap::FromFile("media/rotateright.bmp")),
      SpeedPicture(TBitmap::FromFile("media/speed.bmp")), LevelPicture(TBitmap::FromFile("media/level.bmp")),
      ScorePicture(TBitmap::FromFile("media/score.bmp"))
{
}

// Rows 30 pixels apart, in the order they are painted.
const std::array<TNotesPanel::TCounter, 5> TNotesPanel::Counters{{
    {&TNotesPanel::FiguresPicture, 0, 120, true, true,
     [](const TGameSettings &s, const TCounters &c) { return s.FigureLimit - c.FiguresUsed; }},
    {&TNotesPanel::LinesPicture, 30, 90, true, false, [](const TGameSettings &, const TCounters &c) { return c.Rows; }},
    {&TNotesPanel::SpeedPicture, 90, 110, false, false,
     [](const TGameSettings &, const TCounters &c) { return c.SpeedInForce; }},
    {&TNotesPanel::LevelPicture, 120, 95, false, false,
     [](const TGameSettings &s, const TCounters &) { return s.Level; }},
    {&TNotesPanel::ScorePicture, 150, 100, false, false,
     [](const TGameSettings &, const TCounters &c) { return c.Score; }},
}};

void TNotesPanel::Paint(TCanvas &canvas)
{
    // IsShown tests only the page, so a core must exist whenever the game page is up.
    const TGameSettings &settings = Common->Core()->Settings();
    const TCounters &counters = Common->Core()->Counters();
    const TDigitPictures &digits = *Common->Digits;
    for (const TCounter &counter : Counters) {
        // A skipped row leaves its space empty: the tops are fixed, so the rows counter stays at
        // 260 either way.
        if (counter.LimitedOnly && !settings.Limited)
            continue;
        // Held in a lambda so that it can run before or after the label is drawn. The score's
        // number, for example, goes to (340, 387).
        const auto number = [&] {
            digits.DrawNumber(canvas, Left + counter.NumberLeft, Top + counter.Top + NumberTop,
                              counter.Value(settings, counters));
        };
        if (counter.NumberUnderLabel)
            number();
        canvas.Draw(Left, Top + counter.Top, *(this->*counter.Label));
        if (!counter.NumberUnderLabel)
            number();
    }
    // The direction's row, between the rows and the speed, overlaps neither.
    canvas.Draw(Left, Top + RotateTop, *RotatePicture);
    // The arrow stands at (344, 295), 5 pixels below the top of its label.
    canvas.Draw(Left + RotateArrowLeft, Top + RotateArrowTop,
                settings.RotateLeft ? *RotateLeftPicture : *RotateRightPicture);
}

bool TNotesPanel::IsShown() { return Common->Page == TPage::Game; }
