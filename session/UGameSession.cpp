#include "UGameSession.h"

#include "UCore.h"
#include "UOption.h"
#include "USettings.h"

#include <algorithm>
#include <ctime>

TGameSession::TGameSession(TMenuOptions &options) : options(options) {}

TGameSession::~TGameSession() = default;

void TGameSession::NewGame() { NewGame(TGameCode{TOption(options), TChance::Fresh().Seed()}); }

void TGameSession::NewGame(const TGameCode &played, std::optional<std::int64_t> day)
{
    ClearHint();
    plan.reset();
    core.reset();
    core = TCore::Create(played.Settings.Settings(), TChance(played.Seed));
    code = played;
    loadedStart.reset();
    ForgetOrigin();
    puzzleDay = day;
    fourRowTurns.clear();
    history.Start(*core);
    gameStart = CategoryOf(core->Settings());
    lastEnd.reset();
    turnTakenBack = false;
    keeping = true;
    KeepGame();
}

void TGameSession::AdoptGame(std::unique_ptr<TCore> loaded)
{
    ClearHint();
    plan.reset();
    core = std::move(loaded);
    code.reset();
    loadedStart = TLoadedStart{SavedGameWords(*core), core->Chance().Seed()};
    ForgetOrigin();
    puzzleDay.reset();
    fourRowTurns.clear();
    history.Start(*core);
    lastEnd.reset();
    turnTakenBack = false;
    // The settings a loaded game started with, as far as its file tells them:
    // the figure limit it had before its rows' skill bonus. A level raised by
    // a board-clear bonus before the save cannot be told from the start.
    gameStart = CategoryOf(core->Settings());
    if (gameStart->Limited)
        gameStart->FigureLimit = StartingFigureLimit(core->Settings(), core->Counters());
    keeping = true;
    KeepGame();
}

std::optional<TReplay> TGameSession::Replay() const
{
    if (!core || !keeping || (!code && !loadedStart))
        return std::nullopt;
    TReplay replay;
    // A game of a code continued where no replay of its earlier runs was
    // kept has both: its replay starts where it was continued.
    if (loadedStart)
        replay.Start = *loadedStart;
    else
        replay.Start = *code;
    replay.Turns = turnsBefore;
    const std::vector<TTurn> played = history.Played();
    replay.Turns.insert(replay.Turns.end(), played.begin(), played.end());
    replay.From = continuedFrom;
    return replay;
}

void TGameSession::ForgetOrigin()
{
    turnsBefore.clear();
    fourRowsBefore = 0;
    continuedFrom.reset();
}

void TGameSession::ContinuedFrom(TReplayOrigin origin)
{
    if (!core || !keeping || !loadedStart)
        return;
    continuedFrom = std::move(origin);
    // Kept with its mark now, not at the first landing.
    KeepGame();
}

void TGameSession::ResumeReplay(const TReplay &replay)
{
    int fourRows = 0;
    try {
        // The turns of another line of play (a kill between the notes and
        // the game they name), or another chance: not this game's replay.
        const std::unique_ptr<TCore> end = ReplayEnd(replay, &fourRows);
        if (end->Chance() != core->Chance() || SavedGameWords(*end) != SavedGameWords(*core))
            return;
    } catch (const std::exception &) {
        return;
    }
    if (const auto *started = std::get_if<TGameCode>(&replay.Start)) {
        if (!code || GameCodeText(*code) != GameCodeText(*started))
            return;
        loadedStart.reset();
    } else {
        loadedStart = std::get<TLoadedStart>(replay.Start);
        // Its kind, as a loaded game's: from the position it was loaded with.
        if (gameStart && !code)
            gameStart = ReplayCategory(replay);
    }
    turnsBefore = replay.Turns;
    fourRowsBefore = fourRows;
    continuedFrom = replay.From;
}

void TGameSession::SaveGame(const std::string &path) const { SaveGameFile(path, *core); }

void TGameSession::LeaveGame()
{
    ClearHint();
    plan.reset();
    TellGameEnded();
    UpdateRecords();
    history.Clear();
    keeping = false;
    ForgetGame();
}

void TGameSession::TellGameEnded()
{
    if (!core || !gameStart)
        return;
    // Once only: a game that ended and is then left was told when it ended,
    // and taking its end back does not make it a new game.
    const TCounters &counters = core->Counters();
    lastEnd = TGameEnd{*gameStart,     counters.Score,     counters.Rows, counters.FiguresUsed, core->IsGameOver(),
                       turnTakenBack, std::time(nullptr), puzzleDay};
    gameStart.reset();
    news.Ended.push_back(*lastEnd);
    news.Replays.push_back(Replay().value_or(TReplay{}));
    // In the notes before the kept game goes, so that wherever a kill falls
    // from here the next start counts this end once, from the record.
    if (kept && keeping) {
        try {
            kept->KeepEnd(*lastEnd);
        } catch (const std::exception &error) {
            news.NotesFailures.push_back(error.what());
        }
    }
}

void TGameSession::UpdateRecords()
{
    if (!lastEnd)
        return;
    const TGameEnd end = *lastEnd;
    lastEnd.reset();
    if (RecordBeats(end.Score, end.Rows, options.RecordScore(), options.RecordLines())) {
        options.SetRecordScore(end.Score);
        options.SetRecordLines(end.Rows);
    }
}

TTurnResult TGameSession::PlayTurn(TTurn turn, int strip)
{
    ClearHint();
    const bool onPlan = plan && !plan->Way.empty() && plan->Way.front() == turn;
    const TTurnResult result = core->Play(turn);
    FollowPlan(onPlan && !result.Landed && !result.GameOver, turn);
    history.Record(turn, *core, strip);
    FollowTurn(result);
    return result;
}

void TGameSession::FollowTurn(const TTurnResult &result)
{
    CountFourRows(result);
    if (result.GameOver)
        TellGameEnded();
    // Kept at every landing, so a crash or a kill loses at most the turns of
    // one figure; the turns since are kept when the program closes.
    if (result.Landed || result.GameOver)
        KeepGame();
}

int TGameSession::Back(std::size_t target, int strip)
{
    if (!CanUndo())
        return strip;
    ClearHint();
    plan.reset();
    turnTakenBack = true;
    TTurnHistory::TBack back = history.UndoTo(target, strip);
    core = std::move(back.Core);
    while (!fourRowTurns.empty() && fourRowTurns.back() > history.Done())
        fourRowTurns.pop_back();
    // The kept game follows the position in play, so a crash after taking
    // turns back does not bring them back at the next start.
    KeepGame();
    return back.Strip;
}

int TGameSession::Undo(int strip) { return Back(history.Done() - 1, strip); }

int TGameSession::Restart(int strip) { return Back(0, strip); }

int TGameSession::Redo(int strip)
{
    if (!CanRedo())
        return strip;
    ClearHint();
    plan.reset();
    const TTurnResult result = core->Play(history.RedoTurn());
    const int after = history.Redone();
    FollowTurn(result);
    return after;
}

void TGameSession::KeepGameIn(const std::string &path) { kept.emplace(path); }

void TGameSession::KeepGameIn(TKeptGame taken, bool resumedTakenBack, const std::optional<TGameCode> &resumedCode,
                              std::optional<std::int64_t> resumedDay, const std::optional<TReplay> &resumedReplay)
{
    kept.emplace(std::move(taken));
    if (!core || !keeping || core->IsGameOver())
        return;
    turnTakenBack = turnTakenBack || resumedTakenBack;
    // Only the game that draws by the code's seed is that code's game.
    if (resumedCode && !code && core->Chance() == TChance(resumedCode->Seed)) {
        code = resumedCode;
        puzzleDay = resumedDay;
        if (gameStart)
            gameStart = CategoryOf(code->Settings);
    }
    if (resumedReplay && history.Done() == 0 && !history.CanRedo())
        ResumeReplay(*resumedReplay);
}

void TGameSession::EndCountedAs(const TBestGames &merged)
{
    if (kept && kept->End() && !kept->End()->End.PuzzleDay)
        kept->CountedAs(merged);
}

void TGameSession::EndCountedAs(const TPuzzleGames &merged)
{
    if (!kept || !kept->End() || !kept->End()->End.PuzzleDay)
        return;
    const auto day = merged.Days.find(*kept->End()->End.PuzzleDay);
    if (day != merged.Days.end())
        kept->CountedAs(day->second);
}

void TGameSession::EndSettled()
{
    if (!kept)
        return;
    try {
        kept->Settled();
    } catch (const std::exception &error) {
        news.NotesFailures.push_back(error.what());
    }
}

bool TGameSession::EndPending() const { return kept && kept->End().has_value(); }

void TGameSession::KeepGame()
{
    if (!kept || !core || !keeping)
        return;
    if (core->IsGameOver()) {
        ForgetGame();
        return;
    }
    try {
        kept->Keep(*core, turnTakenBack, code, puzzleDay, Replay());
    } catch (const std::exception &error) {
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
        KeepFailed(error.what());
    }
}

void TGameSession::ShowHint()
{
    hint.reset();
    ++hintSerial;
    if (!core || core->IsGameOver())
        return;
    if (!plan || plan->Way.empty())
        plan = solver.Hint(*core);
    hint = plan;
}

void TGameSession::FollowPlan(bool followed, TTurn turn)
{
    if (!followed) {
        plan.reset();
        return;
    }
    plan->Way.erase(plan->Way.begin());
    // The quarter is counted from the figure as it stands.
    if (turn.Kind == TTurnKind::Turn)
        plan->Quarter = (plan->Quarter + 3) % 4;
}

void TGameSession::CountFourRows(const TTurnResult &result)
{
    if (result.Rows == 4)
        fourRowTurns.push_back(history.Done());
}
