// Writes the seed corpus of the fuzz targets: saved games made by the engine
// itself and settings files made by the settings writer, so that fuzzing starts
// from files the game really writes.
//
//   plenko_fuzz_seeds <corpus folder>
//
// Saved games go to <corpus folder>/saved_game, settings files to
// <corpus folder>/settings, game codes to <corpus folder>/game_code, replays'
// files to <corpus folder>/replays, reviews' files to <corpus folder>/reviews. The names carry no ".sav" or "config.ini", which the
// repository ignores. The figures are drawn by the engine's own generator, so
// every run writes other bytes; the sizes and kinds stay the same.

#include "SavedGameBytes.h"
#include "UBestGames.h"
#include "../tests/GameParts.h"
#include "UCore.h"
#include "UDailyPuzzle.h"
#include "UGameCode.h"
#include "UIntFile.h"
#include "UKeptGame.h"
#include "UOption.h"
#include "UReplayFile.h"
#include "UReviewFile.h"
#include "USettings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<TCore> LoadFromMemory(const std::string &bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    TIntReader file(in);
    file.Read();
    auto core = TCore::Load(file);
    return core;
}

void WriteFile(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// A folder of seeds being written, each counted for the closing line that
// says how many of what went where.
class TSeedFolder {
public:
    explicit TSeedFolder(fs::path folder) : Folder(std::move(folder)) {}

    // The path of the next seed, counted.
    fs::path Next(const std::string &name)
    {
        ++Written;
        return Folder / name;
    }

    void Write(const std::string &name, const std::string &bytes) { WriteFile(Next(name), bytes); }

    void Tell(const char *what) const { std::printf("%d %s in %s\n", Written, what, Folder.c_str()); }

private:
    fs::path Folder;
    int Written = 0;
};

// One turn as a click plays it: some sideways steps or a quarter turn, then
// the figure drops. A turn that ends the game is taken back, since an ended
// game is never saved.
void PlayTurn(std::unique_ptr<TCore> &core, std::mt19937 &choice)
{
    const std::string before = SaveToMemory(*core);
    const int steps = static_cast<int>(choice() % 5);
    switch (choice() % 3) {
    case 0:
        core->Play({TTurnKind::Left, steps + 1});
        break;
    case 1:
        core->Play({TTurnKind::Right, steps + 1});
        break;
    default:
        core->Play({TTurnKind::Turn, 0});
        break;
    }
    if (!core->IsGameOver())
        core->Play({TTurnKind::Drop, 0});
    if (core->IsGameOver())
        core = LoadFromMemory(before);
}

// Fills the row where the falling figure's lowest cells will come to rest, all
// but those cells, so that the next drop removes a row and the skill bonus,
// the score and the board-clear bonus come into play. Cells of that row never
// lie in the figure's way down, so it lands where it would have landed anyway.
void FillRowUnderDrop(TCore &core)
{
    const TGameSettings &settings = core.Settings();
    const int x = core.Falling().Column;
    int y = core.Falling().Row;
    while (core.Transformer().FitsAt(x, y + 1, core.Board(), core.Figure()))
        ++y;
    int lowest = -1;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            if (core.Figure().Shape.Get(i, j) == 1)
                lowest = y + j;
    for (int c = 1; c <= settings.Width - 2; ++c) {
        const int i = c - x;
        const int j = lowest - y;
        if (core.Figure().Shape.Get(i, j) != 1)
            TGameParts::Board(core).Put(c, lowest, 1);
    }
}

void CompleteRowUnderDrop(TCore &core)
{
    FillRowUnderDrop(core);
    core.Play({TTurnKind::Drop, 0});
}

std::string Pad(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void WriteSavedGames(const fs::path &folder)
{
    std::mt19937 choice(20240601);
    TSeedFolder seeds(folder);
    // Every height once, the widths in turn, so every width and every height
    // appears; the two kinds, every candidate count, both turning directions,
    // debris and a few turns already played.
    for (int height = 8; height <= 22; ++height) {
        const int index = height - 8;
        const int width = 8 + index % 5;
        TMenuOptions window;
        window.SetWidth(width);
        window.SetHeight(height);
        window.SetLimited(index % 2 == 0);
        window.SetNextCount(1 + index / 2 % 4);
        window.SetSpeed(index % (width - 3));
        window.SetLevel(index % 3 == 0 ? std::min(3, height - 8) : 0);
        window.SetRotateLeft(index % 4 >= 2);
        window.SetLevelChange(index % 3 == 1);
        window.SetInvisible(index % 5 == 0);
        window.SetSkill(index % 8);
        window.SetFigureLimit(10 + index % 3);
        auto core = TCore::Create(window.Settings());
        for (int turn = 0; turn < index % 4; ++turn)
            PlayTurn(core, choice);
        std::string name = std::string(window.Limited() ? "limited" : "unlimited") + "-" + Pad(width) + "x" +
                           Pad(height) + "-next" + std::to_string(window.NextCount());
        if (window.Level() > 0)
            name += "-debris";
        seeds.Write(name, SaveToMemory(*core));
    }

    // Removed rows: the skill bonus raises FigureLimit above 10 (a limited game
    // then holds more than ten kinds), the score and the rows count grow, and
    // with the level change switch an emptied board brings new debris.
    struct TGrowth {
        int Width;
        int Height;
        bool Limited;
        int Skill;
        int NextCount;
        int Rows;
    };
    constexpr TGrowth growths[] = {
        {12, 22, true, 3, 1, 3},
        {8, 8, true, 7, 1, 2},
        {10, 16, true, 1, 1, 4},
        {11, 12, false, 5, 3, 3},
    };
    for (const TGrowth &growth : growths) {
        TMenuOptions window;
        window.SetWidth(growth.Width);
        window.SetHeight(growth.Height);
        window.SetLimited(growth.Limited);
        window.SetSkill(growth.Skill);
        window.SetNextCount(growth.NextCount);
        window.SetLevelChange(true);
        auto core = TCore::Create(window.Settings());
        for (int k = 0; k < growth.Rows && !core->IsGameOver(); ++k)
            CompleteRowUnderDrop(*core);
        if (core->IsGameOver())
            throw std::runtime_error("a seed game ended while its rows were removed");
        const std::string name = std::string(growth.Limited ? "limited" : "unlimited") + "-" + Pad(growth.Width) +
                                 "x" + Pad(growth.Height) + "-skill" + std::to_string(growth.Skill) + "-limit" +
                                 std::to_string(core->Settings().FigureLimit);
        seeds.Write(name, SaveToMemory(*core));
    }

    // Counters at the top of the 32-bit range, with a row ready under the next
    // drop: the first landing adds to all of them at once. A saved game may
    // hold any 32-bit value there, and the fuzzer hardly ever writes one.
    struct TTopCounters {
        const char *Name;
        bool Limited;
        int Score;
        int Lines;
        int FiguresUsed; // 0 keeps the count of the game
    };
    constexpr TTopCounters tops[] = {
        {"limited-12x22-score-and-lines-near-the-top", true, 2147483597, 2147483647, 0},
        {"unlimited-10x12-counters-at-the-top", false, 2147483647, 2147483647, 2147483647},
    };
    for (const TTopCounters &top : tops) {
        TMenuOptions window;
        window.SetWidth(top.Limited ? 12 : 10);
        window.SetHeight(top.Limited ? 22 : 12);
        window.SetLimited(top.Limited);
        window.SetLevelChange(true);
        window.SetSkill(2);
        auto core = TCore::Create(window.Settings());
        FillRowUnderDrop(*core);
        TGameParts::Counters(*core).Score = top.Score;
        TGameParts::Counters(*core).Rows = top.Lines;
        if (top.FiguresUsed != 0)
            TGameParts::Counters(*core).FiguresUsed = top.FiguresUsed;
        seeds.Write(top.Name, SaveToMemory(*core));
    }
    seeds.Tell("saved games");
}

void WriteSettings(const fs::path &folder)
{
    TSeedFolder seeds(folder);
    auto save = [&](const std::string &name, TMenuOptions &options) { SaveSettings(seeds.Next(name).string(), options); };
    TMenuOptions firstStart;
    save("first-start", firstStart);

    TMenuOptions smallest;
    smallest.SetWidth(8);
    smallest.SetHeight(8);
    smallest.SetSpeed(4);
    smallest.SetRotateLeft(true);
    smallest.SetLevelChange(true);
    smallest.SetInvisible(true);
    smallest.SetLimited(false);
    smallest.SetSkill(7);
    smallest.SetNextCount(4);
    smallest.SetFigureLimit(TOption::MaxFigureLimit);
    smallest.SetRecordLines(123);
    smallest.SetRecordScore(45600);
    save("smallest-board-every-switch", smallest);

    TMenuOptions middle;
    middle.SetWidth(10);
    middle.SetHeight(15);
    middle.SetSpeed(3);
    middle.SetLevel(5);
    middle.SetLevelChange(true);
    middle.SetSkill(2);
    middle.SetNextCount(2);
    middle.SetFigureLimit(250);
    middle.SetRecordLines(7);
    middle.SetRecordScore(1900);
    save("middle-board-with-records", middle);

    // The stored values at the ends of their ranges, as a player gets them.
    TMenuOptions largest;
    largest.SetLevel(14);
    largest.SetNextCount(3);
    largest.SetRecordLines(2147483647);
    largest.SetRecordScore(2147483647);
    save("largest-level-and-records", largest);
    seeds.Tell("settings files");
}

void WriteBestGames(const fs::path &folder)
{
    TSeedFolder seeds(folder);
    seeds.Write("empty", TBestGames().Text());

    // One kind full, with equal scores told apart by rows and dates, a marked
    // game and names in several scripts; a second kind with statistics only.
    TBestGames full;
    const TCategory first = CategoryOf(TOption());
    const char *names[] = {"Ann", "Zoë Ångström", "王小明", "🎮 player", "Bo", "Ana María", "Ω", "x", "Jo", "Li"};
    for (int k = 0; k < 11; ++k) {
        TBestGame game;
        game.Name = names[k % 10];
        game.Score = 100 + 20 * (k / 3);
        game.Rows = k % 3;
        game.Figures = 30 + k;
        game.Date = 1797438605 + 60 * k;
        game.TurnTakenBack = k == 4;
        full.Count(first, game.Score, game.Rows, k % 2 == 0);
        full.Enter(first, game);
    }
    TMenuOptions other;
    other.SetWidth(8);
    other.SetHeight(8);
    other.Reclamp();
    other.SetLimited(false);
    other.SetNextCount(4);
    other.SetSkill(7);
    other.SetLevelChange(true);
    other.SetInvisible(true);
    full.Count(CategoryOf(other), 0, 0, false);
    seeds.Write("one-kind-full-and-statistics-of-another", full.Text());

    // Many kinds, a game each, with counts at the top of their ranges.
    TBestGames many;
    for (int limit = 10; limit < 60; ++limit) {
        TMenuOptions options;
        options.SetFigureLimit(limit);
        TBestGame game;
        game.Name = "n" + std::to_string(limit);
        game.Score = limit == 10 ? 2147483647 : limit;
        game.Rows = limit == 10 ? 2147483647 : 1;
        game.Figures = limit;
        game.Date = 253402300799; // the last second of 9999
        many.Enter(CategoryOf(options), game);
    }
    seeds.Write("fifty-kinds", many.Text());
    seeds.Tell("best-games files");
}

void WriteKeptNotes(const fs::path &folder)
{
    TSeedFolder seeds(folder);
    seeds.Write("empty", TKeptNotes().Text());
    TKeptNotes marked;
    marked.Game = 0x0123456789abcdefULL;
    marked.Previous = 0xfedcba9876543210ULL;
    marked.TurnTakenBack = true;
    seeds.Write("marked", marked.Text());
    TKeptNotes ended;
    ended.Game = 0x0123456789abcdefULL;
    ended.EndedGame = 0x0123456789abcdefULL;
    ended.End = TPendingEnd{TGameEnd{CategoryOf(TOption()), 1200, 9, 40, true, true, 1797438605},
                            TGameStats{3, 2, 20, 1500, 1200}};
    seeds.Write("ended-and-counted", ended.Text());
    TKeptNotes puzzle;
    puzzle.Game = 0x0123456789abcdefULL;
    puzzle.Code = GameCodeText(PuzzleOfTheDay(20820));
    puzzle.PuzzleDay = 20820;
    seeds.Write("puzzle-with-its-code", puzzle.Text());
    TKeptNotes puzzleEnded = ended;
    puzzleEnded.End->End.PuzzleDay = 20820;
    seeds.Write("puzzle-ended", puzzleEnded.Text());
    TKeptNotes withReplay = puzzle;
    withReplay.Replay = TReplay{PuzzleOfTheDay(20820), {{TTurnKind::Right, 2}, {TTurnKind::Drop, 0}}, std::nullopt};
    seeds.Write("puzzle-with-its-replay", withReplay.Text());
    TKeptNotes continued;
    continued.Game = 0x0123456789abcdefULL;
    continued.Replay = TReplay{TLoadedStart{SavedGameWords(*TCore::Create(FirstStartSettings(), TChance(9))), 9},
                               {{TTurnKind::Fall, 3}, {TTurnKind::Drop, 0}},
                               TReplayOrigin{PuzzleOfTheDay(20820), 12}};
    seeds.Write("continued-from-a-replay", continued.Text());
    seeds.Tell("kept game's notes");
}

} // namespace

// Game codes: the puzzle of a day, codes at the ends of the settings, one as
// a link with spaces and lower case, one with a symbol mistyped, one of a
// newer draw rule.
void WriteGameCodes(const fs::path &folder)
{
    WriteFile(folder / "puzzle-2027-01-02", GameCodeText(PuzzleOfTheDay(20820)));
    TGameCode low;
    for (const TCodeSetting &setting : CodeSettings())
        setting.Set(low.Settings, INT_MIN);
    WriteFile(folder / "lowest-settings", GameCodeText(low));
    TGameCode high;
    for (const TCodeSetting &setting : CodeSettings())
        setting.Set(high.Settings, INT_MAX);
    high.Seed = UINT64_MAX;
    const std::string highest = GameCodeText(high);
    WriteFile(folder / "highest-settings", highest);
    std::string link = "plenko:";
    for (const char c : highest)
        link += c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    WriteFile(folder / "link-lower-case", link);
    std::string typo = highest;
    typo[2] = typo[2] == 'A' ? 'B' : 'A';
    WriteFile(folder / "mistyped", typo);
    std::string newer = highest;
    newer[0] = 'Z';
    WriteFile(folder / "newer-rule-unchecked", newer);
}

// Replays' files as the game writes them: games of codes played to their end
// by fixed turns, one left early, a loaded game's, a best game's, an empty
// file and one of a later version. Their seeds are fixed, so these files are
// the same every run.
void WriteReplays(const fs::path &folder)
{
    const auto played = [](bool limited, std::uint64_t seed, std::size_t most) {
        TReplayRecord record;
        TGameCode code;
        code.Settings.SetLimited(limited);
        code.Settings.SetNextCount(3);
        code.Settings.SetFigureLimit(12);
        code.Seed = seed;
        record.Replay.Start = code;
        std::unique_ptr<TCore> game = ReplayStart(record.Replay);
        constexpr TTurn Cycle[] = {{TTurnKind::Left, 3}, {TTurnKind::Fall, 2}, {TTurnKind::Turn, 0},
                                   {TTurnKind::Right, 4}, {TTurnKind::Fall, 3}, {TTurnKind::Drop, 0}};
        for (std::size_t k = 0; k < most && !game->IsGameOver(); ++k) {
            record.Replay.Turns.push_back(Cycle[k % std::size(Cycle)]);
            game->Play(record.Replay.Turns.back());
        }
        record.Score = game->Counters().Score;
        record.Rows = game->Counters().Rows;
        record.Figures = game->Counters().FiguresUsed;
        record.Date = 1798900000 + static_cast<std::int64_t>(seed);
        return record;
    };
    std::vector<TReplayRecord> replays{played(true, 1, 1000), played(false, 2, 1000), played(true, 3, 7)};
    replays[1].Best = true;
    {
        TReplayRecord loaded = played(false, 4, 20);
        std::unique_ptr<TCore> game = ReplayStart(loaded.Replay);
        for (const TTurn &turn : loaded.Replay.Turns)
            game->Play(turn);
        loaded.Replay.Start = TLoadedStart{SavedGameWords(*game), 44};
        loaded.Replay.Turns = {{TTurnKind::Drop, 0}, {TTurnKind::Fall, 2}};
        replays.push_back(loaded);
    }
    WriteFile(folder / "games", ReplaysText(replays));
    WriteFile(folder / "one-game", ReplaysText({replays[0]}));
    WriteFile(folder / "loaded-game", ReplaysText({replays[3]}));
    WriteFile(folder / "empty", ReplaysText({}));
    TReplayRecord continued = replays[3];
    continued.Replay.From = TReplayOrigin{replays[0].Replay.Start, 40};
    WriteFile(folder / "continued-game", ReplaysText({replays[0], continued}));
    std::string later = ReplaysText({replays[2]});
    later.replace(later.find('1'), 1, std::to_string(ReplaysVersion + 1));
    WriteFile(folder / "later-version", later);
}

// Reviews' files as the game writes them: the reviews of two short games
// made by the review itself (a limited one with its par line, an unlimited
// one), a par kept alone, an empty file and one of a later version.
void WriteReviews(const fs::path &folder)
{
    TKeptReviews reviews;
    for (const bool limited : {true, false}) {
        TGameCode code;
        code.Settings.SetLimited(limited);
        code.Settings.SetNextCount(2);
        code.Settings.SetFigureLimit(6);
        code.Seed = limited ? 5 : 6;
        TReplay replay{code, {}};
        std::unique_ptr<TCore> game = ReplayStart(replay);
        for (int k = 0; k < 6 && !game->IsGameOver(); ++k) {
            replay.Turns.push_back(k % 2 == 0 ? TTurn{TTurnKind::Drop, 0} : TTurn{TTurnKind::Left, 3});
            game->Play(replay.Turns.back());
        }
        const TReview review = ReviewReplay(replay);
        reviews[ReplayKey(replay)] = {review.Par, review};
    }
    reviews[0x00c0ffee00c0ffeeULL] = {2400, std::nullopt};
    WriteFile(folder / "reviews", ReviewsText(reviews));
    WriteFile(folder / "one-par", ReviewsText({{0x00c0ffee00c0ffeeULL, reviews.at(0x00c0ffee00c0ffeeULL)}}));
    WriteFile(folder / "empty", ReviewsText({}));
    std::string later = ReviewsText(reviews);
    later[later.find('1')] = '2';
    WriteFile(folder / "later-version", later);
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    try {
        const fs::path corpus = argv[1];
        fs::create_directories(corpus / "saved_game");
        fs::create_directories(corpus / "settings");
        fs::create_directories(corpus / "best_games");
        fs::create_directories(corpus / "kept_notes");
        WriteSavedGames(corpus / "saved_game");
        WriteSettings(corpus / "settings");
        WriteBestGames(corpus / "best_games");
        WriteKeptNotes(corpus / "kept_notes");
        fs::create_directories(corpus / "game_code");
        WriteGameCodes(corpus / "game_code");
        fs::create_directories(corpus / "replays");
        WriteReplays(corpus / "replays");
        fs::create_directories(corpus / "reviews");
        WriteReviews(corpus / "reviews");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
