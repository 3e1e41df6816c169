// TDrawCommon: the state items share and the only place where the screen changes the game.
#pragma once

#include "UNumber.h"
#include "USolver.h"
#include "UViewOptions.h"

#include <functional>
#include <memory>
#include <vector>

class TCanvas;
class TCore;
class TDrawBox;
class TDrawSimple;
class TIntReader;
class TOption;

using TItemList = std::vector<std::unique_ptr<TDrawSimple>>;
// Appends the screen items, in their fixed order, to an empty list.
using TItemMaker = std::function<void(TItemList &)>;

// The state all screen items share, and the one place where the screen acts on
// the game: page flags, starting, loading and leaving games, the turn actions
// and the records. It works on the main window's options and engine, which it
// does not own.
class TDrawCommon {
public:
    TDrawCommon(TDrawBox &box, TOption &options, std::unique_ptr<TCore> &core, TItemMaker itemMaker);
    ~TDrawCommon();
    TDrawCommon(const TDrawCommon &) = delete;
    TDrawCommon &operator=(const TDrawCommon &) = delete;

    bool InMenu = true;
    bool InGame = false;
    int FutureOffset = 0;
    std::unique_ptr<TMyNumber> Digits;
    bool BasicPage = true;

    // The board cell that Enter plays, moved by the arrow keys. It is drawn
    // from the first key on; a click on the board hides it again.
    struct TBoardCursor {
        int Column = 1;
        int Row = 1;
        bool Shown = false;
    };
    TBoardCursor Cursor;
    // The menu option that the keys step; none until Tab picks one.
    const TDrawSimple *Focus = nullptr;
    bool HasFocus(const TDrawSimple &item) const { return Focus == &item; }
    // The player's view preferences; the window sets them, items read them.
    TViewOptions View;

    // The main window's options, which the menu's selectors edit directly.
    TOption &Options() { return options; }
    // The game, for items to read: only the turn actions below and starting,
    // loading and leaving a game change it. The engine keeps its parts behind
    // std::unique_ptr, and constness does not pass through a pointer: through
    // this view `Core()->Figure->Shape` is still writable. Items must only read
    // it; the compiler stops them from calling the engine's moves.
    const TCore *Core() const { return core.get(); }
    TDrawBox &Box() { return box; }

    void Reset();
    void EnterGame();
    void LeaveGame();
    void UpdateRecords();
    void NewGame();
    // Reads the engine behind the magic number. The new engine is built and
    // checked completely before anything changes; if reading fails the error
    // passes on and the screen stays as it was, with its old engine.
    void LoadGame(TIntReader &file);
    void CreateItems(TItemList &list);
    void ClearScreen(TCanvas &canvas);
    void RaiseFutureOffset(int n);
    // Puts the board cursor on the cell, or the nearest playable cell to it,
    // and shows it.
    void MoveCursor(int column, int row);

    // The hint: the best resting place for the falling figure and the way
    // there, computed from the game without changing it. Only these two set
    // it; every turn, a new, loaded or left game clears it, since it belongs
    // to one position.
    void ShowHint();
    void ClearHint() { hint.reset(); }
    // Null when no hint is shown.
    const TPlan *Hint() const { return hint ? &*hint : nullptr; }

    void TurnDown(int n);
    void TurnRight(int n);
    void TurnLeft(int n);
    void TurnRotate();
    void TurnDrop();

    // Strict on all four sides: a point on an edge is outside.
    static bool InRect(int left, int top, int width, int height, int x, int y)
    {
        return left < x && x < left + width && top < y && y < top + height;
    }

    // The window's client area; the part of the back buffer that is shown.
    static constexpr int ClientWidth = 572;
    static constexpr int ClientHeight = 410;

private:
    // The cursor starts hidden on the centre of the new figure's box.
    void PlaceCursor();

    TDrawBox &box;
    TOption &options;
    std::unique_ptr<TCore> &core;
    TItemMaker itemMaker;
    TSolver solver;
    std::optional<TPlan> hint;
};
