// One run of the game's end, as the main window plays it, with its files in
// FOLDER: the start (the game kept, the best games, the settings, and an end
// the last run left in the kept game's notes, counted unless the best games
// hold it), then, if a game is there to play, its last figure dropped and its
// end counted, written, left and settled. A folder with nothing played yet
// gets the last figure of a limited game that scores 400 points.
//
//   plenko_kill_end FOLDER [STOP]
//
// With STOP, the run kills itself at its STOP-th step (from 1): each step is
// one write of the end done and the next not begun, and one falls inside the
// write of the best games, after the notes say what it is about to hold and
// before the file is replaced. "ready" is printed first, for the kills at
// random moments. With PLENKO_KILL_PUZZLE set in the environment the game
// played is the puzzle of 2027-01-02, counted in "puzzlegames.txt" under its
// day instead.

#include "EngineFixtures.h"
#include "GameParts.h"
#include "UBestGames.h"
#include "UDailyPuzzle.h"
#include "UGameEnd.h"
#include "UGameSession.h"
#include "UKeptGame.h"
#include "UOption.h"
#include "UPuzzleGames.h"
#include "USettings.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

int stopAt = 0;
int steps = 0;

void Step()
{
    if (++steps == stopAt)
        std::raise(SIGKILL);
}

// 2027-01-02.
constexpr std::int64_t PuzzleDay = 20820;

void SaveTable(TBestGamesFile &table, TGameSession &session)
{
    SaveBestGames(BestGamesFileName, table, [&session](const TBestGames &merged) {
        session.EndCountedAs(merged);
        Step();
    });
}

void SavePuzzles(TPuzzleGamesFile &puzzles, TGameSession &session)
{
    SavePuzzleGames(PuzzleGamesFileName, puzzles, [&session](const TPuzzleGames &merged) {
        session.EndCountedAs(merged);
        Step();
    });
}

// The file an end is counted in, as the window chooses it.
struct TTables {
    TBestGamesFile Best;
    TPuzzleGamesFile Puzzles;
    TBestGames &Of(const TGameEnd &end) { return end.PuzzleDay ? Puzzles.Table.Days[*end.PuzzleDay] : Best.Table; }
    void Save(const TGameEnd &end, TGameSession &session)
    {
        if (end.PuzzleDay)
            SavePuzzles(Puzzles, session);
        else
            SaveTable(Best, session);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FOLDER [STOP]\n", argv[0]);
        return 2;
    }
    if (::chdir(argv[1]) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    stopAt = argc == 3 ? std::atoi(argv[2]) : 0;
    const char ready[] = "ready\n";
    if (::write(STDOUT_FILENO, ready, sizeof ready - 1) < 0)
        std::perror("plenko_kill_end");
    try {
        const bool puzzle = std::getenv("PLENKO_KILL_PUZZLE") != nullptr;
        const bool nothingPlayed = !std::filesystem::exists(puzzle ? PuzzleGamesFileName : BestGamesFileName);
        TStartSettings settings = LoadStartSettings(SettingsFileName);
        TMenuOptions &options = *settings.Options;
        TTables tables{LoadBestGames(BestGamesFileName), LoadPuzzleGames(PuzzleGamesFileName)};
        TGameSession session(options);
        TKeptGame kept(KeptGameFileName);
        TKeptGame::TFound found = kept.Take();
        std::optional<TGameCode> code = found.Code;
        std::optional<std::int64_t> day = found.PuzzleDay;
        bool puzzleStarted = false;
        if (found.Game) {
            session.AdoptGame(std::move(found.Game));
        } else if (puzzle && nothingPlayed && !found.End) {
            // The puzzle's last figure, as a kept puzzle comes back: its
            // position, drawing by the puzzle's seed.
            auto game = fixtures::SmallGame(10, 20, 2);
            fixtures::PrepareRowsForBar(*game, 2, 3);
            TGameParts::Counters(*game).FiguresUsed = game->Settings().FigureLimit;
            code = PuzzleOfTheDay(PuzzleDay);
            day = PuzzleDay;
            game->SetChance(TChance(code->Seed));
            session.AdoptGame(std::move(game));
            puzzleStarted = true;
        }
        session.KeepGameIn(std::move(kept), found.TurnTakenBack, code, day);
        if (puzzleStarted)
            session.KeepGame();
        if (found.End) {
            const TGameEnd &end = found.End->End;
            TBestGames &counted = tables.Of(end);
            const TBestGames before = counted;
            CountPendingEnd(counted, *found.End, true);
            if (counted != before)
                tables.Save(end, session);
            if (RecordBeats(end.Score, end.Rows, options.RecordScore(), options.RecordLines())) {
                options.SetRecordScore(end.Score);
                options.SetRecordLines(end.Rows);
            }
            SaveSettings(SettingsFileName, options);
            session.EndSettled();
        }
        Step();
        if (!session.Core() && nothingPlayed && !found.End) {
            auto game = fixtures::SmallGame(10, 20, 2);
            fixtures::PrepareRowsForBar(*game, 2, 3);
            TGameParts::Counters(*game).FiguresUsed = game->Settings().FigureLimit;
            session.AdoptGame(std::move(game));
        }
        if (!session.Core())
            return 0;
        session.PlayTurn({TTurnKind::Drop, 0});
        Step();
        for (const TGameEnd &end : session.TakeNews().Ended) {
            CountGameEnd(tables.Of(end), end, true);
            tables.Save(end, session);
        }
        Step();
        session.LeaveGame();
        Step();
        SaveSettings(SettingsFileName, options);
        Step();
        session.EndSettled();
        Step();
        for (const std::string &why : session.TakeNews().KeepFailures)
            std::fprintf(stderr, "plenko_kill_end: %s\n", why.c_str());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "plenko_kill_end: %s\n", error.what());
        return 1;
    }
    return 0;
}
