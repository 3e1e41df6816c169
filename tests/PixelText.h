// Pictures as text for the pixel tests: one character per pixel, so that a
// whole region compares (and prints) as a few lines.
#pragma once

#include "UCanvas.h"

#include <string>
#include <vector>

using TPicture = std::vector<std::string>;

// A picture of width by height characters, each the one symbolAt(x, y) gives.
template <typename TSymbolAt> TPicture Drawn(int width, int height, const TSymbolAt &symbolAt)
{
    TPicture rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += symbolAt(x, y);
        rows.push_back(row);
    }
    return rows;
}

// The width by height pixels of the image from (left, top) on, each as the
// character symbolOf gives for its colour.
template <typename TSymbolOf>
TPicture TextOf(const TBitmap &image, int left, int top, int width, int height, const TSymbolOf &symbolOf)
{
    return Drawn(width, height, [&](int x, int y) { return symbolOf(image.Pixel(left + x, top + y)); });
}

// The whole image.
template <typename TSymbolOf> TPicture TextOf(const TBitmap &image, const TSymbolOf &symbolOf)
{
    return TextOf(image, 0, 0, image.Width(), image.Height(), symbolOf);
}
