// The game screen under test: its eight items in the screen's order, the falling figure placed at will, and pictures read back as text.
#pragma once

#include "CaseName.h"
#include "UCore.h"
#include "GameParts.h"
#include "UBoardFrame.h"
#include "UStripArrows.h"
#include "UBoardView.h"
#include "UFutureStrip.h"
#include "UGameOverBanner.h"
#include "UNextFigure.h"
#include "UNotesPanel.h"
#include "UDrawBox.h"
#include "UDrawCommon.h"
#include "UGameLayout.h"
#include "UIntFile.h"
#include "SupplyParts.h"

#include "PixelText.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>


constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0xFF0000;

// ---------------------------------------------------------------------------
// Pictures as text (PixelText.h), each colour named by a palette.

using TPalette = std::map<char, TColor>;

// The region with each pixel as the palette's symbol for its colour, '?' for
// a colour the palette lacks.
inline TPicture Capture(const TBitmap &image, int left, int top, int width, int height, const TPalette &palette)
{
    return TextOf(image, left, top, width, height, [&palette](TColor color) {
        char symbol = '?';
        for (const auto &[key, value] : palette)
            if (value == color)
                symbol = key;
        return symbol;
    });
}

inline TPicture Repeat(const TPicture &piece, int times)
{
    TPicture rows;
    for (int i = 0; i < times; ++i)
        rows.insert(rows.end(), piece.begin(), piece.end());
    return rows;
}

inline TPicture RepeatSideways(const TPicture &piece, int times)
{
    TPicture rows(piece.size());
    for (std::size_t y = 0; y < piece.size(); ++y)
        for (int i = 0; i < times; ++i)
            rows[y] += piece[y];
    return rows;
}

inline bool SamePixels(const TBitmap &image, int left, int top, const TBitmap &picture)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (image.Pixel(left + x, top + y) != picture.Pixel(x, y))
                return false;
    return true;
}

// The number painted with its first digit at (x, y), or -1 when no digit is there.
inline int ReadNumber(const TBitmap &image, const TDigitPictures &digits, int x, int y)
{
    int value = -1;
    for (int place = 0; place < 9; ++place) {
        int found = -1;
        for (int d = 0; d < 10 && found < 0; ++d)
            if (SamePixels(image, x + place * TDigitPictures::Spacing, y, digits.Image(d)))
                found = d;
        if (found < 0)
            break;
        value = (value < 0 ? 0 : value * 10) + found;
    }
    return value;
}

// A cell of the board view: the black top row and left column that set cells
// apart, the rest in one shade.
inline TPicture ShadeCell(char shade)
{
    return Drawn(20, 20, [shade](int x, int y) { return x == 0 || y == 0 ? 'k' : shade; });
}

// A raised cell: three rings of edge colours '1' (outermost), '2' and '3' around a
// fill 'f', inside the black top row and left column.
inline TPicture RaisedCell()
{
    return Drawn(20, 20, [](int x, int y) {
        if (x == 0 || y == 0)
            return 'k';
        const int ring = std::min({x - 1, y - 1, 19 - x, 19 - y});
        return ring < 3 ? static_cast<char>('1' + ring) : 'f';
    });
}

// The one-pixel outline of the turned figure drawn over a cell.
inline TPicture Outlined(TPicture cell, char outline)
{
    for (std::size_t y = 0; y < cell.size(); ++y)
        for (std::size_t x = 0; x < cell[y].size(); ++x)
            if (x == 0 || y == 0 || x == cell[y].size() - 1 || y == cell.size() - 1)
                cell[y][x] = outline;
    return cell;
}

// Points on the edges of a box of the layout, which a click misses, and just
// inside them, which it hits: on the middle row and the middle column.
struct TEdgePoint {
    int X;
    int Y;
    bool Inside;
};

inline std::vector<TEdgePoint> EdgePoints(const GameLayout::TBox &box)
{
    const int midX = box.Left + box.Width / 2;
    const int midY = box.Top + box.Height / 2;
    const int right = box.Left + box.Width;
    const int bottom = box.Top + box.Height;
    return {{box.Left, midY, false}, {box.Left + 1, midY, true}, {right - 1, midY, true}, {right, midY, false},
            {midX, box.Top, false},  {midX, box.Top + 1, true},  {midX, bottom - 1, true}, {midX, bottom, false}};
}

// ---------------------------------------------------------------------------
// The game screen: the window's options and engine, and a screen with the
// eight game items in their places of the screen's item order.

// What the falling figure looks like after a click: where its box stands, how
// many figures have entered, and whether it now has the shape that the turn
// before offered.
struct TFigureState {
    int X;
    int Y;
    int FiguresUsed;
    bool Turned;
    bool operator==(const TFigureState &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const TFigureState &state)
{
    return out << "{box (" << state.X << ", " << state.Y << "), figures " << state.FiguresUsed
               << (state.Turned ? ", turned}" : "}");
}

// Kinds of a limited game's sequence, fixed so that the previews are known.
const std::vector<int> KnownSequence{0, 1, 2, 3, 4, 5, 6, 0, 1, 2};

// The pattern of the top-left 4 by 4 cells of each kind's box, rows from the
// top, 'X' a figure cell; index 7 is the empty figure.
const std::array<std::string, 8> KindPatterns{
    "..../..../XXXX/....", "..../..../XXX./..X.", "..../..X./XXX./....", "..../..X./..XX/..X.",
    "..../.XX./.XX./....", "..../..XX/.XX./....", "..../.XX./..XX/....", "..../..../..../....",
};

class GameScreen : public ::testing::Test {
protected:
    GameScreen()
    {
        Box = std::make_unique<TDrawBox>(Options, [this](TItemList &list) {
            Exit = AppendItem<TPictureButton>(list, GameLayout::ExitButton);
            Next = AppendItem<TNextFigure>(list);
            Cell = AppendItem<TBoardView>(list);
            Border = AppendItem<TBoardFrame>(list);
            Buttons = AppendItem<TStripArrows>(list);
            Future = AppendItem<TFutureStrip>(list);
            Notes = AppendItem<TNotesPanel>(list);
            GameOver = AppendItem<TGameOverBanner>(list);
        });
        // A 10 by 20 limited game of 10 figures with speed 2 unless a test says otherwise.
        Options.SetSpeed(2);
    }

    TDrawCommon &Common() { return *Box->Common; }
    // The game in play. The screen only reads it through the session's const
    // view; the tests set their positions up in it directly, which is sound
    // since the session's engine itself is not const.
    TCore *Core() { return const_cast<TCore *>(Common().Core()); }
    const TBitmap &Buffer() { return *Box->Buffer; }

    // Starts a game as the start button does and lays the screen out for it.
    void Start()
    {
        Common().NewGame();
        Box->ClickAt(1000, 1000);
        if (Core()->Settings().Limited) {
            TKindSequence &sequence = TSupplyParts::Limited(TGameParts::Supply(*Core())).Sequence;
            sequence = KnownSequence;
            sequence.resize(static_cast<std::size_t>(Core()->Settings().FigureLimit), 0);
        }
    }

    // Puts a figure of the kind on an empty framed board with its box at (x, y);
    // `arrange` may then add blocks or change the engine's options before the
    // reach of the turn is computed.
    void Place(int kind, int x, int y, const std::function<void(TCore &)> &arrange = {})
    {
        TCore &core = *Core();
        TGameParts::Board(core).AddFrame();
        core.Place({kind, 0, x, y});
        TGameParts::Counters(core).FiguresUsed = 1;
        if (arrange)
            arrange(core);
        // Again, so that the twin turns the way the options now say.
        core.Place(core.Falling());
    }

    TFigureState StateAfterClick(int x, int y)
    {
        const TField offeredTurn = Core()->RotatedFigure().Shape;
        Box->ClickAt(x, y);
        return {Core()->Falling().Column, Core()->Falling().Row, Core()->Counters().FiguresUsed,
                Core()->Figure().Shape == offeredTurn};
    }

    TFigureState StateAfterKey(TKeyPress key)
    {
        const TField offeredTurn = Core()->RotatedFigure().Shape;
        Box->KeyAt(key);
        return {Core()->Falling().Column, Core()->Falling().Row, Core()->Counters().FiguresUsed,
                Core()->Figure().Shape == offeredTurn};
    }

    // The screen point of board cell (c, r) plus an offset inside the cell.
    int CellX(int c, int dx = 10) const { return Cell->Place.Left + (c - 1) * 20 + dx; }
    int CellY(int r, int dy = 10) const { return Cell->Place.Top + (r - 1) * 20 + dy; }

    TMenuOptions Options;
    std::unique_ptr<TDrawBox> Box;
    TPictureButton *Exit = nullptr;
    TNextFigure *Next = nullptr;
    TBoardView *Cell = nullptr;
    TBoardFrame *Border = nullptr;
    TStripArrows *Buttons = nullptr;
    TFutureStrip *Future = nullptr;
    TNotesPanel *Notes = nullptr;
    TGameOverBanner *GameOver = nullptr;
};


constexpr TFigureState Untouched{4, 3, 1, false};
// Dropped: the figure lands and the second figure of the sequence, kind 1, enters
// at the entry column; its box's top two rows are empty, so the box stands on row -1.
constexpr TFigureState Dropped{4, -1, 2, false};


// The three pieces of the frame: 'W' wood, 'L' grain lines, 'k' black.
const TPicture WallPiece{
    "LLLLLLWk", "LLLLLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk",
    "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk", "LLWWLLWk",
    "LLWWLLWk", "LLWWLLWk", "LLLLLLWk", "LLLLLLWk", "WWWWWWWk", "kkkkkkkk",
};
const TPicture FloorPiece{
    "LLLLLLLLLLLLLLLLLLWk", "LLLLLLLLLLLLLLLLLLWk", "LLWWWWWWWWWWWWWWLLWk", "LLWWWWWWWWWWWWWWLLWk",
    "LLLLLLLLLLLLLLLLLLWk", "LLLLLLLLLLLLLLLLLLWk", "WWWWWWWWWWWWWWWWWWWk", "kkkkkkkkkkkkkkkkkkkk",
};
const TPicture CornerPiece{
    "LLLLLLWk", "LLLLLLWk", "LLWWLLWk", "LLWWLLWk", "LLLLLLWk", "LLLLLLWk", "WWWWWWWk", "kkkkkkkk",
};
const TPalette WoodPalette{{'W', 0xC89664}, {'L', 0x9B6437}, {'k', Black}};

// The frame of a board of `columns` by `rows` cells whose left wall starts at
// (left, top): the walls of a piece a row with a corner below, the floor of
// a piece a column between them.
inline void ExpectFrame(const TBitmap &buffer, int left, int top, int columns, int rows)
{
    TPicture wall = Repeat(WallPiece, rows);
    wall.insert(wall.end(), CornerPiece.begin(), CornerPiece.end());
    const int right = left + 8 + 20 * columns;
    const int height = 20 * rows + 8;
    EXPECT_EQ(Capture(buffer, left, top, 8, height, WoodPalette), wall) << "left wall";
    EXPECT_EQ(Capture(buffer, right, top, 8, height, WoodPalette), wall) << "right wall";
    EXPECT_EQ(Capture(buffer, left + 8, top + 20 * rows, 20 * columns, 8, WoodPalette), RepeatSideways(FloorPiece, columns))
        << "floor";
}
// ---------------------------------------------------------------------------
// One whole game screen from a fixed position


// A 10 by 20 limited game with speed 2: fixed blocks in the bottom row, the
// figure with three cells in a row and one below the right end falling with its
// box at (4, 3), 1234 points and 3 rows so far.
class FixedPosition : public GameScreen {
protected:
    void SetUp() override
    {
        Start();
        Place(1, 4, 3, [](TCore &core) {
            for (int c : {1, 2, 3, 9})
                TGameParts::Board(core).Put(c, 20, 1);
            TGameParts::Counters(core).Score = 1234;
            TGameParts::Counters(core).Rows = 3;
        });
        Box->Render();
    }

    TPicture CellPicture(int c, int r, const TPalette &palette)
    {
        return Capture(Buffer(), CellX(c, 0), CellY(r, 0), 20, 20, palette);
    }
};
