// TDrawBox: the screen, which owns the back buffer, the shared state and the items.
#pragma once

#include "UCanvas.h"
#include "UDrawCommon.h"
#include "UKey.h"

#include <QImage>

#include <experimental/propagate_const>
#include <memory>

class QPainter;

// The screen: the back buffer, the shared state and the fixed list of items.
class TDrawBox {
public:
    static constexpr int BufferWidth = 800;
    static constexpr int BufferHeight = 600;
    // The colour of what the keys act on: the focus frame on the menu, the board
    // cursor in a game. It matches no tile, reach shade or outline of the board.
    static constexpr TColor KeyColor = 0xFF8000;

    TDrawBox(TMenuOptions &options, TItemMaker itemMaker);
    ~TDrawBox();
    TDrawBox(const TDrawBox &) = delete;
    TDrawBox &operator=(const TDrawBox &) = delete;

    // Offers the click to every item that accepts it, asking each at its own
    // turn, then lets every item that needs it lay itself out again.
    void ClickAt(int x, int y);
    // Offers the key to the items that take clicks, in list order, until one
    // takes it, then runs the same relayout pass as a click. Tab and Shift+Tab
    // move the focus instead, among the items that offer a focus box.
    void KeyAt(const TKeyPress &key);
    // Lets every item that needs it lay itself out for the game as it is now:
    // what a click or key does after the items have had it, and what a game
    // changed from outside the screen (a loaded one) asks for.
    void Relayout();
    // The commands that change the game from outside the items (the window's
    // menus, a loaded or resumed game): each changes the shared state and the
    // session, then lays the items out for what it did, before the next paint.
    void LoadGame(std::unique_ptr<TCore> loaded);
    // Reads the engine behind the magic number; if reading fails the error
    // passes on and the screen stays as it was, with its old engine.
    void LoadGame(TIntReader &file);
    // Starts the game a code names (a pasted code, the puzzle of the day).
    void PlayCode(const TGameCode &code, std::optional<std::int64_t> puzzleDay = {});
    void Undo();
    void Redo();
    void Restart();
    // Leaves the game for the menu (its end is told to the session's news).
    void LeaveGame() { Common->LeaveGame(); }
    // The hint for the falling figure, in a game only.
    void ShowHint() { Common->ShowHint(); }

    // What the window reads and sets of the screen, so that it never reaches
    // into the shared state the items work on: the game in play (its session:
    // save, keep, undo state, news) and the view choices.
    TGameSession &Session() { return Common->Session(); }
    const TViewOptions &View() const { return Common->View; }
    void SetView(const TViewOptions &view) { Common->View = view; }

    // What the window and its screen reader read of the screen, none of which
    // can change it: the page shown, the game through the items' const view,
    // the menu's options, the board cursor and the focused item.
    TPage Page() const { return Common->Page; }
    const TCore *Core() const { return Common->Core(); }
    const TMenuOptions &Options() const { return Common->Options(); }
    const TDrawCommon::TBoardCursor &Cursor() const { return Common->Cursor; }
    bool HasFocus(const TDrawSimple &item) const { return Common->HasFocus(item); }
    const TDrawSimple *Focus() const { return Common->Focus; }

    // Repaints the whole back buffer: a black fill, then every shown item, the
    // focused one with its focus frame.
    void Render();
    // Copies the shown part of the back buffer to the window, unscaled.
    void Present(QPainter &painter) const;

    const QImage &BufferImage() const { return Buffer->Image(); }

    // Destroyed in reverse order: the shared state, then the items, then the
    // buffer they painted on. The state passes the screen's constness on, so
    // whoever holds the screen read-only (the view and its screen reader)
    // cannot change the page, the cursor or the focus through it.
    std::unique_ptr<TBitmap> Buffer;
    TItemList Items;
    std::experimental::propagate_const<std::unique_ptr<TDrawCommon>> Common;

private:
    void PrepareItems();
    void MoveFocus(bool forward);
    void PaintFocusFrame(TCanvas &canvas, TDrawSimple &item);
};
