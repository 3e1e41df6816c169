/*
 * Switches the shared screen state between the menu and the game, and forwards game commands to
 * the session. Starting or loading a game puts the page on Game, zeroes the strip offset and ends
 * by placing the cursor, which reads the falling figure and so needs the session to hold a game
 * first. Undo, redo and restart do nothing on the menu.
 */
#include "UDrawCommon.h"

#include "UCanvas.h"
#include "UCore.h"
#include "UDrawSimple.h"
#include "UIntFile.h"
#include "UOption.h"

#include <algorithm>

TDrawCommon::TDrawCommon(TMenuOptions &options) : Digits(std::make_unique<TDigitPictures>()), session(options)
{
    Reset();
}

TDrawCommon::~TDrawCommon() = default;

void TDrawCommon::Reset()
{
    Page = TPage::Menu;
    FutureOffset = 0;
    BasicPage = true;
}

void TDrawCommon::EnterGame()
{
    Page = TPage::Game;
    FutureOffset = 0;
}

void TDrawCommon::ShowHint()
{
    if (Page == TPage::Game)
        session.ShowHint();
    else
        session.ClearHint();
}

void TDrawCommon::LeaveGame()
{
    Page = TPage::Menu;
    session.LeaveGame();
}

void TDrawCommon::NewGame()
{
    EnterGame();
    session.NewGame();
    PlaceCursor();
}

void TDrawCommon::PlayCode(const TGameCode &code, std::optional<std::int64_t> puzzleDay)
{
    EnterGame();
    session.NewGame(code, puzzleDay);
    PlaceCursor();
}

void TDrawCommon::Undo()
{
    if (Page != TPage::Game)
        return;
    // The session takes the current offset and returns the one to show after the step.
    FutureOffset = session.Undo(FutureOffset);
}

void TDrawCommon::Redo()
{
    if (Page != TPage::Game)
        return;
    FutureOffset = session.Redo(FutureOffset);
}

void TDrawCommon::Restart()
{
    if (Page != TPage::Game)
        return;
    FutureOffset = session.Restart(FutureOffset);
}

void TDrawCommon::LoadGame(TIntReader &file) { LoadGame(TCore::Load(file)); }

void TDrawCommon::LoadGame(std::unique_ptr<TCore> loaded)
{
    // An exception here leaves the page and offset untouched, since both change only afterwards.
    session.AdoptGame(std::move(loaded));
    EnterGame();
    PlaceCursor();
}

void TDrawCommon::ClearScreen(TCanvas &canvas)
{
    canvas.SetBrushColor(0x000000);
    canvas.FillRect(0, 0, ClientWidth, ClientHeight);
}

void TDrawCommon::RaiseFutureOffset(int n)
{
    // Only ever raises: at 3, a call with 2 changes nothing and one with 5 gives 5.
    if (FutureOffset < n)
        FutureOffset = n;
}

void TDrawCommon::MoveCursor(int column, int row)
{
    // The walls are not playable: the cursor stays inside the frame.
    const TGameSettings &settings = Core()->Settings();
    // A width of 12 allows columns 1 to 10; std::clamp needs a width and height of at least 3.
    Cursor.Column = std::clamp(column, 1, settings.Width - 2);
    Cursor.Row = std::clamp(row, 1, settings.Height - 2);
    Cursor.Shown = true;
}

void TDrawCommon::PlaceCursor()
{
    // The centre of the figure's 5 by 5 box, about which it turns.
    const TFallingFigure falling = Core()->Falling();
    MoveCursor(falling.Column + BoxCentre, falling.Row + BoxCentre);
    // Must follow MoveCursor, which turns Shown on.
    Cursor.Shown = false;
}
