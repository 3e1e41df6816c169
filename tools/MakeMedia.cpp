// Draws every picture that the game loads from its media folder and writes them
// as 24-bit BMP files into the folder named on the command line: the English
// set there, each other language's pictures with words in a folder below it
// named for the language ("de/").
//
// The pictures are pixel art built from integer arithmetic and fixed tables
// only (no floating point, no fonts of the system, no image library), so the
// output is the same bytes on every machine and a test can hold the committed
// files to it.
//
// The game draws these pictures opaque at fixed places and paints numbers and
// selection frames over them at fixed offsets; the constants below put each
// control exactly where the game's click rectangles and number positions are.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TColor = std::uint32_t; // 0xRRGGBB

// The colours of the parts that the game paints itself, so the pictures sit
// among them as one piece of work.
constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Wood = 0xC89664;
constexpr TColor WoodLine = 0x9B6437;
constexpr TColor WoodDark = 0x4A2C12;
constexpr TColor WoodLight = 0xE6C08E;
constexpr TColor WoodShade = 0xB07E4E;
constexpr TColor Yellow = 0xE6E600;
constexpr TColor YellowRim = 0x949400;
constexpr TColor YellowLight = 0xD7D700;
constexpr TColor Green = 0x00C400;
constexpr TColor GreenRim = 0x008000;
constexpr TColor Red = 0xE00000;
constexpr TColor RedRim = 0x800000;
constexpr TColor FrameGrey = 0x606060;
constexpr TColor PanelGrey = 0x282828;
constexpr TColor LabelColor = Wood;

class TImage {
public:
    TImage(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Black)
    {
    }

    int Width() const { return width; }
    int Height() const { return height; }

    TColor Get(int x, int y) const { return pixels[Index(x, y)]; }

    // Drawing outside the picture is clipped, so shapes near an edge need no checks.
    void Put(int x, int y, TColor color)
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[Index(x, y)] = color;
    }

    // Areas follow the raster convention: (l, t)-(r, b) covers columns l..r-1, rows t..b-1.
    void Fill(int l, int t, int r, int b, TColor color)
    {
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                Put(x, y, color);
    }

    void Outline(int l, int t, int r, int b, TColor color)
    {
        for (int x = l; x < r; ++x) {
            Put(x, t, color);
            Put(x, b - 1, color);
        }
        for (int y = t; y < b; ++y) {
            Put(l, y, color);
            Put(r - 1, y, color);
        }
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width;
    int height;
    std::vector<TColor> pixels;
};

// ---------------------------------------------------------------------------
// Pixel fonts: the glyphs' rows as text, and the walk that inks a text's cells.

// A character of a font: its rows from the top, '#' inked.
template <int Width, int Height> struct TGlyphOf {
    static constexpr int Columns = Width;
    char32_t Code;
    std::array<std::string_view, Height> Rows;
};

// The characters of a UTF-8 text. The words are the tool's own constants, so
// a broken sequence is a mistake in this file and stops the tool.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
        if (length == 0 || i + length > text.size())
            throw std::invalid_argument("bad UTF-8 in \"" + std::string(text) + "\"");
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2)
                throw std::invalid_argument("bad UTF-8 in \"" + std::string(text) + "\"");
            code = code << 6 | (next & 0x3F);
        }
        decoded.push_back(code);
        i += length;
    }
    return decoded;
}

// The accents of the capitals that the translated words need: a letter of the
// font with a mark of two font rows above it, one blank row between, so the
// letters keep their height and line up with the plain ones.
constexpr int AccentRows = 2;
constexpr int AccentGap = 1;

struct TAccented {
    char32_t Code;
    char32_t Letter;
    std::array<std::string_view, AccentRows> Mark;
};

constexpr std::array<std::string_view, AccentRows> Acute{"...#.", "..#.."};
constexpr std::array<std::string_view, AccentRows> Grave{".#...", "..#.."};
constexpr std::array<std::string_view, AccentRows> Circumflex{"..#..", ".#.#."};
constexpr std::array<std::string_view, AccentRows> Diaeresis{".....", ".#.#."};
constexpr std::array<std::string_view, AccentRows> Tilde{".##.#", "#..#."};

constexpr std::array AccentedCapitals{
    TAccented{U'\u00C4', U'A', Diaeresis},  TAccented{U'\u00D6', U'O', Diaeresis},
    TAccented{U'\u00DC', U'U', Diaeresis},  TAccented{U'\u00C1', U'A', Acute},
    TAccented{U'\u00C9', U'E', Acute},      TAccented{U'\u00CD', U'I', Acute},
    TAccented{U'\u00D3', U'O', Acute},      TAccented{U'\u00DA', U'U', Acute},
    TAccented{U'\u00C0', U'A', Grave},      TAccented{U'\u00C8', U'E', Grave},
    TAccented{U'\u00CC', U'I', Grave},      TAccented{U'\u00D2', U'O', Grave},
    TAccented{U'\u00D9', U'U', Grave},      TAccented{U'\u00CA', U'E', Circumflex},
    TAccented{U'\u00D1', U'N', Tilde},
};

const TAccented *FindAccented(char32_t code)
{
    for (const TAccented &accented : AccentedCapitals)
        if (accented.Code == code)
            return &accented;
    return nullptr;
}

// The glyph of a character in a font; a character the font lacks stops the tool.
template <typename TFont> const auto &FindGlyph(const TFont &font, char32_t code)
{
    for (const auto &glyph : font)
        if (glyph.Code == code)
            return glyph;
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string name;
    for (int shift = 12; shift >= 0; shift -= 4)
        name += Hex[(code >> shift) & 0xF];
    throw std::invalid_argument("no glyph for U+" + name);
}

// Calls ink(column, row) for every inked cell of the text, counted in font
// cells from its top-left corner; glyphs stand one blank column apart. An
// accent's rows lie above the text, at negative rows.
template <typename TFont, typename TInk> void ForEachInkedCell(const TFont &font, std::string_view text, const TInk &ink)
{
    int left = 0;
    for (char32_t code : DecodeUtf8(text)) {
        const TAccented *accented = FindAccented(code);
        const auto &glyph = FindGlyph(font, accented ? accented->Letter : code);
        const int width = glyph.Columns;
        for (int row = 0; row < static_cast<int>(glyph.Rows.size()); ++row)
            for (int column = 0; column < width; ++column)
                if (glyph.Rows[row][column] == '#')
                    ink(left + column, row);
        if (accented)
            for (int row = 0; row < AccentRows; ++row)
                for (int column = 0; column < width; ++column)
                    if (accented->Mark[row][column] == '#')
                        ink(left + column, row - AccentRows - AccentGap);
        left += width + 1;
    }
}

// The text font: 5 by 7 capitals and digits, drawn at integer scales only.
constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;
using TGlyph = TGlyphOf<GlyphWidth, GlyphHeight>;

constexpr std::array Font{
    TGlyph{' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    TGlyph{'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    TGlyph{'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    TGlyph{'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    TGlyph{'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    TGlyph{'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    TGlyph{'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    TGlyph{'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    TGlyph{'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    TGlyph{'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    TGlyph{'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    TGlyph{'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    TGlyph{'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    TGlyph{'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    TGlyph{'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    TGlyph{'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    TGlyph{'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    TGlyph{'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    TGlyph{'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    TGlyph{'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    TGlyph{'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    TGlyph{'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    TGlyph{'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    TGlyph{'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    TGlyph{'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    TGlyph{'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    TGlyph{'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    TGlyph{'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    TGlyph{'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    TGlyph{'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    TGlyph{'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    TGlyph{'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    TGlyph{'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    TGlyph{'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    TGlyph{'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    TGlyph{'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    TGlyph{'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    TGlyph{'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    TGlyph{'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    TGlyph{'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    TGlyph{'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    TGlyph{'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    TGlyph{'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
};

// Glyphs are one blank font column apart.
int TextWidth(std::string_view text, int scale)
{
    const std::size_t characters = DecodeUtf8(text).size();
    if (characters == 0)
        return 0;
    return (static_cast<int>(characters) * (GlyphWidth + 1) - 1) * scale;
}

int TextHeight(int scale) { return GlyphHeight * scale; }

void DrawText(TImage &image, int x, int y, std::string_view text, int scale, TColor color)
{
    ForEachInkedCell(Font, text, [&](int column, int row) {
        image.Fill(x + column * scale, y + row * scale, x + (column + 1) * scale, y + (row + 1) * scale, color);
    });
}

// Text with a one-pixel darker edge on its lower right, for the large words.
void DrawShadedText(TImage &image, int x, int y, std::string_view text, int scale, TColor color,
                    TColor shade)
{
    DrawText(image, x + 1, y + 1, text, scale, shade);
    DrawText(image, x, y, text, scale, color);
}

// A word that does not fit the room the layout leaves for it stops the tool,
// so no language's set is written with a word cut off or over a control.
void RequireFit(std::string_view text, int scale, int room)
{
    if (TextWidth(text, scale) > room)
        throw std::length_error("\"" + std::string(text) + "\" is " + std::to_string(TextWidth(text, scale)) +
                                " pixels wide, its place " + std::to_string(room));
}

// ---------------------------------------------------------------------------
// Shapes.

// A block like the falling figure's cells on the board: a black top row and left
// column keep neighbouring blocks apart, the rest is bevelled yellow.
void DrawBlock(TImage &image, int x, int y, int size)
{
    image.Fill(x + 1, y + 1, x + size, y + size, Yellow);
    image.Outline(x + 1, y + 1, x + size, y + size, YellowRim);
    if (size >= 9)
        image.Outline(x + 2, y + 2, x + size - 1, y + size - 1, YellowLight);
}

// The title's letters, four blocks wide and five high, so that the word reads as
// built from the game's own blocks.
constexpr int TitleGlyphWidth = 4;
constexpr int TitleGlyphHeight = 5;

using TTitleGlyph = TGlyphOf<TitleGlyphWidth, TitleGlyphHeight>;

constexpr std::array TitleFont{
    TTitleGlyph{'P', {"###.", "#..#", "###.", "#...", "#..."}},
    TTitleGlyph{'L', {"#...", "#...", "#...", "#...", "####"}},
    TTitleGlyph{'E', {"####", "#...", "###.", "#...", "####"}},
    TTitleGlyph{'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    TTitleGlyph{'K', {"#..#", "#.#.", "##..", "#.#.", "#..#"}},
    TTitleGlyph{'O', {".##.", "#..#", "#..#", "#..#", ".##."}},
};

int BlockTextWidth(std::string_view text, int block)
{
    return static_cast<int>(text.size()) * (TitleGlyphWidth + 1) * block - block;
}

void DrawBlockText(TImage &image, int x, int y, std::string_view text, int block)
{
    ForEachInkedCell(TitleFont, text,
                     [&](int column, int row) { DrawBlock(image, x + column * block, y + row * block, block); });
}

// A wooden plate like the board's walls: two dark lines around a wood face and a
// black last column and row that set it apart from whatever lies next to it.
// A light line along the top and left of the face lifts it into a button.
void DrawPlate(TImage &image, int l, int t, int r, int b)
{
    image.Fill(l, t, r - 1, b - 1, Wood);
    image.Outline(l, t, r - 1, b - 1, WoodLine);
    image.Outline(l + 1, t + 1, r - 2, b - 2, WoodLine);
    image.Fill(l + 2, t + 2, r - 3, t + 3, WoodLight);
    image.Fill(l + 2, t + 2, l + 3, b - 3, WoodLight);
    image.Fill(l + 3, b - 4, r - 3, b - 3, WoodShade);
    image.Fill(r - 4, t + 3, r - 3, b - 3, WoodShade);
}

// A triangle with its tip at (tipX, midY) pointing left (direction -1) or right
// (+1); it is 2 * half + 1 rows high and half + 1 columns wide.
void DrawArrowHead(TImage &image, int tipX, int midY, int half, int direction, TColor color)
{
    for (int k = 0; k <= half; ++k)
        for (int y = midY - k; y <= midY + k; ++y)
            image.Put(tipX - direction * k, y, color);
}

// A small wooden key that fills the rectangle (left, top, size, size) exactly,
// with one arrow, or two for the large step, pointing in `direction`.
void DrawStepKey(TImage &image, int left, int top, int size, int direction, bool doubled)
{
    image.Fill(left, top, left + size, top + size, Wood);
    image.Outline(left, top, left + size, top + size, WoodLine);
    const int half = (size - 7) / 2;
    const int midY = top + size / 2;
    if (!doubled) {
        const int start = left + (size - (half + 1)) / 2;
        const int tip = direction < 0 ? start : start + half;
        DrawArrowHead(image, tip, midY, half, direction, Black);
        return;
    }
    const int span = 2 * (half + 1);
    const int start = left + (size - span + 1) / 2;
    for (int i = 0; i < 2; ++i) {
        const int first = start + i * (half + 1);
        const int tip = direction < 0 ? first : first + half;
        DrawArrowHead(image, tip, midY, half, direction, Black);
    }
}

// A turning arrow: a ring with its upper right quarter cut away and an arrow head
// at the top pointing into the gap, so it runs clockwise; mirrored, it runs the
// other way. Radii are given squared to keep to integers.
struct TTurnArrowShape {
    int Width;
    int Height;
    int CentreX;
    int CentreY;
    int InnerSquared;
    int OuterSquared;
    int HeadHalf;
};

constexpr TTurnArrowShape SmallTurnArrow{19, 19, 9, 10, 30, 72, 3};
constexpr TTurnArrowShape LargeTurnArrow{23, 24, 11, 13, 45, 105, 4};

void DrawTurnArrow(TImage &image, int left, int top, const TTurnArrowShape &shape,
                   bool clockwise, TColor color)
{
    TImage mark(shape.Width, shape.Height);
    int bandTop = -1;
    int bandBottom = -1;
    for (int y = 0; y < shape.Height; ++y)
        for (int x = 0; x < shape.Width; ++x) {
            const int dx = x - shape.CentreX;
            const int dy = y - shape.CentreY;
            const int distance = dx * dx + dy * dy;
            const bool inRing = distance >= shape.InnerSquared && distance <= shape.OuterSquared;
            if (!inRing || (dx > 0 && dy < 0))
                continue;
            mark.Put(x, y, color);
            if (dx == 0 && dy < 0) {
                if (bandTop < 0)
                    bandTop = y;
                bandBottom = y;
            }
        }
    const int headMid = (bandTop + bandBottom) / 2;
    for (int k = 0; k <= shape.HeadHalf; ++k)
        for (int y = headMid - (shape.HeadHalf - k); y <= headMid + (shape.HeadHalf - k); ++y)
            mark.Put(shape.CentreX + k, y, color);
    for (int y = 0; y < shape.Height; ++y)
        for (int x = 0; x < shape.Width; ++x) {
            const int sourceX = clockwise ? x : shape.Width - 1 - x;
            if (mark.Get(sourceX, y) != Black)
                image.Put(left + x, top + y, mark.Get(sourceX, y));
        }
}

// A line of `thickness` by `thickness` dots from one point to the other, end included.
void DrawThickLine(TImage &image, int x0, int y0, int x1, int y1, int thickness, TColor color)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        image.Fill(x0, y0, x0 + thickness, y0 + thickness, color);
        if (x0 == x1 && y0 == y1)
            return;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

// Yes and no marks for a 19 by 19 place.
void DrawTick(TImage &image, int left, int top)
{
    DrawThickLine(image, left + 2, top + 9, left + 6, top + 13, 3, GreenRim);
    DrawThickLine(image, left + 6, top + 13, left + 14, top + 4, 3, GreenRim);
    DrawThickLine(image, left + 2, top + 8, left + 6, top + 12, 2, Green);
    DrawThickLine(image, left + 6, top + 12, left + 15, top + 3, 2, Green);
}

void DrawCross(TImage &image, int left, int top)
{
    DrawThickLine(image, left + 3, top + 3, left + 14, top + 14, 3, RedRim);
    DrawThickLine(image, left + 14, top + 3, left + 3, top + 14, 3, RedRim);
    DrawThickLine(image, left + 3, top + 3, left + 14, top + 14, 2, Red);
    DrawThickLine(image, left + 14, top + 3, left + 3, top + 14, 2, Red);
}

// Small signs drawn pixel by pixel: '#' is the sign's colour, 'w' white, 'b'
// black, '.' leaves the picture as it is.
template <std::size_t Rows>
void DrawPattern(TImage &image, int left, int top, const std::array<std::string_view, Rows> &rows,
                 TColor color)
{
    for (int y = 0; y < static_cast<int>(Rows); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            switch (rows[y][x]) {
            case '#':
                image.Put(left + x, top + y, color);
                break;
            case 'w':
                image.Put(left + x, top + y, White);
                break;
            case 'b':
                image.Put(left + x, top + y, Black);
                break;
            default:
                break;
            }
}

// The sign for "no end".
constexpr std::array<std::string_view, 9> InfinitySign{
    "..###.......###..",
    ".#####.....#####.",
    "##...##...##...##",
    "##....##.##....##",
    "##.....###.....##",
    "##....##.##....##",
    "##...##...##...##",
    ".#####.....#####.",
    "..###.......###..",
};

// A chequered flag on a pole, the sign for "this game has a finish".
constexpr std::array<std::string_view, 10> FinishFlag{
    "#wwbbwwbbww",
    "#wwbbwwbbww",
    "#bbwwbbwwbb",
    "#bbwwbbwwbb",
    "#wwbbwwbbww",
    "#wwbbwwbbww",
    "#..........",
    "#..........",
    "#..........",
    "#..........",
};

// ---------------------------------------------------------------------------
// Menu controls. Offsets are from the picture's top-left corner and match the
// click rectangles and number places of the menu items.

struct TRect {
    int Left;
    int Top;
    int Width;
    int Height;
};

constexpr int StepperWidth = 232;
// The least room between a label and the control to its right.
constexpr int LabelGap = 4;
constexpr int SelectorHeight = 45;

struct TStepperLayout {
    std::string_view Label;
    int LabelTop;
    TRect Minus;
    TRect Plus;
};

TImage MakeStepper(const TStepperLayout &layout)
{
    TImage image(StepperWidth, SelectorHeight);
    RequireFit(layout.Label, 2, layout.Minus.Left - LabelGap);
    DrawText(image, 0, layout.LabelTop, layout.Label, 2, LabelColor);
    DrawStepKey(image, layout.Minus.Left, layout.Minus.Top, layout.Minus.Width, -1, false);
    DrawStepKey(image, layout.Plus.Left, layout.Plus.Top, layout.Plus.Width, +1, false);
    return image;
}

TImage MakeFiguresStepper(std::string_view label)
{
    // Two rows of keys around one number: the upper row steps by 10, the lower by 100.
    constexpr TRect MinusTen{99, 4, 15, 15};
    constexpr TRect MinusHundred{99, 21, 15, 15};
    constexpr TRect PlusTen{198, 4, 15, 15};
    constexpr TRect PlusHundred{198, 21, 15, 15};
    TImage image(StepperWidth, SelectorHeight);
    RequireFit(label, 2, MinusTen.Left - LabelGap);
    DrawText(image, 0, 14, label, 2, LabelColor);
    DrawStepKey(image, MinusTen.Left, MinusTen.Top, MinusTen.Width, -1, false);
    DrawStepKey(image, MinusHundred.Left, MinusHundred.Top, MinusHundred.Width, -1, true);
    DrawStepKey(image, PlusTen.Left, PlusTen.Top, PlusTen.Width, +1, false);
    DrawStepKey(image, PlusHundred.Left, PlusHundred.Top, PlusHundred.Width, +1, true);
    DrawText(image, PlusTen.Left + PlusTen.Width + 2, PlusTen.Top + 4, "10", 1, LabelColor);
    DrawText(image, PlusHundred.Left + PlusHundred.Width + 2, PlusHundred.Top + 4, "100", 1,
             LabelColor);
    return image;
}

// The boxes of a yes/no switch. The game frames the chosen box with a 2-pixel
// outline whose inner edge runs at `FrameLeft`, top offset 10, 25 pixels square;
// the visible box sits inside that frame with a black pixel to spare.
constexpr int SwitchWidth = 212;
constexpr int TrueFrameLeft = 144;
constexpr int FalseFrameLeft = 181;
constexpr int FrameTop = 10;
constexpr int FrameSize = 25;

void DrawSwitchBox(TImage &image, int frameLeft)
{
    image.Outline(frameLeft + 2, FrameTop + 2, frameLeft + FrameSize - 2, FrameTop + FrameSize - 2,
                  FrameGrey);
}

// Where a mark of 19 by 19 goes inside a switch box.
constexpr int MarkInset = 3;

TImage MakeSwitch(std::string_view firstLine, std::string_view secondLine)
{
    TImage image(SwitchWidth, SelectorHeight);
    RequireFit(firstLine, 2, TrueFrameLeft - LabelGap);
    RequireFit(secondLine, 2, TrueFrameLeft - LabelGap);
    // The second line's accents would run into the first line.
    for (char32_t code : DecodeUtf8(secondLine))
        if (FindAccented(code))
            throw std::invalid_argument("\"" + std::string(secondLine) + "\" has an accent on the second line");
    if (secondLine.empty()) {
        DrawText(image, 0, 15, firstLine, 2, LabelColor);
    } else {
        DrawText(image, 0, 6, firstLine, 2, LabelColor);
        DrawText(image, 0, 24, secondLine, 2, LabelColor);
    }
    DrawSwitchBox(image, TrueFrameLeft);
    DrawSwitchBox(image, FalseFrameLeft);
    return image;
}

TImage MakeRotateSwitch(std::string_view label)
{
    TImage image = MakeSwitch(label, "");
    DrawTurnArrow(image, TrueFrameLeft + MarkInset, FrameTop + MarkInset, SmallTurnArrow, false,
                  Yellow);
    DrawTurnArrow(image, FalseFrameLeft + MarkInset, FrameTop + MarkInset, SmallTurnArrow, true,
                  Yellow);
    return image;
}

TImage MakeYesNoSwitch(std::string_view firstLine, std::string_view secondLine)
{
    TImage image = MakeSwitch(firstLine, secondLine);
    DrawTick(image, TrueFrameLeft + MarkInset, FrameTop + MarkInset);
    DrawCross(image, FalseFrameLeft + MarkInset, FrameTop + MarkInset);
    return image;
}

TImage MakeLimitSwitch(std::string_view label, std::string_view endless, std::string_view limit)
{
    // Unlimited on the left, limited on the right. The game's green frame runs
    // along the top and bottom rows of the boxes, so each box is a dark panel
    // a black pixel inside the frame's inner edge, holding a sign over a word.
    constexpr int Width = 302;
    constexpr int Height = 30;
    constexpr int EndlessLeft = 210;
    constexpr int EndlessRight = 257;
    constexpr int LimitLeft = 264;
    constexpr int LimitRight = 298;
    constexpr int BoxTop = 1;
    constexpr int BoxBottom = 27;
    constexpr int SignTop = 4;
    constexpr int WordTop = 16;
    TImage image(Width, Height);
    constexpr int LabelRight = EndlessLeft - 14;
    RequireFit(label, 2, LabelRight - LabelGap);
    RequireFit(endless, 1, EndlessRight - EndlessLeft - 4);
    RequireFit(limit, 1, LimitRight - LimitLeft - 4);
    DrawText(image, LabelRight - TextWidth(label, 2), 8, label, 2, LabelColor);
    image.Fill(EndlessLeft + 2, BoxTop + 2, EndlessRight - 2, BoxBottom - 2, PanelGrey);
    image.Fill(LimitLeft + 2, BoxTop + 2, LimitRight - 2, BoxBottom - 2, PanelGrey);
    const int endlessMid = (EndlessLeft + EndlessRight - 1) / 2;
    DrawPattern(image, endlessMid - 8, SignTop, InfinitySign, Yellow);
    DrawText(image, endlessMid - TextWidth(endless, 1) / 2, WordTop, endless, 1, LabelColor);
    const int limitMid = (LimitLeft + LimitRight - 1) / 2;
    DrawPattern(image, limitMid - 5, SignTop, FinishFlag, Wood);
    DrawText(image, limitMid - TextWidth(limit, 1) / 2, WordTop, limit, 1, LabelColor);
    return image;
}

// ---------------------------------------------------------------------------
// Buttons, titles and labels.

TImage MakeButton(int width, int height, std::string_view text, int scale, int arrowDirection)
{
    TImage image(width, height);
    DrawPlate(image, 0, 0, width, height);
    const int half = scale * 3;
    const int arrowWidth = arrowDirection == 0 ? 0 : half + 1 + 3 * scale;
    // The plate's face lies inside its two lines and its light and shaded edges.
    RequireFit(text, scale, width - 8 - arrowWidth);
    const int contentWidth = TextWidth(text, scale) + arrowWidth;
    int x = (width - 1 - contentWidth) / 2;
    const int y = (height - 1 - TextHeight(scale)) / 2;
    const int midY = y + TextHeight(scale) / 2;
    if (arrowDirection < 0) {
        DrawArrowHead(image, x, midY, half, -1, WoodDark);
        x += arrowWidth;
    }
    DrawText(image, x, y, text, scale, WoodDark);
    if (arrowDirection > 0)
        DrawArrowHead(image, x + contentWidth - 1, midY, half, +1, WoodDark);
    return image;
}

TImage MakeTitle(std::string_view heading)
{
    // The record block sits just below the title, at the left; its heading is
    // part of this picture, right above the record numbers, and the title
    // stands to the right of it.
    constexpr int Block = 10;
    constexpr int TitleLeft = 92;
    constexpr int Height = 58;
    constexpr int HeadingTop = Height - 14;
    TImage image(TitleLeft + BlockTextWidth("PLENKO", Block) + 2, Height);
    DrawBlockText(image, TitleLeft, 0, "PLENKO", Block);
    RequireFit(heading, 2, TitleLeft - 6 - LabelGap);
    DrawText(image, 6, HeadingTop, heading, 2, LabelColor);
    return image;
}

// A label of one line for the record block and the notes panel: 28 pixels high
// with the words on the rows where the game paints the number beside them.
TImage MakeLabel(std::string_view text)
{
    TImage image(TextWidth(text, 2) + 2, 28);
    DrawText(image, 0, 7, text, 2, LabelColor);
    return image;
}

TImage MakeFiguresLeftLabel(std::string_view word)
{
    // "figures left" in words does not fit before the number, so a figure stands
    // for the first word.
    constexpr int Block = 8;
    constexpr int IconTop = 6;
    constexpr int WordLeft = 3 * Block + 5;
    TImage image(WordLeft + TextWidth(word, 2) + 2, 28);
    for (int column = 0; column < 3; ++column)
        DrawBlock(image, column * Block, IconTop, Block);
    DrawBlock(image, Block, IconTop + Block, Block);
    DrawText(image, WordLeft, 7, word, 2, LabelColor);
    return image;
}

TImage MakeTurnSign(bool clockwise)
{
    TImage image(LargeTurnArrow.Width, LargeTurnArrow.Height);
    DrawTurnArrow(image, 0, 0, LargeTurnArrow, clockwise, Yellow);
    return image;
}

TImage MakeGameOver(std::string_view text)
{
    // Over the board, clear of the notes panel below (from y 230 on screen) and
    // of the strip of coming figures on the right (from x 430).
    constexpr int Width = 296;
    constexpr int Height = 80;
    TImage image(Width, Height);
    DrawPlate(image, 0, 0, Width, Height);
    image.Fill(8, 8, Width - 9, Height - 9, Black);
    // Words longer than the English ones are drawn a size smaller rather
    // than cut short.
    constexpr int Room = Width - 24;
    const int scale = TextWidth(text, 4) <= Room ? 4 : 3;
    RequireFit(text, scale, Room);
    const int x = (Width - 1 - TextWidth(text, scale)) / 2;
    const int y = (Height - 1 - TextHeight(scale)) / 2;
    DrawShadedText(image, x, y, text, scale, Red, RedRim);
    return image;
}

// ---------------------------------------------------------------------------
// The words in the pictures, in each language the game ships. English is
// the set in the media folder itself; each other language's set lies in the
// folder named for its code and holds the pictures with words only (the game
// takes the English one of the rest). The words are the ones players of the
// language use for the game's things; where the full word does not fit its
// place, the short form players know.

struct TWords {
    std::string_view Record;
    std::string_view Basic;
    std::string_view Advanced;
    std::string_view Start;
    std::string_view Rows;
    std::string_view Score;
    std::string_view Speed;
    std::string_view Level;
    std::string_view NextChoices;
    std::string_view Skill;
    std::string_view Figures;
    std::string_view Width;
    std::string_view Height;
    std::string_view GameMode;
    std::string_view Endless;
    std::string_view Limited;
    std::string_view RotateOption;
    std::array<std::string_view, 2> LevelChange;
    std::array<std::string_view, 2> Invisible;
    std::string_view FiguresLeft;
    std::string_view RotateNote;
    std::string_view Menu;
    std::string_view GameOver;
};

struct TLanguage {
    std::string_view Folder;
    TWords Words;
};

constexpr std::array Languages{
    TLanguage{"",
              {"RECORD", "BASIC", "ADVANCED", "START", "ROWS", "SCORE", "SPEED", "LEVEL", "NEXT CHOICES",
               "SKILL", "FIGURES", "WIDTH", "HEIGHT", "GAME MODE", "ENDLESS", "LIMIT", "ROTATE",
               {"LEVEL UP", "ON CLEAR"}, {"INVISIBLE", "BLOCKS"}, "LEFT", "ROTATE", "MENU", "GAME OVER"}},
    TLanguage{"de",
              {"REKORD", "EINFACH", "ERWEITERT", "START", "REIHEN", "PUNKTE", "TEMPO", "STUFE", "AUSWAHL",
               "KÖNNEN", "FIGUREN", "BREITE", "HÖHE", "SPIELMODUS", "ENDLOS", "ZIEL", "DREHEN",
               {"LEERES FELD", "STUFE +1"}, {"UNSICHTBARE", "STEINE"}, "ÜBRIG", "DREHEN", "MENÜ",
               "SPIELENDE"}},
    TLanguage{"fr",
              {"RECORD", "SIMPLE", "AVANCÉ", "JOUER", "LIGNES", "SCORE", "VITESSE", "NIVEAU", "CHOIX",
               "HABILETÉ", "PIÈCES", "LARGEUR", "HAUTEUR", "MODE DE JEU", "LIBRE", "BUT", "ROTATION",
               {"TOUT EFFACÉ", "NIVEAU +1"}, {"BLOCS", "INVISIBLES"}, "RESTE", "ROTATION", "MENU",
               "FIN DE PARTIE"}},
    TLanguage{"es",
              {"RÉCORD", "BÁSICO", "AVANZADO", "JUGAR", "LÍNEAS", "PUNTOS", "VELOCIDAD", "NIVEL", "OPCIONES",
               "HABILIDAD", "PIEZAS", "ANCHO", "ALTO", "MODO DE JUEGO", "SIN FIN", "META", "GIRO",
               {"TODO LIMPIO", "NIVEL +1"}, {"BLOQUES", "INVISIBLES"}, "QUEDAN", "GIRO", "MENÚ",
               "FIN DEL JUEGO"}},
    TLanguage{"it",
              {"RECORD", "BASE", "AVANZATE", "GIOCA", "RIGHE", "PUNTI", "VELOCITÀ", "LIVELLO", "SCELTE",
               "ABILITÀ", "PEZZI", "LARGHEZZA", "ALTEZZA", "MODALITÀ", "LIBERA", "META", "ROTAZIONE",
               {"CAMPO VUOTO", "LIVELLO +1"}, {"BLOCCHI", "INVISIBILI"}, "RESTANO", "ROTAZ.", "MENU",
               "FINE PARTITA"}},
};

// ---------------------------------------------------------------------------
// The pictures and their file names.

struct TPicture {
    std::string_view Name;
    bool HasWords;
    TImage (*Make)(const TWords &);
};

constexpr std::array Pictures{
    TPicture{"title.bmp", true, [](const TWords &w) { return MakeTitle(w.Record); }},
    TPicture{"basic.bmp", true, [](const TWords &w) { return MakeButton(195, 45, w.Basic, 2, -1); }},
    TPicture{"advanced.bmp", true, [](const TWords &w) { return MakeButton(215, 45, w.Advanced, 2, +1); }},
    TPicture{"start.bmp", true, [](const TWords &w) { return MakeButton(150, 80, w.Start, 3, +1); }},
    TPicture{"lines.bmp", true, [](const TWords &w) { return MakeLabel(w.Rows); }},
    TPicture{"score.bmp", true, [](const TWords &w) { return MakeLabel(w.Score); }},
    TPicture{"menu_speed.bmp", true,
             [](const TWords &w) { return MakeStepper({w.Speed, 17, {131, 16, 17, 17}, {199, 16, 17, 17}}); }},
    TPicture{"menu_level.bmp", true,
             [](const TWords &w) { return MakeStepper({w.Level, 17, {131, 16, 15, 15}, {199, 16, 15, 15}}); }},
    TPicture{"menu_next.bmp", true,
             [](const TWords &w) {
                 return MakeStepper({w.NextChoices, 14, {176, 13, 15, 15}, {216, 13, 15, 15}});
             }},
    TPicture{"menu_skill.bmp", true,
             [](const TWords &w) { return MakeStepper({w.Skill, 14, {132, 13, 15, 15}, {200, 13, 15, 15}}); }},
    TPicture{"menu_figures.bmp", true, [](const TWords &w) { return MakeFiguresStepper(w.Figures); }},
    TPicture{"menu_width.bmp", true,
             [](const TWords &w) { return MakeStepper({w.Width, 14, {132, 13, 15, 15}, {200, 13, 15, 15}}); }},
    TPicture{"menu_height.bmp", true,
             [](const TWords &w) { return MakeStepper({w.Height, 14, {132, 13, 15, 15}, {200, 13, 15, 15}}); }},
    TPicture{"menu_limit.bmp", true,
             [](const TWords &w) { return MakeLimitSwitch(w.GameMode, w.Endless, w.Limited); }},
    TPicture{"menu_rotate.bmp", true, [](const TWords &w) { return MakeRotateSwitch(w.RotateOption); }},
    TPicture{"menu_level_change.bmp", true,
             [](const TWords &w) { return MakeYesNoSwitch(w.LevelChange[0], w.LevelChange[1]); }},
    TPicture{"menu_invisible.bmp", true,
             [](const TWords &w) { return MakeYesNoSwitch(w.Invisible[0], w.Invisible[1]); }},
    TPicture{"figures.bmp", true, [](const TWords &w) { return MakeFiguresLeftLabel(w.FiguresLeft); }},
    TPicture{"rotate.bmp", true, [](const TWords &w) { return MakeLabel(w.RotateNote); }},
    TPicture{"rotateleft.bmp", false, [](const TWords &) { return MakeTurnSign(false); }},
    TPicture{"rotateright.bmp", false, [](const TWords &) { return MakeTurnSign(true); }},
    TPicture{"speed.bmp", true, [](const TWords &w) { return MakeLabel(w.Speed); }},
    TPicture{"level.bmp", true, [](const TWords &w) { return MakeLabel(w.Level); }},
    TPicture{"exit.bmp", true, [](const TWords &w) { return MakeButton(100, 50, w.Menu, 2, -1); }},
    TPicture{"gameover.bmp", true, [](const TWords &w) { return MakeGameOver(w.GameOver); }},
};

// ---------------------------------------------------------------------------
// BMP: file header, 40-byte info header, bottom-up rows of blue, green, red
// bytes, each row padded to a multiple of four bytes.

void PutLittleEndian(std::vector<std::uint8_t> &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> EncodeBmp(const TImage &image)
{
    constexpr std::uint32_t HeadersSize = 14 + 40;
    constexpr std::uint32_t PixelsPerMetre = 2835; // 72 dots per inch
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(image.Width()) * 3 + 3) / 4 * 4;
    const std::uint32_t dataSize = rowSize * static_cast<std::uint32_t>(image.Height());

    std::vector<std::uint8_t> bytes;
    bytes.reserve(HeadersSize + dataSize);
    bytes.push_back('B');
    bytes.push_back('M');
    PutLittleEndian(bytes, HeadersSize + dataSize, 4);
    PutLittleEndian(bytes, 0, 4); // reserved
    PutLittleEndian(bytes, HeadersSize, 4);
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(image.Width()), 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(image.Height()), 4); // positive: bottom-up
    PutLittleEndian(bytes, 1, 2);  // planes
    PutLittleEndian(bytes, 24, 2); // bits per pixel
    PutLittleEndian(bytes, 0, 4);  // no compression
    PutLittleEndian(bytes, dataSize, 4);
    PutLittleEndian(bytes, PixelsPerMetre, 4);
    PutLittleEndian(bytes, PixelsPerMetre, 4);
    PutLittleEndian(bytes, 0, 4); // colours used
    PutLittleEndian(bytes, 0, 4); // important colours

    for (int y = image.Height() - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < image.Width(); ++x) {
            const TColor color = image.Get(x, y);
            bytes.push_back(static_cast<std::uint8_t>(color));
            bytes.push_back(static_cast<std::uint8_t>(color >> 8));
            bytes.push_back(static_cast<std::uint8_t>(color >> 16));
            written += 3;
        }
        for (; written < rowSize; ++written)
            bytes.push_back(0);
    }
    return bytes;
}

// Written beside the target and renamed over it, so an interrupted run never
// leaves half a picture behind.
void WriteFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: plenko_make_media <output folder>\n";
        return 2;
    }
    try {
        for (const TLanguage &language : Languages) {
            const bool english = language.Folder.empty();
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / language.Folder;
            std::filesystem::create_directories(folder);
            for (const TPicture &picture : Pictures)
                if (english || picture.HasWords)
                    WriteFile(folder / picture.Name, EncodeBmp(picture.Make(language.Words)));
        }
    } catch (const std::exception &error) {
        std::cerr << "plenko_make_media: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
