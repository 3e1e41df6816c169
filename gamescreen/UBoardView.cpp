#include "UBoardView.h"

#include "UCore.h"
#include "UDrawCommon.h"

void TBoardView::Click(int x, int y)
{
    // Integer division truncates toward zero, as the cell mapping needs: a point
    // up to one cell left of or above the board still maps to the first column
    // or row.
    const int c = Place.FirstColumn + (x - Place.Left) / Place.CellWidth;
    const int r = Place.FirstRow + (y - Place.Top) / Place.CellHeight;
    // A click on the board goes back to the mouse: the cursor hides, where it is.
    if (Place.Left <= x && x < Place.Left + Place.Columns * Place.CellWidth && Place.Top <= y &&
        y < Place.Top + Place.Rows * Place.CellHeight)
        Common->Cursor.Shown = false;
    const BoardRule::TCellTurns cell = BoardRule::CellTurns(*Common->Core(), c, r);
    if (const auto turn = BoardRule::TurnAtPoint(cell, x - Place.CellLeft(c), y - Place.CellTop(r)))
        Common->PlayTurn(*turn);
}

bool TBoardView::Key(const TKeyPress &key)
{
    if (const std::optional<TCellPlace> target = CursorTarget(key.Key)) {
        Common->MoveCursor(target->Column, target->Row);
        return true;
    }
    return PlayKey(key);
}

std::optional<TBoardView::TCellPlace> TBoardView::CursorTarget(TKey key) const
{
    const TDrawCommon::TBoardCursor cursor = Common->Cursor;
    switch (key) {
    case TKey::Left: return TCellPlace{cursor.Column - 1, cursor.Row};
    case TKey::Right: return TCellPlace{cursor.Column + 1, cursor.Row};
    case TKey::Up: return TCellPlace{cursor.Column, cursor.Row - 1};
    case TKey::Down: return TCellPlace{cursor.Column, cursor.Row + 1};
    case TKey::Home: return TCellPlace{Place.FirstColumn, cursor.Row};
    case TKey::End: return TCellPlace{Place.FirstColumn + Place.Columns - 1, cursor.Row};
    default: return std::nullopt;
    }
}

bool TBoardView::PlayKey(const TKeyPress &key)
{
    // A key that plays shows the cursor where it stands, as the arrows do.
    const TDrawCommon::TBoardCursor cursor = Common->Cursor;
    switch (key.Key) {
    case TKey::Enter: {
        Common->MoveCursor(cursor.Column, cursor.Row);
        const BoardRule::TCellTurns cell = BoardRule::CellTurns(*Common->Core(), cursor.Column, cursor.Row);
        if (const auto turn = BoardRule::TurnForEnter(cell, key.Shift))
            Common->PlayTurn(*turn);
        return true;
    }
    case TKey::Space:
        // What a click on a figure cell other than its turning centre plays.
        Common->MoveCursor(cursor.Column, cursor.Row);
        Common->PlayTurn({TTurnKind::Drop, 0});
        return true;
    case TKey::R:
        // What a click on the turning centre plays, only when that turns.
        Common->MoveCursor(cursor.Column, cursor.Row);
        if (Common->Core()->CanRotate())
            Common->PlayTurn({TTurnKind::Turn, 0});
        return true;
    case TKey::H:
        Common->ShowHint();
        return true;
    default:
        return false;
    }
}

// A hint belongs to one position (every turn clears it), so its mark holds
// until the next hint: searching the board on every paint would repeat it.
std::optional<BoardRule::TMark> TBoardView::HintMark()
{
    const TPlan *hint = Common->Hint();
    if (hint == nullptr || hint->Way.empty())
        return std::nullopt;
    if (markSerial != Common->HintSerial()) {
        mark = BoardRule::FindMark(*Common->Core(), Place, hint->Way.front());
        markSerial = Common->HintSerial();
    }
    return mark;
}

void TBoardView::Paint(TCanvas &canvas)
{
    const TCore &core = *Common->Core();
    const bool figureShown = Common->Page == TPage::Game && !core.IsGameOver();
    Painter.PaintBoard(canvas, core, Place, figureShown, Common->View.SafeBoard);
    if (figureShown && Common->Hint())
        Painter.PaintHint(canvas, *Common->Hint(), HintMark(), Place);
    // Keys play nothing after the end, so the cursor goes with the figure.
    if (figureShown && Common->Cursor.Shown)
        Painter.PaintCursor(canvas, Common->Cursor.Column, Common->Cursor.Row, Place);
}

bool TBoardView::AcceptsClicks() { return Common->Page == TPage::Game && Common->Core() && !Common->Core()->IsGameOver(); }

bool TBoardView::IsShown() { return Common->Page == TPage::Game; }

bool TBoardView::NeedsRelayout() { return Common->Page == TPage::Game; }

void TBoardView::Relayout()
{
    const TGameSettings &settings = Common->Core()->Settings();
    Place.Columns = settings.Width - 2;
    Place.Rows = settings.Height - 2;
    Place.Left = Place.CellWidth * (GameLayout::AreaColumns - Place.Columns) / 2 + GameLayout::FrameThickness;
    Place.Top = Place.CellHeight * (GameLayout::AreaRows - Place.Rows) / 2;
}
