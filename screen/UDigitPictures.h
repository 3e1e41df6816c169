// TDigitPictures: paints non-negative integers as segment digits.
#pragma once

// Paints non-negative integers as seven-segment digits: bright green segments
// with a darker rim on a black cell where the unlit segments show as dim grey
// outlines. The ten digit pictures are drawn once; a number then costs one
// picture copy per digit.

#include "UCanvas.h"

#include <array>
#include <memory>

class TDigitPictures {
public:
    static constexpr int DigitWidth = 12;
    static constexpr int DigitHeight = 15;
    // Left edge to left edge of neighbouring digits: the one-pixel gap between
    // them is left unpainted.
    static constexpr int Spacing = 13;

    TDigitPictures();
    TDigitPictures(const TDigitPictures &) = delete;
    TDigitPictures &operator=(const TDigitPictures &) = delete;

    // Paints the decimal digits of Value, no leading zeros, the first digit's
    // top-left corner at (X, Y). A negative Value has no picture and paints nothing.
    void DrawNumber(TCanvas &canvas, int X, int Y, int Value) const;

    // The picture of digit d, 0 to 9.
    const TBitmap &Image(int d) const;

    // The building steps of a digit picture, each on a 12 by 15 canvas whose
    // brush is black. Open so that each layer can be checked on its own.
    static void DrawUnlit(TCanvas &canvas);
    static void DrawHSegment(TCanvas &canvas, int Row);
    static void DrawVSegment(TCanvas &canvas, int Column, int TopRow);

private:
    void MakeImages();

    std::array<std::unique_ptr<TBitmap>, 10> Images;
};
