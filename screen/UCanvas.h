// TBitmap and TCanvas: pixel-exact drawing into pictures and the back buffer.
#pragma once

// A small drawing layer over QImage that reproduces the raster rules the screen
// is designed around: a rectangle (l, t)-(r, b) covers columns l..r-1 and rows
// t..b-1, and a line leaves out its end point. Straight lines and rectangles are
// written straight into the scan lines so every pixel is exactly predictable;
// triangles and ellipses use QPainter without antialiasing.

#include <QImage>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

// Colours are written 0xRRGGBB.
using TColor = std::uint32_t;

// What Pixel answers outside the picture: no 0xRRGGBB colour has these top bits.
inline constexpr TColor NoColor = 0xFFFFFFFFu;

enum class TBrushStyle { Solid, Clear };

// Raised when a picture file is missing or is not a readable BMP.
class EPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TPoint {
    int X;
    int Y;
};

class TBitmap;

class TCanvas {
public:
    explicit TCanvas(QImage &target);

    // Setting a brush colour also makes the brush solid, as the screen code expects.
    void SetBrushColor(TColor color);
    void SetBrushStyle(TBrushStyle style);
    void SetPenColor(TColor color);
    TColor BrushColor() const { return brushColor; }
    TBrushStyle BrushStyle() const { return brushStyle; }
    TColor PenColor() const { return penColor; }

    // An area with r <= l or b <= t is empty: FillRect, Rectangle, Outline and
    // Ellipse then paint nothing.
    // Fills (l, t)-(r, b) with the brush colour (whatever the brush style).
    void FillRect(int left, int top, int right, int bottom);
    // Outlines (l, t)-(r, b) with the pen on columns l and r-1 and rows t and b-1;
    // the inside is filled with the brush unless the brush is clear.
    void Rectangle(int left, int top, int right, int bottom);
    // The 1-pixel outline of (l, t)-(r, b) in the given colour; nothing else changes.
    void Outline(int left, int top, int right, int bottom, TColor color);
    // A filled polygon (brush unless clear), edged with the pen.
    void Polygon(std::initializer_list<TPoint> corners);
    // An ellipse inscribed in (l, t)-(r, b), filled with the brush unless clear, edged with the pen.
    void Ellipse(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y), leaving out (x, y), and moves the pen there.
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    // Opaque copy of the whole picture with its top-left corner at (x, y), clipped to the target.
    void Draw(int x, int y, const TBitmap &picture);
    void SetPixel(int x, int y, TColor color);
    // The colour at (x, y), or NoColor outside the picture.
    TColor Pixel(int x, int y) const;

    int Width() const;
    int Height() const;

private:
    void CopyImage(int x, int y, const QImage &source);

    QImage &image;
    TColor brushColor = 0xFFFFFF;
    TBrushStyle brushStyle = TBrushStyle::Solid;
    TColor penColor = 0x000000;
    int penX = 0;
    int penY = 0;
};

// A picture in 32-bit RGB with its canvas. New pictures are white.
class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height);
    TBitmap(const TBitmap &) = delete;
    TBitmap &operator=(const TBitmap &) = delete;

    // What fits of the old picture stays at the top left; new pixels are white.
    void SetSize(int width, int height);
    // Reads a BMP file; raises EPictureError naming the file when that fails.
    void LoadFromFile(const std::string &path);
    static std::unique_ptr<TBitmap> FromFile(const std::string &path);

    int Width() const { return image.width(); }
    int Height() const { return image.height(); }
    TCanvas &Canvas() { return canvas; }
    const QImage &Image() const { return image; }
    QImage &Image() { return image; }
    TColor Pixel(int x, int y) const;

private:
    QImage image;
    TCanvas canvas;
};
