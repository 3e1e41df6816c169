#include "UDCell.h"

#include "UCore.h"
#include "UDrawBox.h"
#include "UDrawCommon.h"

namespace {

// The column and row of the centre cell of a figure's 5 by 5 box; every figure
// turns about it.
constexpr int BoxCentre = 2;

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0xFF0000;

constexpr TColor SideEven = 0x006E00;
constexpr TColor SideOdd = 0x009600;
constexpr TColor FallEven = 0x6E0000;
constexpr TColor FallOdd = 0x960000;
constexpr TColor HalfRed = 0x820000;
constexpr TColor HalfGreen = 0x008200;

// A raised square: a fill with three rings of edge colours, outermost first.
struct TRaisedTile {
    TColor Fill;
    TColor Rings[3];
};
constexpr TRaisedTile BlockLook{0xD0B000, {0x947C00, 0xB49800, 0xD7AF00}};
constexpr TRaisedTile FigureLook{0xE6E600, {0x949400, 0xC4C400, 0xD7D700}};

void DrawShade(TCanvas &canvas, TColor color)
{
    canvas.SetBrushColor(color);
    canvas.FillRect(1, 1, 20, 20);
}

void DrawRaised(TCanvas &canvas, const TRaisedTile &look)
{
    DrawShade(canvas, look.Fill);
    canvas.Outline(1, 1, 20, 20, look.Rings[0]);
    canvas.Outline(2, 2, 19, 19, look.Rings[1]);
    canvas.Outline(3, 3, 18, 18, look.Rings[2]);
}

} // namespace

int TDCell::TileFor(int board, int figure, int left, int right, int down, bool invisible, bool turningCentre)
{
    if (board == 0 && figure == 0) {
        if (right > 0 && left == 0 && down == 0)
            return SideEvenTile + right % 2;
        if (left > 0 && right == 0 && down == 0)
            return SideEvenTile + left % 2;
        if (down > 0 && left == 0 && right == 0)
            return FallEvenTile + down % 2;
        if (left > 0 && down > 0 && right == 0)
            return LeftOrFallTile;
        if (right > 0 && down > 0 && left == 0)
            return RightOrFallTile;
        return EmptyTile;
    }
    if (board == 1 && figure == 0)
        return invisible ? EmptyTile : BlockTile;
    if (board == 0 && figure == 1)
        return turningCentre ? CentreTile : FigureTile;
    if (board == 1 && figure == 1)
        return OverlapTile;
    return EmptyTile;
}

// Tile 7 is painted as a red lower-right triangle under a green upper-left one
// whose black edge runs from (0, 21) to (21, 0), so the pixels on the anti-
// diagonal dx + dy = 21 are the edge and every pixel before it is green. A click
// on the edge itself counts for the red half. Clicks left of or above the board
// reach the first column or row with negative offsets and stay green.
bool TDCell::InLeftGreenHalf(int dx, int dy) { return dx + dy < 21; }

// Tile 8 mirrors that: a red lower-left triangle edged along dx = dy from (1, 1)
// to (20, 20), under a green upper-right one edged from (1, 0) to (21, 20), that
// is along dx = dy + 1. Pixels right of that edge (dx > dy + 1) are green; the
// green edge and everything on or below the red diagonal count for the red half.
bool TDCell::InRightGreenHalf(int dx, int dy) { return dx > dy + 1; }

std::optional<TTurn> TDCell::TurnAt(int c, int r, int dx, int dy) const
{
    const TCore &core = *Common->Core();
    const TOption &options = *core.Options;
    const int board = core.Board->Get(c, r);
    const int figure = core.Figure->Shape.Get(c - options.FigureX(), r - options.FigureY());
    if (board != 0)
        return std::nullopt;
    if (figure == 1) {
        if (c == options.FigureX() + BoxCentre && r == options.FigureY() + BoxCentre && core.CanRotate())
            return TTurn{TTurnKind::Turn, 0};
        return TTurn{TTurnKind::Drop, 0};
    }
    if (figure != 0)
        return std::nullopt;

    const int left = core.LeftReach->Get(c, r);
    const int right = core.RightReach->Get(c, r);
    const int down = core.DownReach->Get(c, r);
    // The same cases as the tiles: what a cell shows is what a click on it plays.
    if (right > 0 && left == 0 && down == 0)
        return TTurn{TTurnKind::Right, right};
    if (left > 0 && right == 0 && down == 0)
        return TTurn{TTurnKind::Left, left};
    if (down > 0 && left == 0 && right == 0)
        return TTurn{TTurnKind::Fall, down};
    if (left > 0 && down > 0 && right == 0)
        return InLeftGreenHalf(dx, dy) ? TTurn{TTurnKind::Left, left} : TTurn{TTurnKind::Fall, down};
    if (right > 0 && down > 0 && left == 0)
        return InRightGreenHalf(dx, dy) ? TTurn{TTurnKind::Right, right} : TTurn{TTurnKind::Fall, down};
    return std::nullopt;
}

void TDCell::Click(int x, int y)
{
    // Integer division truncates toward zero, as the cell mapping needs: a point
    // up to one cell left of or above the board still maps to the first column
    // or row.
    const int c = FirstColumn + (x - Left) / CellWidth;
    const int r = FirstRow + (y - Top) / CellHeight;
    // A click on the board goes back to the mouse: the cursor hides, where it is.
    if (Left <= x && x < Left + Columns * CellWidth && Top <= y && y < Top + Rows * CellHeight)
        Common->Cursor.Shown = false;
    const auto turn = TurnAt(c, r, x - (Left + (c - FirstColumn) * CellWidth), y - (Top + (r - FirstRow) * CellHeight));
    if (turn)
        PlayTurn(*turn);
}

bool TDCell::Key(const TKeyPress &key)
{
    const TDrawCommon::TBoardCursor cursor = Common->Cursor;
    const int lastColumn = FirstColumn + Columns - 1;
    switch (key.Key) {
    case TKey::Left:
        Common->MoveCursor(cursor.Column - 1, cursor.Row);
        return true;
    case TKey::Right:
        Common->MoveCursor(cursor.Column + 1, cursor.Row);
        return true;
    case TKey::Up:
        Common->MoveCursor(cursor.Column, cursor.Row - 1);
        return true;
    case TKey::Down:
        Common->MoveCursor(cursor.Column, cursor.Row + 1);
        return true;
    case TKey::Home:
        Common->MoveCursor(FirstColumn, cursor.Row);
        return true;
    case TKey::End:
        Common->MoveCursor(lastColumn, cursor.Row);
        return true;
    case TKey::Enter: {
        Common->MoveCursor(cursor.Column, cursor.Row);
        const auto turn = key.Shift ? TurnAt(cursor.Column, cursor.Row, FallDx, FallDy)
                                    : TurnAt(cursor.Column, cursor.Row, SidewaysDx, SidewaysDy);
        if (turn)
            PlayTurn(*turn);
        return true;
    }
    case TKey::Space:
        // What a click on a figure cell other than its turning centre plays.
        Common->MoveCursor(cursor.Column, cursor.Row);
        PlayTurn({TTurnKind::Drop, 0});
        return true;
    case TKey::R:
        // What a click on the turning centre plays, only when that turns.
        Common->MoveCursor(cursor.Column, cursor.Row);
        if (Common->Core()->CanRotate())
            PlayTurn({TTurnKind::Turn, 0});
        return true;
    case TKey::H:
        Common->ShowHint();
        return true;
    default:
        return false;
    }
}

void TDCell::PlayTurn(const TTurn &turn)
{
    switch (turn.Kind) {
    case TTurnKind::Fall: Common->TurnDown(turn.Step); break;
    case TTurnKind::Right: Common->TurnRight(turn.Step); break;
    case TTurnKind::Left: Common->TurnLeft(turn.Step); break;
    case TTurnKind::Turn: Common->TurnRotate(); break;
    case TTurnKind::Drop: Common->TurnDrop(); break;
    }
}

std::optional<TDCell::TMark> TDCell::HintMark() const
{
    const TPlan *hint = Common->Hint();
    if (hint == nullptr || hint->Way.empty())
        return std::nullopt;
    const TTurn first = hint->Way.front();
    // The middle of a cell first; in a cell split into two triangles, the middle
    // of the half that plays the turn.
    constexpr int Middle = (20 - MarkSize) / 2;
    constexpr std::array<std::array<int, 2>, 5> spots{{{Middle, Middle}, {3, 3}, {11, 3}, {11, 11}, {3, 11}}};
    for (const auto &spot : spots)
        for (int i = 0; i < Columns; ++i)
            for (int j = 0; j < Rows; ++j) {
                const int c = i + FirstColumn;
                const int r = j + FirstRow;
                bool whole = true;
                // Every pixel of the mark must play the turn, so a click anywhere on it does.
                for (int dx = spot[0]; dx < spot[0] + MarkSize && whole; ++dx)
                    for (int dy = spot[1]; dy < spot[1] + MarkSize && whole; ++dy)
                        whole = TurnAt(c, r, dx, dy) == first;
                if (whole)
                    return TMark{c, r, spot[0], spot[1]};
            }
    return std::nullopt;
}

void TDCell::PaintHint(TCanvas &canvas)
{
    const TPlan *hint = Common->Hint();
    if (hint == nullptr)
        return;
    // Two rings just inside the cell, so the white or red outline of the turned
    // figure on the cell's edge stays visible beside them.
    for (const TCell &cell : hint->Cells) {
        const int x = Left + (cell.Col - FirstColumn) * CellWidth;
        const int y = Top + (cell.Row - FirstRow) * CellHeight;
        canvas.Outline(x + 1, y + 1, x + CellWidth - 1, y + CellHeight - 1, HintTargetColor);
        canvas.Outline(x + 2, y + 2, x + CellWidth - 2, y + CellHeight - 2, HintTargetColor);
    }
    if (const auto mark = HintMark()) {
        const int x = Left + (mark->Col - FirstColumn) * CellWidth + mark->Dx;
        const int y = Top + (mark->Row - FirstRow) * CellHeight + mark->Dy;
        canvas.SetBrushColor(HintClickColor);
        canvas.FillRect(x, y, x + MarkSize, y + MarkSize);
    }
}

void TDCell::Paint(TCanvas &canvas)
{
    const TCore &core = *Common->Core();
    const TOption &options = *core.Options;
    const bool figureShown = Common->InGame && !core.IsGameOver();
    const bool canRotate = figureShown && core.CanRotate();
    const TColor turnedColor = canRotate ? White : Red;
    const int figureX = options.FigureX();
    const int figureY = options.FigureY();
    for (int i = 0; i < Columns; ++i) {
        for (int j = 0; j < Rows; ++j) {
            const int c = i + FirstColumn;
            const int r = j + FirstRow;
            const int x = Left + i * CellWidth;
            const int y = Top + j * CellHeight;
            const int figure = figureShown ? core.Figure->Shape.Get(c - figureX, r - figureY) : 0;
            const bool centre = c == figureX + BoxCentre && r == figureY + BoxCentre;
            const int right = core.RightReach->Get(c, r);
            const int tile = TileFor(core.Board->Get(c, r), figure, core.LeftReach->Get(c, r), right,
                                     core.DownReach->Get(c, r), options.Invisible(), centre && canRotate);
            canvas.Draw(x, y, *Tiles[static_cast<std::size_t>(tile)]);
            if (Common->View.SafeBoard)
                SafeReach.Paint(canvas, x, y, tile, right > 0);
            if (figureShown && core.RotatedFigure->Shape.Get(c - figureX, r - figureY) == 1)
                canvas.Outline(x, y, x + CellWidth, y + CellHeight, turnedColor);
        }
    }
    if (figureShown)
        PaintHint(canvas);
    // Keys play nothing after the end, so the cursor goes with the figure.
    if (figureShown && Common->Cursor.Shown)
        PaintCursor(canvas);
}

void TDCell::PaintCursor(TCanvas &canvas)
{
    const int x = Left + (Common->Cursor.Column - FirstColumn) * CellWidth;
    const int y = Top + (Common->Cursor.Row - FirstRow) * CellHeight;
    // Two rings about the middle of the cell: clear of the turned figure's
    // outline on its edge, of the hint's rings just within that and of the
    // hint's mark in the middle, so that all of them show on one cell, and
    // leaving the tile's look readable around them.
    canvas.Outline(x + 5, y + 5, x + CellWidth - 5, y + CellHeight - 5, TDrawBox::KeyColor);
    canvas.Outline(x + 6, y + 6, x + CellWidth - 6, y + CellHeight - 6, TDrawBox::KeyColor);
}

bool TDCell::AcceptsClicks() { return Common->InGame && Common->Core() && !Common->Core()->IsGameOver(); }

bool TDCell::IsShown() { return Common->InGame; }

bool TDCell::NeedsRelayout() { return Common->InGame; }

void TDCell::Prepare()
{
    FirstColumn = 1;
    FirstRow = 1;
    CellWidth = 20;
    CellHeight = 20;
    DrawTiles();
    SafeReach.Prepare();
}

void TDCell::Relayout()
{
    const TOption &options = *Common->Core()->Options;
    Columns = options.Width() - 2;
    Rows = options.Height() - 2;
    // Centred in the 200 by 400 area of the largest board, 8 pixels in from the
    // left to leave room for the frame's left wall.
    Left = CellWidth * (10 - Columns) / 2 + 8;
    Top = CellHeight * (20 - Rows) / 2;
}

void TDCell::DrawTiles()
{
    for (auto &tile : Tiles) {
        tile = std::make_unique<TBitmap>(20, 20);
        TCanvas &canvas = tile->Canvas();
        canvas.SetBrushColor(Black);
        canvas.FillRect(0, 0, 20, 20);
        canvas.SetPenColor(Black);
    }
    auto canvasOf = [this](int tile) -> TCanvas & { return Tiles[static_cast<std::size_t>(tile)]->Canvas(); };

    DrawShade(canvasOf(SideEvenTile), SideEven);
    DrawShade(canvasOf(SideOddTile), SideOdd);
    DrawShade(canvasOf(FallEvenTile), FallEven);
    DrawShade(canvasOf(FallOddTile), FallOdd);
    DrawRaised(canvasOf(BlockTile), BlockLook);
    DrawRaised(canvasOf(FigureTile), FigureLook);

    // The green half is painted last so that it owns the diagonal.
    TCanvas &leftOrFall = canvasOf(LeftOrFallTile);
    leftOrFall.SetBrushColor(HalfRed);
    leftOrFall.Polygon({{0, 20}, {20, 20}, {20, 0}});
    leftOrFall.SetBrushColor(HalfGreen);
    leftOrFall.Polygon({{0, 21}, {0, 0}, {21, 0}});

    TCanvas &rightOrFall = canvasOf(RightOrFallTile);
    rightOrFall.SetBrushColor(HalfRed);
    rightOrFall.Polygon({{20, 20}, {1, 20}, {1, 1}});
    rightOrFall.SetBrushColor(HalfGreen);
    rightOrFall.Polygon({{21, 20}, {20, 0}, {1, 0}});

    TCanvas &centre = canvasOf(CentreTile);
    DrawShade(centre, 0xD8D800);
    centre.Outline(1, 1, 19, 19, 0xC6C600);
    centre.Outline(2, 2, 19, 19, 0xA6A600);
    centre.Outline(3, 3, 18, 18, 0xB9B900);
    centre.SetPenColor(0xB9B900);
    centre.SetBrushColor(0x0000FF);
    centre.Ellipse(5, 5, 17, 17);
    centre.SetBrushColor(0x000064);
    centre.Ellipse(5, 5, 16, 16);

    TCanvas &overlap = canvasOf(OverlapTile);
    DrawShade(overlap, 0x808080);
    overlap.SetBrushColor(0xFFFF00);
    overlap.Ellipse(5, 5, 15, 15);
    overlap.SetPenColor(Red);
    overlap.Line(3, 3, 17, 17);
    overlap.Line(3, 17, 17, 3);
}
