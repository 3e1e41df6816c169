#include "UCanvas.h"

#include "UDataFolder.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Every pixel this layer writes is opaque, so that a picture copied to the window
// or saved never picks up transparency from a colour written without alpha.
constexpr std::uint32_t Opaque = 0xFF000000u;

std::uint32_t ToArgb(TColor color)
{
    return Opaque | (color & 0xFFFFFFu);
}

QColor ToQColor(TColor color)
{
    return QColor::fromRgb(ToArgb(color));
}

// Direct access to the 32-bit pixels. Non-const access detaches the image once,
// so a picture that shares its data with a copy is never written through.
struct TPixels {
    std::uint32_t *Bits;
    qsizetype Stride; // in pixels
    int Width;
    int Height;

    std::uint32_t *Row(int y) const { return Bits + Stride * y; }
};

// Pictures handed to the canvas from outside (a QImage assigned to Image(), a
// window buffer) may come in another format; everything below assumes 0xAARRGGBB.
void EnsureRgb32(QImage &image)
{
    if (!image.isNull() && image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
    }
}

TPixels WritablePixels(QImage &image)
{
    EnsureRgb32(image);
    if (image.isNull()) {
        return {nullptr, 0, 0, 0};
    }
    auto *bits = reinterpret_cast<std::uint32_t *>(image.bits());
    return {bits, image.bytesPerLine() / 4, image.width(), image.height()};
}

// Clips the half-open span [from, to) to [0, limit); false when nothing is left.
bool ClipSpan(int &from, int &to, int limit)
{
    from = std::max(from, 0);
    to = std::min(to, limit);
    return from < to;
}

void FillArea(const TPixels &pixels, int left, int top, int right, int bottom, std::uint32_t argb)
{
    if (!ClipSpan(left, right, pixels.Width) || !ClipSpan(top, bottom, pixels.Height)) {
        return;
    }
    const auto count = static_cast<std::size_t>(right - left);
    std::uint32_t *first = pixels.Row(top) + left;
    std::fill_n(first, count, argb);
    if (count < 16) {
        for (int y = top + 1; y < bottom; ++y) {
            std::fill_n(pixels.Row(y) + left, count, argb);
        }
        return;
    }
    // A wide area repeats its first row: the library's block copy is several times
    // faster than the store loop the compiler makes of fill_n, and the screen is
    // cleared with one such fill on every repaint.
    const std::size_t bytes = count * sizeof(std::uint32_t);
    for (int y = top + 1; y < bottom; ++y) {
        std::memcpy(pixels.Row(y) + left, first, bytes);
    }
}

void PutPixel(const TPixels &pixels, int x, int y, std::uint32_t argb)
{
    if (x >= 0 && y >= 0 && x < pixels.Width && y < pixels.Height) {
        pixels.Row(y)[x] = argb;
    }
}

// Bresenham from (x0, y0) towards (x1, y1): the start pixel is drawn, the end
// pixel is not, so a polyline built with LineTo draws each corner exactly once.
void DrawLine(const TPixels &pixels, int x0, int y0, int x1, int y1, std::uint32_t argb)
{
    if (y0 == y1) {
        // Horizontal: the covered columns are x0 .. x1 exclusive of x1, either way round.
        int from = x0 <= x1 ? x0 : x1 + 1;
        int to = x0 <= x1 ? x1 : x0 + 1;
        FillArea(pixels, from, y0, to, y0 + 1, argb);
        return;
    }
    if (x0 == x1) {
        int from = y0 <= y1 ? y0 : y1 + 1;
        int to = y0 <= y1 ? y1 : y0 + 1;
        FillArea(pixels, x0, from, x0 + 1, to, argb);
        return;
    }
    // A line wholly beyond one edge of the picture touches none of it.
    if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= pixels.Width && x1 >= pixels.Width) ||
        (y0 >= pixels.Height && y1 >= pixels.Height)) {
        return;
    }
    // 64-bit error terms: far-away end points must not overflow.
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        PutPixel(pixels, x, y, argb);
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The rows of the small pictures the screen is tiled with (cells, digits, frame
// pieces) are too short for a library call per row to pay off: they are copied
// in blocks of four pixels that the compiler turns into single moves.
constexpr std::size_t ShortRow = 32;

void CopyShortRow(std::uint32_t *to, const std::uint32_t *from, std::size_t count)
{
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        std::memcpy(to + i, from + i, 4 * sizeof(std::uint32_t));
    }
    for (; i < count; ++i) {
        to[i] = from[i];
    }
}

void DrawOutline(const TPixels &pixels, int left, int top, int right, int bottom, std::uint32_t argb)
{
    if (right <= left || bottom <= top) {
        return;
    }
    FillArea(pixels, left, top, right, top + 1, argb);
    FillArea(pixels, left, bottom - 1, right, bottom, argb);
    FillArea(pixels, left, top, left + 1, bottom, argb);
    FillArea(pixels, right - 1, top, right, bottom, argb);
}

} // namespace

// ---------------------------------------------------------------------------
// TCanvas

TCanvas::TCanvas(QImage &target) : image(target)
{
    EnsureRgb32(image);
}

void TCanvas::SetBrushColor(TColor color)
{
    brushColor = color & 0xFFFFFFu;
    brushStyle = TBrushStyle::Solid;
}

void TCanvas::SetBrushStyle(TBrushStyle style)
{
    brushStyle = style;
}

void TCanvas::SetPenColor(TColor color)
{
    penColor = color & 0xFFFFFFu;
}

void TCanvas::FillRect(int left, int top, int right, int bottom)
{
    FillArea(WritablePixels(image), left, top, right, bottom, ToArgb(brushColor));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top) {
        return;
    }
    const TPixels pixels = WritablePixels(image);
    if (brushStyle == TBrushStyle::Solid) {
        FillArea(pixels, left + 1, top + 1, right - 1, bottom - 1, ToArgb(brushColor));
    }
    DrawOutline(pixels, left, top, right, bottom, ToArgb(penColor));
}

void TCanvas::Outline(int left, int top, int right, int bottom, TColor color)
{
    DrawOutline(WritablePixels(image), left, top, right, bottom, ToArgb(color));
}

namespace {

// QPainter for the shapes whose edges are left to Qt's rasterisation: aliased,
// 1-pixel pen, brush or none.
void PreparePainter(QPainter &painter, TColor pen, TColor brush, TBrushStyle style)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QPen qpen(ToQColor(pen));
    qpen.setWidth(0); // cosmetic: one pixel whatever the transform
    painter.setPen(qpen);
    if (style == TBrushStyle::Clear) {
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setBrush(ToQColor(brush));
    }
}

} // namespace

void TCanvas::Polygon(std::initializer_list<TPoint> corners)
{
    EnsureRgb32(image);
    if (image.isNull() || corners.size() == 0) {
        return;
    }
    std::vector<QPoint> points;
    points.reserve(corners.size());
    for (const TPoint &corner : corners) {
        points.emplace_back(corner.X, corner.Y);
    }
    QPainter painter(&image);
    PreparePainter(painter, penColor, brushColor, brushStyle);
    painter.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    EnsureRgb32(image);
    if (image.isNull() || right <= left || bottom <= top) {
        return;
    }
    QPainter painter(&image);
    PreparePainter(painter, penColor, brushColor, brushStyle);
    // An aliased 1-pixel outline of a QRect covers one column and one row beyond
    // width and height, so the rectangle is made one smaller to end at r-1, b-1.
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TCanvas::MoveTo(int x, int y)
{
    penX = x;
    penY = y;
}

void TCanvas::LineTo(int x, int y)
{
    DrawLine(WritablePixels(image), penX, penY, x, y, ToArgb(penColor));
    penX = x;
    penY = y;
}

void TCanvas::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void TCanvas::Draw(int x, int y, const TBitmap &picture)
{
    const QImage &source = picture.Image();
    if (&source == &image || source.format() != QImage::Format_RGB32) {
        // A picture copied onto itself is read from a shared copy: writing to the
        // target detaches it, so the copy keeps the pixels as they were before.
        CopyImage(x, y, source.convertToFormat(QImage::Format_RGB32));
    } else {
        CopyImage(x, y, source);
    }
}

void TCanvas::CopyImage(int x, int y, const QImage &source)
{
    if (source.isNull()) {
        return;
    }
    const TPixels target = WritablePixels(image);
    int left = x;
    int right = x + source.width();
    int top = y;
    int bottom = y + source.height();
    if (!ClipSpan(left, right, target.Width) || !ClipSpan(top, bottom, target.Height)) {
        return;
    }
    const auto count = static_cast<std::size_t>(right - left);
    const qsizetype sourceStride = source.bytesPerLine() / 4;
    const auto *from = reinterpret_cast<const std::uint32_t *>(source.constBits()) + sourceStride * (top - y) + (left - x);
    std::uint32_t *to = target.Row(top) + left;
    if (count <= ShortRow) {
        for (int row = top; row < bottom; ++row) {
            CopyShortRow(to, from, count);
            from += sourceStride;
            to += target.Stride;
        }
        return;
    }
    const std::size_t bytes = count * sizeof(std::uint32_t);
    for (int row = top; row < bottom; ++row) {
        std::memcpy(to, from, bytes);
        from += sourceStride;
        to += target.Stride;
    }
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    PutPixel(WritablePixels(image), x, y, ToArgb(color));
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return NoColor;
    }
    if (image.format() != QImage::Format_RGB32) {
        return image.pixel(x, y) & 0xFFFFFFu;
    }
    return reinterpret_cast<const std::uint32_t *>(image.constScanLine(y))[x] & 0xFFFFFFu;
}

int TCanvas::Width() const
{
    return image.width();
}

int TCanvas::Height() const
{
    return image.height();
}

// ---------------------------------------------------------------------------
// TBitmap

TBitmap::TBitmap() : canvas(image) {}

TBitmap::TBitmap(int width, int height) : canvas(image)
{
    SetSize(width, height);
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == image.width() && height == image.height()) {
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    if (resized.isNull()) {
        image = QImage();
        return;
    }
    resized.fill(0xFFFFFFFFu);
    if (!image.isNull()) {
        // What fits of the old picture stays, at the top left, as a resize
        // in two steps (width, then height) expects.
        TCanvas(resized).Draw(0, 0, *this);
    }
    image = std::move(resized);
}

namespace {

std::uint32_t LittleEndian(const uchar *at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

// One row of a 24-bit BMP (blue, green, red) as opaque 32-bit pixels: four
// pixels from three 32-bit words at a time, then byte by byte.
void ConvertBgrRow(const uchar *in, std::uint32_t *out, int count)
{
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 4 <= count; x += 4, in += 12) {
            std::uint32_t word[3];
            std::memcpy(word, in, sizeof(word));
            out[x] = Opaque | (word[0] & 0xFFFFFFu);
            out[x + 1] = Opaque | word[0] >> 24 | (word[1] & 0xFFFFu) << 8;
            out[x + 2] = Opaque | word[1] >> 16 | (word[2] & 0xFFu) << 16;
            out[x + 3] = Opaque | word[2] >> 8;
        }
    }
    for (; x < count; ++x, in += 3)
        out[x] = Opaque | std::uint32_t(in[2]) << 16 | std::uint32_t(in[1]) << 8 | in[0];
}

// The game's pictures are uncompressed 24-bit BMPs with the plain 40-byte
// header. Qt's reader takes them through its general path, with masks,
// shifts and scales for every pixel, which made the pictures a tenth of the
// game's start-up work; read here, the same pixels cost a fraction of that.
// A null image when the file is not of that form: Qt's reader decides then.
QImage ReadPlainBmp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    constexpr qsizetype HeadersSize = 14 + 40;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.size() < HeadersSize || data[0] != 'B' || data[1] != 'M' || LittleEndian(data + 14, 4) != 40 ||
        LittleEndian(data + 26, 2) != 1 || LittleEndian(data + 28, 2) != 24 || LittleEndian(data + 30, 4) != 0)
        return {};
    constexpr std::int64_t MaxSide = 1 << 15;
    const std::int64_t offset = LittleEndian(data + 10, 4);
    const std::int64_t width = static_cast<std::int32_t>(LittleEndian(data + 18, 4));
    const std::int64_t rows = static_cast<std::int32_t>(LittleEndian(data + 22, 4));
    // A positive height counts the rows from the bottom.
    const std::int64_t height = std::abs(rows);
    const std::int64_t stride = (width * 3 + 3) / 4 * 4;
    if (offset < HeadersSize || width <= 0 || width > MaxSide || height == 0 || height > MaxSide ||
        offset + stride * height > bytes.size())
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const int lines = static_cast<int>(height);
    for (int y = 0; y < lines; ++y)
        ConvertBgrRow(data + offset + stride * (rows > 0 ? lines - 1 - y : y),
                      reinterpret_cast<std::uint32_t *>(image.scanLine(y)), static_cast<int>(width));
    const auto perMetre = [data](int at) { return static_cast<std::int32_t>(LittleEndian(data + at, 4)); };
    if (perMetre(38) > 0 && perMetre(42) > 0) {
        image.setDotsPerMeterX(perMetre(38));
        image.setDotsPerMeterY(perMetre(42));
    }
    return image;
}

} // namespace

void TBitmap::LoadFromFile(const std::string &path)
{
    const QString file = QString::fromStdString(FindLocalizedDataFile(path));
    QImage loaded = ReadPlainBmp(file);
    if (loaded.isNull() && !loaded.load(file, "BMP")) {
        throw EPictureError(QCoreApplication::translate("TBitmap", "Cannot read the picture \"%1\".")
                               .arg(QString::fromStdString(path))
                               .toStdString());
    }
    loaded.convertTo(QImage::Format_RGB32);
    image = std::move(loaded);
}

std::unique_ptr<TBitmap> TBitmap::FromFile(const std::string &path)
{
    auto picture = std::make_unique<TBitmap>();
    picture->LoadFromFile(path);
    return picture;
}

TColor TBitmap::Pixel(int x, int y) const
{
    return canvas.Pixel(x, y);
}
