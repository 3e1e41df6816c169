#include "UGameSession.h"

#include "UCore.h"
#include "UOption.h"

TGameSession::TGameSession(TOption &options, std::unique_ptr<TCore> &core) : options(options), core(core) {}

TGameSession::~TGameSession() = default;

void TGameSession::NewGame()
{
    ClearHint();
    core.reset();
    core = TCore::Create(options);
    core->ComputeReach();
}

void TGameSession::AdoptGame(std::unique_ptr<TCore> loaded)
{
    loaded->ComputeReach();
    ClearHint();
    core = std::move(loaded);
}

void TGameSession::SaveGame(const std::string &path) const { SaveGameFile(path, *core); }

void TGameSession::LeaveGame()
{
    ClearHint();
    UpdateRecords();
}

void TGameSession::UpdateRecords()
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

TTurnResult TGameSession::PlayTurn(TTurn turn)
{
    ClearHint();
    return core->Play(turn);
}

void TGameSession::ShowHint()
{
    hint.reset();
    ++hintSerial;
    if (core && !core->IsGameOver())
        hint = solver.Hint(*core);
}
