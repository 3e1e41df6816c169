// The painted client area as assistive technology sees it: menu options, the board as a table, the counters.
#pragma once

#include "UDrawCommon.h"

#include <QAccessible>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class TDrawBox;
class TScreenView;

// What a click on a board cell plays, in words: "move right 2", "fall 3",
// "turn", "drop", "block", "empty"; a split cell names both its moves.
QString CellAction(const TDrawBox &box, int column, int row);

// Lets assistive technology read the client area: installs the factory that
// gives the view its accessible interface, and after every change of the
// screen tells the listeners what changed (focus, counters, the game's end).
class TScreenAccessibility {
public:
    // Installs the factory once per process; harmless to call again.
    static void Install();

    explicit TScreenAccessibility(TScreenView &view);
    // After a click, a key or a menu command has changed the screen.
    void ScreenChanged();

private:
    struct TState {
        TPage Page = TPage::Menu;
        bool GameOver = false;
        const void *Focus = nullptr;
        int CursorColumn = 0;
        int CursorRow = 0;
        bool CursorShown = false;
        int Score = 0;
        int Rows = 0;
        int FiguresLeft = 0;
        // Every named value shown: the options on the menu, the counters in a game.
        std::vector<std::pair<QString, QString>> Values;
    };
    TState Read() const;
    // The view's interface, made anew if Qt holds a stale one for it.
    QAccessibleInterface *Root() const;

    TScreenView &view;
    std::optional<TState> last;
};
