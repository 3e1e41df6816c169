#include "UGameSession.h"

#include "UCore.h"
#include "UOption.h"

#include <algorithm>

TGameSession::TGameSession(TOption &options) : options(options) {}

TGameSession::~TGameSession() = default;

void TGameSession::NewGame()
{
    ClearHint();
    core.reset();
    core = TCore::Create(options);
    core->ComputeReach();
    gameStart = std::make_unique<TOption>(*core->Options);
    keeping = true;
    KeepGame();
}

void TGameSession::AdoptGame(std::unique_ptr<TCore> loaded)
{
    loaded->ComputeReach();
    ClearHint();
    core = std::move(loaded);
    // The settings a loaded game started with, as far as its file tells them:
    // the figure limit it had before its rows' skill bonus. A level raised by
    // a board-clear bonus before the save cannot be told from the start.
    gameStart = std::make_unique<TOption>(*core->Options);
    const long long bonus = static_cast<long long>(core->Options->Skill()) * core->Options->Lines();
    gameStart->SetFigureLimit(static_cast<int>(std::max(0LL, core->Options->FigureLimit() - bonus)));
    keeping = true;
    KeepGame();
}

void TGameSession::SaveGame(const std::string &path) const { SaveGameFile(path, *core); }

void TGameSession::LeaveGame()
{
    ClearHint();
    UpdateRecords();
    TellGameEnded();
    keeping = false;
    ForgetGame();
}

void TGameSession::TellGameEnded()
{
    if (!core || !gameStart)
        return;
    // Once only: a game that ended and is then left was told when it ended.
    const std::unique_ptr<TOption> start = std::move(gameStart);
    if (GameEnded)
        GameEnded({*start, *core->Options, core->IsGameOver()});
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
    const TTurnResult result = core->Play(turn);
    if (result.GameOver)
        TellGameEnded();
    // Kept at every landing, so a crash or a kill loses at most the turns of
    // one figure; the turns since are kept when the program closes.
    if (result.Landed || result.GameOver)
        KeepGame();
    return result;
}

void TGameSession::KeepGameIn(const std::string &path) { kept.emplace(path); }

void TGameSession::KeepGame()
{
    if (!kept || !core || !keeping)
        return;
    if (core->IsGameOver()) {
        ForgetGame();
        return;
    }
    try {
        kept->Keep(*core);
    } catch (const std::exception &error) {
        if (KeepFailed)
            KeepFailed("The game could not be kept in \"" + kept->Path() + "\": " + error.what() + ".");
    }
}

void TGameSession::ForgetGame()
{
    if (!kept)
        return;
    try {
        kept->Forget();
    } catch (const std::exception &error) {
        if (KeepFailed)
            KeepFailed(error.what());
    }
}

void TGameSession::ShowHint()
{
    hint.reset();
    ++hintSerial;
    if (core && !core->IsGameOver())
        hint = solver.Hint(*core);
}
