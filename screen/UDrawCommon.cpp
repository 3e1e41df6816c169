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
    if (InGame && core && !core->IsGameOver())
        hint = solver.Hint(*core);
}

void TDrawCommon::LeaveGame()
{
    ClearHint();
    InGame = false;
    InMenu = true;
    UpdateRecords();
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
    PlaceCursor();
}

void TDrawCommon::LoadGame(TIntReader &file) { LoadGame(TCore::Load(file)); }

void TDrawCommon::LoadGame(std::unique_ptr<TCore> loaded)
{
    loaded->ComputeReach();
    EnterGame();
    ClearHint();
    core = std::move(loaded);
    PlaceCursor();
    // The board items lay themselves out for the loaded game before it is painted.
    box.Relayout();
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

TTurnResult TDrawCommon::PlayTurn(TTurn turn)
{
    ClearHint();
    return core->Play(turn);
}
