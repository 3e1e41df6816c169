/*
 * Paints the column of counters beside the board, reading the current options from the shared core
 * at each paint, so there is no copy of the values to refresh. The label pictures are loaded once,
 * at construction, and the numbers come from the digit pictures that Common shares.
 */
#include "UDNotes.h"

#include "UCore.h"
#include "UDrawCommon.h"

TDNotes::TDNotes()
    : LinesPicture(TBitmap::FromFile("media/lines.bmp")), FiguresPicture(TBitmap::FromFile("media/figures.bmp")),
      RotatePicture(TBitmap::FromFile("media/rotate.bmp")),
      RotateLeftPicture(TBitmap::FromFile("media/rotateleft.bmp")),
      RotateRightPicture(TBitmap::FromFile("media/rotateright.bmp")),
      SpeedPicture(TBitmap::FromFile("media/speed.bmp")), LevelPicture(TBitmap::FromFile("media/level.bmp")),
      ScorePicture(TBitmap::FromFile("media/score.bmp"))
{
}

void TDNotes::Paint(TCanvas &canvas)
{
    const TOption &options = *Common->Core()->Options;
    const TMyNumber &digits = *Common->Digits;
    // Rows are 30 pixels apart, each number 7 pixels below the top of its label.
    // The first two numbers go under their labels, the last three over them.
    if (options.Limited()) {
        // Counts down: a limit of 100 with 37 figures used shows 63. A game without a limit leaves
        // this row blank, and the rows below keep their places.
        digits.DrawNumber(canvas, Left + 120, Top + 7, options.FigureLimit() - options.FiguresUsed());
        canvas.Draw(Left, Top, *FiguresPicture);
    }
    digits.DrawNumber(canvas, Left + 90, Top + 37, options.Lines());
    canvas.Draw(Left, Top + 30, *LinesPicture);
    canvas.Draw(Left, Top + 60, *RotatePicture);
    // One of two pictures stands here instead of a number, since the turning direction has only
    // two values.
    canvas.Draw(Left + 104, Top + 65, options.RotateLeft() ? *RotateLeftPicture : *RotateRightPicture);
    canvas.Draw(Left, Top + 90, *SpeedPicture);
    digits.DrawNumber(canvas, Left + 110, Top + 97, options.CurrentSpeed());
    canvas.Draw(Left, Top + 120, *LevelPicture);
    digits.DrawNumber(canvas, Left + 95, Top + 127, options.Level());
    canvas.Draw(Left, Top + 150, *ScorePicture);
    digits.DrawNumber(canvas, Left + 100, Top + 157, options.Score());
}

bool TDNotes::IsShown() { return Common->InGame; }
