// TDrawCommon: the screen state items share, beside the game in play.
#pragma once

#include "UDigitPictures.h"
#include "UGameSession.h"
#include "UViewOptions.h"

#include <functional>
#include <memory>
#include <vector>

class TCanvas;
class TCore;
class TDrawSimple;
class TIntReader;
class TMenuOptions;

using TItemList = std::vector<std::unique_ptr<TDrawSimple>>;
// Appends a new item of type T, built from args, to the list; the list owns it,
// and the pointer lets a test keep hold of the item it put in.
template <typename T, typename... TArgs> T *AppendItem(TItemList &list, const TArgs &...args)
{
    auto item = std::make_unique<T>(args...);
    T *raw = item.get();
    list.push_back(std::move(item));
    return raw;
}
// Appends the screen items, in their fixed order, to an empty list.
using TItemMaker = std::function<void(TItemList &)>;

// Which screen the items make up; each item knows on which it shows.
enum class TPage { Menu, Game };

// The state all screen items share: the page, the strip offset, the board
// cursor and the menu focus, and the game in play (a session) that they follow.
// Starting, loading and leaving a game, undo, redo and restart change both, so
// those pass through here; a turn and the hint are the session's alone.
class TDrawCommon {
public:
    explicit TDrawCommon(TMenuOptions &options);
    ~TDrawCommon();
    TDrawCommon(const TDrawCommon &) = delete;
    TDrawCommon &operator=(const TDrawCommon &) = delete;

    // The screen shown: the menu (with its basic or advanced page) or the
    // game (in play or ended, with its banner).
    TPage Page = TPage::Menu;
    int FutureOffset = 0;
    std::unique_ptr<TDigitPictures> Digits;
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
    TMenuOptions &Options() { return session.Options(); }
    const TMenuOptions &Options() const { return session.Options(); }
    // The game, for items to read (see TGameSession::Core); they play it
    // through PlayTurn and never hold the session itself.
    const TCore *Core() const { return session.Core(); }

    void EnterGame();
    // What the start and exit buttons press.
    void LeaveGame();
    void NewGame();
    void RaiseFutureOffset(int n);
    // Puts the board cursor on the cell, or the nearest playable cell to it,
    // and shows it.
    void MoveCursor(int column, int row);

    // The hint is only asked for in a game (Game > Hint, the H key).
    void ShowHint();
    const TPlan *Hint() const { return session.Hint(); }
    void ClearHint() { session.ClearHint(); }
    unsigned HintSerial() const { return session.HintSerial(); }
    TTurnResult PlayTurn(TTurn turn) { return session.PlayTurn(turn, FutureOffset); }

    // Strict on all four sides: a point on an edge is outside.
    static bool InRect(int left, int top, int width, int height, int x, int y)
    {
        return left < x && x < left + width && top < y && y < top + height;
    }

    // The window's client area; the part of the back buffer that is shown.
    static constexpr int ClientWidth = 572;
    static constexpr int ClientHeight = 410;

private:
    // The screen's own: it hands the session to the window (save, keep, undo
    // state, news), and its commands of the same names load a game and take
    // turns back, then lay the items out; the items see only the calls above.
    friend class TDrawBox;
    TGameSession &Session() { return session; }
    // The game a code names (TGameSession::NewGame), laid out as a new game.
    void PlayCode(const TGameCode &code, std::optional<std::int64_t> puzzleDay = {});
    // Plays a loaded game (LoadGameFile). The engine comes built and checked
    // completely, so nothing changes before it is whole.
    void LoadGame(std::unique_ptr<TCore> loaded);
    // Reads the engine behind the magic number; if reading fails the error
    // passes on and the screen stays as it was, with its old engine.
    void LoadGame(TIntReader &file);
    // Undo, redo and restart of the session, in a game only; the strip
    // position comes back with the position.
    void Undo();
    void Redo();
    void Restart();
    void Reset();
    void ClearScreen(TCanvas &canvas);
    // The cursor starts hidden on the centre of the new figure's box.
    void PlaceCursor();

    // The game in play.
    TGameSession session;
};
