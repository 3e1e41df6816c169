#include "UDrawCommon.h"

#include "UCanvas.h"
#include "UCore.h"
#include "UDrawBox.h"
#include "UDrawSimple.h"
#include "UIntFile.h"
#include "UOption.h"

#include <algorithm>

TDrawCommon::TDrawCommon(TDrawBox &box, TOption &options, std::unique_ptr<TCore> &core, TItemMaker itemMaker)
    : Digits(std::make_unique<TMyNumber>()), box(box), options(options), core(core), itemMaker(std::move(itemMaker))
{
    Reset();
}

TDrawCommon::~TDrawCommon() = default;

void TDrawCommon::Reset()
{
    InMenu = true;
    InGame = false;
    FutureOffset = 0;
    BasicPage = true;
}

void TDrawCommon::EnterGame()
{
    InMenu = false;
    InGame = true;
    FutureOffset = 0;
}

void TDrawCommon::ShowHint()
{
    hint.reset();
    ++hintSerial;
    if (InGame && core && !core->IsGameOver())
        hint = solver.Hint(*core);
}

void TDrawCommon::LeaveGame()
{
    ClearHint();
    InGame = false;
    InMenu = true;
    UpdateRecords();
    TellGameEnded();
}

void TDrawCommon::EndTurn()
{
    core->ComputeReach();
    if (core->IsGameOver())
        TellGameEnded();
}

void TDrawCommon::TellGameEnded()
{
    if (!core || !gameStart)
        return;
    // Once only: a game that ended and is then left was told when it ended.
    const std::unique_ptr<TOption> start = std::move(gameStart);
    if (GameEnded)
        GameEnded({*start, *core->Options, core->IsGameOver()});
}

void TDrawCommon::UpdateRecords()
{
    if (!core)
        return;
    const TOption &game = *core->Options;
    if (game.Score() > options.RecordScore()) {
        options.SetRecordScore(game.Score());
        options.SetRecordLines(game.Lines());
    } else if (game.Score() == options.RecordScore() && game.Lines() < options.RecordLines()) {
        // The same score reached with fewer rows is the better record.
        options.SetRecordLines(game.Lines());
    }
}

void TDrawCommon::NewGame()
{
    ClearHint();
    EnterGame();
    core.reset();
    core = TCore::Create(options);
    core->ComputeReach();
    gameStart = std::make_unique<TOption>(*core->Options);
    PlaceCursor();
}

void TDrawCommon::LoadGame(TIntReader &file)
{
    std::unique_ptr<TCore> loaded = TCore::Load(file);
    loaded->ComputeReach();
    EnterGame();
    ClearHint();
    core = std::move(loaded);
    // The settings a loaded game started with, as far as its file tells them:
    // the figure limit it had before its rows' skill bonus. A level raised by
    // a board-clear bonus before the save cannot be told from the start.
    gameStart = std::make_unique<TOption>(*core->Options);
    const long long bonus = static_cast<long long>(core->Options->Skill()) * core->Options->Lines();
    gameStart->SetFigureLimit(static_cast<int>(std::max(0LL, core->Options->FigureLimit() - bonus)));
    PlaceCursor();
    // A click far outside the screen: no item reacts, but the board items lay
    // themselves out for the loaded game before it is painted.
    box.ClickAt(1000, 1000);
}

void TDrawCommon::CreateItems(TItemList &list)
{
    if (itemMaker)
        itemMaker(list);
}

void TDrawCommon::ClearScreen(TCanvas &canvas)
{
    canvas.SetBrushColor(0x000000);
    canvas.FillRect(0, 0, ClientWidth, ClientHeight);
}

void TDrawCommon::RaiseFutureOffset(int n)
{
    if (FutureOffset < n)
        FutureOffset = n;
}

void TDrawCommon::MoveCursor(int column, int row)
{
    // The walls are not playable: the cursor stays inside the frame.
    const TOption &game = *core->Options;
    Cursor.Column = std::clamp(column, 1, game.Width() - 2);
    Cursor.Row = std::clamp(row, 1, game.Height() - 2);
    Cursor.Shown = true;
}

void TDrawCommon::PlaceCursor()
{
    // The centre of the figure's 5 by 5 box, about which it turns.
    const TOption &game = *core->Options;
    MoveCursor(game.FigureX() + 2, game.FigureY() + 2);
    Cursor.Shown = false;
}

void TDrawCommon::TurnDown(int n)
{
    ClearHint();
    core->ClearReach();
    for (int k = 1; k < n; ++k)
        core->StepDown();
    EndTurn();
}

void TDrawCommon::TurnRight(int n)
{
    ClearHint();
    core->ClearReach();
    for (int k = 1; k < n; ++k)
        core->MoveRight();
    core->StepDown();
    EndTurn();
}

void TDrawCommon::TurnLeft(int n)
{
    ClearHint();
    core->ClearReach();
    for (int k = 1; k < n; ++k)
        core->MoveLeft();
    core->StepDown();
    EndTurn();
}

void TDrawCommon::TurnRotate()
{
    ClearHint();
    core->ClearReach();
    core->Rotate();
    core->StepDown();
    EndTurn();
}

void TDrawCommon::TurnDrop()
{
    ClearHint();
    core->ClearReach();
    core->Drop();
    EndTurn();
}
