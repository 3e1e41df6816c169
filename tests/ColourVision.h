// Colour-vision simulation and CIELAB distance, for checking that board shades stay apart.
#pragma once

#include "UCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

// Measures how far apart two colours look to a viewer with normal or dichromatic sight. DeltaE76
// passes both colours through SeenAs with the same matrix: channels are made linear, mixed by the
// matrix, then converted to XYZ and Lab, where plain distance approximates perceived difference.
// Nothing is stored between calls.
enum class TVision { Normal, Protanopia, Deuteranopia, Tritanopia };

struct TVisionMatrix {
    TVision Vision;
    const char *Name;
    // Rows[i][j] is the share of input channel j in output channel i, in red, green, blue order.
    // Each row sums to about 1, so greys stay grey.
    std::array<std::array<double, 3>, 3> Rows;
};

// Full-severity dichromacy (Machado, Oliveira and Fernandes 2009), applied to
// linear RGB.
inline constexpr std::array<TVisionMatrix, 4> VisionMatrices{{
    {TVision::Normal, "normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {TVision::Protanopia,
     "protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {TVision::Deuteranopia,
     "deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {TVision::Tritanopia,
     "tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

struct TLab {
    double L;
    double A;
    double B;
};

inline double LinearChannel(int value)
{
    // Expects 0 to 255: 10 gives 0.039 and takes the linear branch, 11 gives 0.043 and takes the
    // power curve.
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The CIELAB colour (D65 white) that a viewer with the given vision sees.
inline TLab SeenAs(TColor color, const TVisionMatrix &vision)
{
    const std::array<double, 3> in{LinearChannel((color >> 16) & 0xFF), LinearChannel((color >> 8) & 0xFF),
                                   LinearChannel(color & 0xFF)};
    std::array<double, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j)
            rgb[i] += vision.Rows[i][j] * in[j];
        // Mixing can leave the range: pure green under protanopia gives red 1.053, cut to 1, and
        // blue -0.048, raised to 0.
        rgb[i] = std::clamp(rgb[i], 0.0, 1.0);
    }
    // Dividing by the white point makes white x = y = z = 1, hence L 100 with A and B near 0.
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    // The straight piece meets the cube root at 6/29 and gives 16/116 at zero, so black gets L 0.
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// CIE 1976 colour difference as seen with the given vision.
inline double DeltaE76(TColor first, TColor second, const TVisionMatrix &vision)
{
    const TLab a = SeenAs(first, vision);
    const TLab b = SeenAs(second, vision);
    return std::sqrt((a.L - b.L) * (a.L - b.L) + (a.A - b.A) * (a.A - b.A) + (a.B - b.B) * (a.B - b.B));
}
