// A player bot that plays thousands of whole games through the screen's click
// entry only: options chosen on both menu pages, the start button, moves on the
// board, the strip's scroll buttons, saving and loading, and the exit button.
// After every click it checks what must always hold, and every board move is
// compared with the same turn played directly on a copy of the engine.
//
// Beside it a hint bot plays long limited games the same way, taking the hint
// (the H key) and clicking its mark every turn: it removes rows, speeds up and
// clears the board far more often than random clicks ever do, so scoring, the
// speed rule and the cleared-board bonus run in long games too.
//
// PLENKO_SOAK_SEED sets the seed (printed on every run), PLENKO_SOAK_GAMES the
// number of games (10,000 unless the build is sanitized, where that takes many
// minutes and the default is 1,000), PLENKO_SOAK_HINT_GAMES the hint bot's (a
// hint costs milliseconds, so it plays far fewer). A failure names the seed,
// the game and the click; running again with that seed and the game count it
// gives replays it.

#include "EngineFixtures.h"
#include "UCore.h"
#include "GameParts.h"
#include "UStripArrows.h"
#include "UBoardView.h"
#include "UDrawBox.h"
#include "UDrawCommon.h"
#include "UIntFile.h"
#include "UScreenItems.h"
#include "UOption.h"
#include "URandom.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

// ---------------------------------------------------------------------------
// The engine's random source, replaced for this program only. The game's own
// generator mixes in the clock and the system's entropy, so no two runs would
// see the same debris or figures and a failure could not be replayed. These
// definitions take the place of the engine library's (the linker takes a
// library member only for symbols still undefined); they keep its contract: a
// fresh independent batch at every Reseed, uniform draws in [0, n).
namespace {

struct TEngineDraws {
    std::uint64_t Seed = 0;
    std::uint64_t Batch = 0;
    std::mt19937_64 Generator;
};

TEngineDraws EngineDraws;

void SeedEngineDraws(std::uint64_t seed)
{
    EngineDraws.Seed = seed;
    EngineDraws.Batch = 0;
    EngineDraws.Generator.seed(seed);
}

} // namespace

void TRandom::Reseed() { EngineDraws.Generator.seed(EngineDraws.Seed ^ (++EngineDraws.Batch * 0x9E3779B97F4A7C15ULL)); }

int TRandom::Draw(int n)
{
    if (n <= 1)
        return 0;
    std::uniform_int_distribution<int> draw(0, n - 1);
    return draw(EngineDraws.Generator);
}

namespace {

class TSoakFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#define SOAK_REQUIRE(condition, message)                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::ostringstream text_;                                                                                  \
            text_ << message << " [" #condition "]";                                                                   \
            throw TSoakFailure(text_.str());                                                                           \
        }                                                                                                              \
    } while (false)

std::uint64_t EnvNumber(const char *name, std::uint64_t fallback)
{
    const char *value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return fallback;
    return std::stoull(value, nullptr, 0);
}

// ---------------------------------------------------------------------------
// The menu's controls, as click rectangles on the back buffer.

enum class TPage { Both, Basic, Advanced, BasicLimited, BasicUnlimited };

struct TControl {
    const char *Name;
    TPage Page;
    int Left;
    int Top;
    int Width;
    int Height;
    // The change a hit makes to the options; none for the page tabs.
    void (*Apply)(TOption &);
    // The page a hit shows: 1 basic, 0 advanced, -1 no change.
    int ShowsBasicPage;
};

// A size arrow's change: the size stepped, the options then pulled into its
// ranges, as the menu's size arrows do.
template <auto Set, auto Get, int By> void ResizeBy(TOption &o)
{
    (o.*Set)((o.*Get)() + By);
    o.Reclamp();
}

const std::vector<TControl> &Controls()
{
    static const std::vector<TControl> controls{
        {"speed -", TPage::Basic, 151, 166, 17, 17, [](TOption &o) { o.SetSpeed(o.Speed() - 1); }, -1},
        {"speed +", TPage::Basic, 219, 166, 17, 17, [](TOption &o) { o.SetSpeed(o.Speed() + 1); }, -1},
        {"level -", TPage::Basic, 411, 166, 15, 15, [](TOption &o) { o.SetLevel(o.Level() - 1); }, -1},
        {"level +", TPage::Basic, 479, 166, 15, 15, [](TOption &o) { o.SetLevel(o.Level() + 1); }, -1},
        {"next -", TPage::BasicUnlimited, 326, 263, 15, 15, [](TOption &o) { o.SetNextCount(o.NextCount() - 1); },
         -1},
        {"next +", TPage::BasicUnlimited, 366, 263, 15, 15, [](TOption &o) { o.SetNextCount(o.NextCount() + 1); },
         -1},
        {"skill -", TPage::BasicLimited, 282, 263, 15, 15, [](TOption &o) { o.SetSkill(o.Skill() - 1); }, -1},
        {"skill +", TPage::BasicLimited, 350, 263, 15, 15, [](TOption &o) { o.SetSkill(o.Skill() + 1); }, -1},
        {"figures -10", TPage::BasicLimited, 379, 204, 15, 15,
         [](TOption &o) { o.SetFigureLimit(o.FigureLimit() - 10); }, -1},
        {"figures +10", TPage::BasicLimited, 478, 204, 15, 15,
         [](TOption &o) { o.SetFigureLimit(o.FigureLimit() + 10); }, -1},
        {"figures -100", TPage::BasicLimited, 379, 221, 15, 15,
         [](TOption &o) { o.SetFigureLimit(o.FigureLimit() - 100); }, -1},
        {"figures +100", TPage::BasicLimited, 478, 221, 15, 15,
         [](TOption &o) { o.SetFigureLimit(o.FigureLimit() + 100); }, -1},
        {"width -", TPage::Advanced, 412, 163, 15, 15,
         &ResizeBy<&TOption::SetWidth, &TOption::Width, -1>, -1},
        {"width +", TPage::Advanced, 480, 163, 15, 15,
         &ResizeBy<&TOption::SetWidth, &TOption::Width, 1>, -1},
        {"height -", TPage::Advanced, 152, 163, 15, 15,
         &ResizeBy<&TOption::SetHeight, &TOption::Height, -1>, -1},
        {"height +", TPage::Advanced, 220, 163, 15, 15,
         &ResizeBy<&TOption::SetHeight, &TOption::Height, 1>, -1},
        {"limited on", TPage::Both, 504, 100, 37, 27, [](TOption &o) { o.SetLimited(true); }, -1},
        {"limited off", TPage::Both, 450, 100, 48, 27, [](TOption &o) { o.SetLimited(false); }, -1},
        {"rotate left", TPage::Basic, 166, 209, 25, 25, [](TOption &o) { o.SetRotateLeft(true); }, -1},
        {"rotate right", TPage::Basic, 203, 209, 25, 25, [](TOption &o) { o.SetRotateLeft(false); }, -1},
        {"level change on", TPage::Advanced, 296, 259, 25, 25, [](TOption &o) { o.SetLevelChange(true); }, -1},
        {"level change off", TPage::Advanced, 333, 259, 25, 25, [](TOption &o) { o.SetLevelChange(false); }, -1},
        {"invisible on", TPage::Advanced, 296, 209, 25, 25, [](TOption &o) { o.SetInvisible(true); }, -1},
        {"invisible off", TPage::Advanced, 333, 209, 25, 25, [](TOption &o) { o.SetInvisible(false); }, -1},
        {"basic tab", TPage::Advanced, 0, 300, 195, 45, nullptr, 1},
        {"advanced tab", TPage::Basic, 356, 300, 215, 45, nullptr, 0},
    };
    return controls;
}

const TControl &ControlNamed(const std::string &name)
{
    for (const TControl &control : Controls())
        if (name == control.Name)
            return control;
    throw std::logic_error("no control " + name);
}

bool PageShows(TPage page, bool basicPage, bool limited)
{
    switch (page) {
    case TPage::Both:
        return true;
    case TPage::Basic:
        return basicPage;
    case TPage::Advanced:
        return !basicPage;
    case TPage::BasicLimited:
        return basicPage && limited;
    case TPage::BasicUnlimited:
        return basicPage && !limited;
    }
    return false;
}

// What the menu edits and the records, compared as a whole.
struct TSettings {
    int Speed, Level, NextCount, Skill, FigureLimit, Width, Height;
    bool Limited, RotateLeft, LevelChange, Invisible;
    int RecordLines, RecordScore;
    bool operator==(const TSettings &) const = default;
};

TSettings SettingsOf(const TMenuOptions &o)
{
    return {o.Speed(),   o.Level(),      o.NextCount(),   o.Skill(),     o.FigureLimit(),
            o.Width(),   o.Height(),     o.Limited(),     o.RotateLeft(), o.LevelChange(),
            o.Invisible(), o.RecordLines(), o.RecordScore()};
}

std::ostream &operator<<(std::ostream &os, const TSettings &s)
{
    return os << "{speed " << s.Speed << " level " << s.Level << " next " << s.NextCount << " skill " << s.Skill
              << " limit " << s.FigureLimit << " size " << s.Width << "x" << s.Height << " limited " << s.Limited
              << " rotateLeft " << s.RotateLeft << " levelChange " << s.LevelChange << " invisible "
              << s.Invisible << " records " << s.RecordScore << "/" << s.RecordLines << "}";
}

using fixtures::SavedGameBytes;

std::unique_ptr<TCore> LoadBytes(const std::string &bytes)
{
    std::istringstream buffer(bytes, std::ios::binary);
    TIntReader reader(buffer);
    if (reader.Read() != SavedGameMagic)
        throw std::logic_error("not a saved game");
    return TCore::Load(reader);
}

std::string FileBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The counters of a game that may only grow while it lasts.
struct TRisingCounters {
    int Lines = 0;
    int Score = 0;
    int FiguresUsed = 0;
    int FigureLimit = 0;
    int Level = 0;
    bool Over = false;
};

TRisingCounters CountersOf(const TCore &core)
{
    const TGameSettings &settings = core.Settings();
    const TCounters &counters = core.Counters();
    return {counters.Rows, counters.Score, counters.FiguresUsed, settings.FigureLimit, settings.Level, core.IsGameOver()};
}

struct TTotals {
    long Games = 0;
    long Clicks = 0;
    long MidGameExits = 0;
    long Saves = 0;
    long FileSaves = 0;
    long LimitedGames = 0;
    long Lines = 0;
    long LevelUps = 0;
    long GrownLimits = 0;
    long Turns = 0;
    long Figures = 0;
    long SpeedChanges = 0;
    long HintTurns = 0;
    long ClearedBoards = 0;
    std::array<std::array<long, 23>, 13> BySize{};
};

// The random bot clicks anywhere, now and then aiming a placement; the hint
// bot always clicks the hint's mark.
enum class TPlayer { Random, Hint };

class TSoakBot {
public:
    TSoakBot(std::uint64_t seed, TPlayer player) : random(seed), player(player)
    {
        SeedEngineDraws(seed ^ 0x5DEECE66DULL);
        box = std::make_unique<TDrawBox>(options, CreateScreenItems);
        for (auto &item : box->Items) {
            if (auto *found = dynamic_cast<TBoardView *>(item.get()))
                cell = found;
            if (auto *found = dynamic_cast<TStripArrows *>(item.get()))
                buttons = found;
        }
        if (cell == nullptr || buttons == nullptr)
            throw std::logic_error("the screen has no board view or no scroll buttons");
    }

    TSoakBot(const TSoakBot &) = delete;
    TSoakBot &operator=(const TSoakBot &) = delete;

    void PlayGame(long game)
    {
        gameNumber = game;
        clickInGame = 0;
        if (player == TPlayer::Hint)
            ChooseHintOptions();
        else
            ChooseOptions();
        StartGame();
        PlayUntilLeft();
        ++totals.Games;
    }

    std::string Where() const
    {
        std::ostringstream text;
        text << "game " << gameNumber << ", click " << clickInGame << " of the game, last action: " << lastAction;
        return text.str();
    }

    const TTotals &Totals() const { return totals; }
    long GameNumber() const { return gameNumber; }
    long ClickInGame() const { return clickInGame; }

private:
    TDrawCommon &Common() { return *box->Common; }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random) < p; }

    void Click(int x, int y)
    {
        ++clickInGame;
        ++totals.Clicks;
        box->ClickAt(x, y);
        CheckAlways();
    }

    // A point strictly inside the rectangle, where the hit test counts it.
    void ClickInside(int left, int top, int width, int height)
    {
        Click(Uniform(left + 1, left + width - 1), Uniform(top + 1, top + height - 1));
    }

    // ---- menu ------------------------------------------------------------

    void ClickControl(const TControl &control)
    {
        lastAction = std::string("menu control ") + control.Name;
        const int x = Uniform(control.Left + 1, control.Left + control.Width - 1);
        const int y = Uniform(control.Top + 1, control.Top + control.Height - 1);
        // The point may lie on a control of the other page that shares the
        // place (level and width arrows do): every shown control under it acts.
        TMenuOptions expected(options);
        bool expectedBasic = Common().BasicPage;
        bool shown = false;
        for (const TControl &other : Controls()) {
            if (!PageShows(other.Page, Common().BasicPage, options.Limited()) ||
                !TDrawCommon::InRect(other.Left, other.Top, other.Width, other.Height, x, y))
                continue;
            shown = shown || &other == &control;
            if (other.Apply != nullptr)
                other.Apply(expected);
            if (other.ShowsBasicPage >= 0)
                expectedBasic = other.ShowsBasicPage == 1;
        }

        Click(x, y);

        SOAK_REQUIRE(Common().Page == ::TPage::Menu, "a menu control left the menu");
        SOAK_REQUIRE(SettingsOf(options) == SettingsOf(expected),
                     "menu control " << control.Name << (shown ? " (shown)" : " (hidden)") << " gave "
                                     << SettingsOf(options) << ", expected " << SettingsOf(expected));
        SOAK_REQUIRE(Common().BasicPage == expectedBasic, "menu control " << control.Name << " left the wrong page");
    }

    void ShowPage(bool basic)
    {
        if (Common().BasicPage != basic)
            ClickControl(ControlNamed(basic ? "basic tab" : "advanced tab"));
    }

    // Steps an option with its arrows until it has the wanted value.
    void StepTo(const std::function<int()> &value, int target, const char *minus, const char *plus)
    {
        for (int guard = 0; value() != target; ++guard) {
            SOAK_REQUIRE(guard < 200, "cannot step " << minus << " to " << target);
            ClickControl(ControlNamed(value() > target ? minus : plus));
        }
    }

    void ChooseOptions()
    {
        // A few clicks on any of the controls, shown or not; a hidden one changes
        // nothing unless a shown one shares its place.
        const int wild = Uniform(0, 12);
        for (int k = 0; k < wild; ++k)
            ClickControl(Controls()[static_cast<std::size_t>(Uniform(0, static_cast<int>(Controls().size()) - 1))]);

        // Then the board size and the mode, drawn evenly so that every size is
        // played in both modes.
        const bool limited = Chance(0.5);
        const int width = Uniform(8, 12);
        const int height = Uniform(8, 22);
        int limit = 10 * Uniform(1, 15);
        if (Chance(0.2))
            limit = 10 * Uniform(16, 100);
        if (Chance(0.02))
            limit = 10 * Uniform(100, 999);

        ClickControl(ControlNamed(limited ? "limited on" : "limited off"));
        const bool basicFirst = Chance(0.5);
        for (int pass = 0; pass < 2; ++pass) {
            if ((pass == 0) == basicFirst) {
                ShowPage(true);
                if (limited) {
                    StepTo([this] { return options.FigureLimit() / 100; }, limit / 100, "figures -100",
                           "figures +100");
                    StepTo([this] { return options.FigureLimit(); }, limit, "figures -10", "figures +10");
                }
            } else {
                ShowPage(false);
                StepTo([this] { return options.Width(); }, width, "width -", "width +");
                StepTo([this] { return options.Height(); }, height, "height -", "height +");
            }
        }
        // The level may have been pulled down by a smaller board; a deep level
        // fills the board with debris and ends games quickly, so keep it modest.
        if (options.Level() > 4) {
            ShowPage(true);
            StepTo([this] { return options.Level(); }, Uniform(0, 4), "level -", "level +");
        }
        SOAK_REQUIRE(options.Width() == width && options.Height() == height && options.Limited() == limited,
                     "the menu did not reach the chosen options " << SettingsOf(options));
    }

    // Long limited games with the cleared-board bonus on, on every board size
    // and speed; level and skill 0, so that boards can be cleared and every game
    // lasts exactly its figures unless it tops out.
    void ChooseHintOptions()
    {
        const int width = Uniform(8, 12);
        const int height = Uniform(12, 22);
        const int speed = Uniform(0, width - 4);
        const int limit = 10 * Uniform(20, 60);
        ClickControl(ControlNamed("limited on"));
        ShowPage(false);
        StepTo([this] { return options.Width(); }, width, "width -", "width +");
        StepTo([this] { return options.Height(); }, height, "height -", "height +");
        ClickControl(ControlNamed("level change on"));
        ClickControl(ControlNamed(Chance(0.5) ? "invisible on" : "invisible off"));
        ShowPage(true);
        ClickControl(ControlNamed(Chance(0.5) ? "rotate left" : "rotate right"));
        StepTo([this] { return options.Speed(); }, speed, "speed -", "speed +");
        StepTo([this] { return options.Level(); }, 0, "level -", "level +");
        StepTo([this] { return options.Skill(); }, 0, "skill -", "skill +");
        StepTo([this] { return options.FigureLimit() / 100; }, limit / 100, "figures -100", "figures +100");
        StepTo([this] { return options.FigureLimit(); }, limit, "figures -10", "figures +10");
        SOAK_REQUIRE(options.Width() == width && options.Height() == height && options.Limited() &&
                         options.LevelChange() && options.Speed() == speed,
                     "the menu did not reach the chosen options " << SettingsOf(options));
    }

    void StartGame()
    {
        const bool basicPage = Common().BasicPage;
        const TSettings chosen = SettingsOf(options);
        // What the checks after the start click compare the new game with.
        gameSettings = chosen;
        counters = TRisingCounters{};
        recordsInGame = {options.RecordScore(), options.RecordLines()};
        pageInGame = basicPage;
        skilled = Chance(0.5);
        plan = TPlan{};
        lastAction = "start button";
        ClickInside(200, 325, 150, 80);

        SOAK_REQUIRE(Common().Page == ::TPage::Game, "the start button did not start a game");
        SOAK_REQUIRE(core() != nullptr, "no engine after the start button");
        SOAK_REQUIRE(Common().BasicPage == basicPage, "starting a game changed the menu page");
        SOAK_REQUIRE(SettingsOf(options) == chosen, "starting a game changed the options");
        const TGameSettings &settings = core()->Settings();
        const TCounters &played = core()->Counters();
        SOAK_REQUIRE(settings.Width == chosen.Width && settings.Height == chosen.Height &&
                         settings.Limited == chosen.Limited && settings.Speed == chosen.Speed &&
                         settings.Level == chosen.Level && settings.Skill == chosen.Skill &&
                         settings.NextCount == chosen.NextCount && settings.FigureLimit == chosen.FigureLimit &&
                         settings.RotateLeft == chosen.RotateLeft && settings.Invisible == chosen.Invisible &&
                         settings.LevelChange == chosen.LevelChange,
                     "the new game does not have the chosen options " << chosen);
        // The start click reaches the board view too, but no cell of a new
        // game lies under the start button, so no move may follow.
        SOAK_REQUIRE(played.Rows == 0 && played.Score == 0 && played.FiguresUsed == 1 &&
                         core()->Falling().Column == (settings.Width - 5) / 2 + 1 &&
                         core()->Falling().Row == 1 - core()->Figure().LeadingEmptyRows() &&
                         Common().FutureOffset == 0,
                     "the start click played a move on the new game: figure " << played.FiguresUsed << " at ("
                                                                                  << core()->Falling().Column << ", "
                                                                                  << core()->Falling().Row << ")");
        SOAK_REQUIRE(cell->Place.Columns == settings.Width - 2 && cell->Place.Rows == settings.Height - 2,
                     "the board view is not laid out for the new game");
        ++totals.BySize[static_cast<std::size_t>(chosen.Width)][static_cast<std::size_t>(chosen.Height)];
        totals.LimitedGames += chosen.Limited ? 1 : 0;
    }

    // ---- what must hold after every click -----------------------------------

    void CheckAlways()
    {
        TDrawCommon &common = Common();
        SOAK_REQUIRE(common.Page != ::TPage::Game || core() != nullptr, "a game screen without an engine");
        SOAK_REQUIRE(options.Speed() >= 0 && options.Speed() <= options.Width() - 4 && options.Level() >= 0 &&
                         options.Level() <= options.Height() - 8,
                     "menu options out of range " << SettingsOf(options));
        if (common.Page != ::TPage::Game)
            return;

        const TCore &game = *core();
        const TGameSettings &settings = game.Settings();
        const TCounters &played = game.Counters();
        SOAK_REQUIRE(settings.Width == gameSettings.Width && settings.Height == gameSettings.Height &&
                         settings.Limited == gameSettings.Limited && settings.Skill == gameSettings.Skill &&
                         settings.RotateLeft == gameSettings.RotateLeft && settings.Invisible == gameSettings.Invisible,
                     "the game's settings changed during the game");
        const TField &board = game.Board();
        SOAK_REQUIRE(board.ColCount() == settings.Width && board.RowCount() == settings.Height, "board of the wrong size");
        SOAK_REQUIRE(board.HasFrame(), "the board's frame is broken");
        for (int c = 0; c < board.ColCount(); ++c)
            for (int r = 0; r < board.RowCount(); ++r)
                SOAK_REQUIRE(board.Get(c, r) == 0 || board.Get(c, r) == 1,
                             "board cell (" << c << ", " << r << ") holds " << board.Get(c, r));

        const TRisingCounters now = CountersOf(game);
        SOAK_REQUIRE(now.Lines >= counters.Lines && now.Score >= counters.Score &&
                         now.FiguresUsed >= counters.FiguresUsed && now.FigureLimit >= counters.FigureLimit &&
                         now.Level >= counters.Level && (now.Over || !counters.Over),
                     "a counter went back: lines " << counters.Lines << "->" << now.Lines << ", score "
                                                   << counters.Score << "->" << now.Score << ", figures "
                                                   << counters.FiguresUsed << "->" << now.FiguresUsed << ", limit "
                                                   << counters.FigureLimit << "->" << now.FigureLimit << ", over "
                                                   << counters.Over << "->" << now.Over);
        counters = now;
        if (settings.Limited)
            SOAK_REQUIRE(played.FiguresUsed <= settings.FigureLimit,
                         "figure " << played.FiguresUsed << " of a limit of " << settings.FigureLimit);
        if (!game.IsGameOver())
            SOAK_REQUIRE(game.Transformer().FitsHere(board, game.Figure(), game.Falling()), "the falling figure overlaps the board");
        SOAK_REQUIRE(common.FutureOffset >= 0 &&
                         common.FutureOffset <= std::max(settings.FigureLimit, played.FiguresUsed),
                     "strip offset " << common.FutureOffset << " out of range");
        SOAK_REQUIRE(options.RecordScore() == recordsInGame[0] && options.RecordLines() == recordsInGame[1],
                     "the records changed during a game");
        SOAK_REQUIRE(cell->Place.Columns == settings.Width - 2 && cell->Place.Rows == settings.Height - 2,
                     "the board view's layout does not match the game");
    }

    // ---- the game -----------------------------------------------------------

    void PlayUntilLeft()
    {
        while (Common().Page == ::TPage::Game) {
            if (core()->IsGameOver()) {
                FinishOverGame();
                return;
            }
            // The hint bot's games are played to their end: their length is the point.
            if (player == TPlayer::Random && (clickInGame > 4000 || Chance(1.0 / 400))) {
                ++totals.MidGameExits;
                CountFinishedGame();
                ClickExit();
                return;
            }
            const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random);
            if (roll < 0.006)
                SaveAndLoad();
            else if (roll < 0.03)
                ClickScrollButton();
            else if (roll < 0.05)
                ClickDeadCell();
            else if (roll < 0.06)
                RenderAndCheck();
            else if (player == TPlayer::Hint)
                PlayHintMove();
            else
                PlayMove();
        }
    }

    void FinishOverGame()
    {
        // A finished game shows its board and banner but takes no moves.
        if (Chance(0.3))
            RenderAndCheck();
        const int extra = Uniform(0, 2);
        for (int k = 0; k < extra; ++k) {
            const std::string before = SavedGameBytes(*core());
            const int offset = Common().FutureOffset;
            lastAction = "click on the board of a finished game";
            Click(Uniform(cell->Place.Left, cell->Place.Left + cell->Place.Columns * 20 - 1),
                  Uniform(cell->Place.Top, cell->Place.Top + cell->Place.Rows * 20 - 1));
            lastAction = "scroll button of a finished game";
            ClickInside(buttons->Left, buttons->Top + (Chance(0.5) ? 0 : buttons->ButtonSpacing), buttons->ButtonWidth,
                        buttons->ButtonHeight);
            SOAK_REQUIRE(SavedGameBytes(*core()) == before && Common().FutureOffset == offset,
                         "a click on a finished game changed it");
        }
        CountFinishedGame();
        ClickExit();
    }

    void CountFinishedGame()
    {
        const TGameSettings &settings = core()->Settings();
        const TCounters &played = core()->Counters();
        totals.Lines += played.Rows;
        totals.LevelUps += settings.Level - gameSettings.Level;
        totals.GrownLimits += settings.Limited && settings.FigureLimit > gameSettings.FigureLimit ? 1 : 0;
        totals.Figures += played.FiguresUsed;
        totals.SpeedChanges += played.SpeedInForce != gameSettings.Speed ? 1 : 0;
    }

    void ClickExit()
    {
        const TCounters &played = core()->Counters();
        int recordScore = options.RecordScore();
        int recordLines = options.RecordLines();
        if (played.Score > recordScore) {
            recordScore = played.Score;
            recordLines = played.Rows;
        } else if (played.Score == recordScore && played.Rows < recordLines) {
            recordLines = played.Rows;
        }
        const TCore *engine = core();
        lastAction = "exit button";
        ClickInside(455, 355, 100, 50);
        SOAK_REQUIRE(Common().Page == ::TPage::Menu, "the exit button did not leave the game");
        SOAK_REQUIRE(core() == engine, "leaving the game dropped its engine");
        SOAK_REQUIRE(Common().BasicPage == pageInGame, "the menu came back on the other page");
        SOAK_REQUIRE(options.RecordScore() == recordScore && options.RecordLines() == recordLines,
                     "records " << options.RecordScore() << "/" << options.RecordLines() << ", expected "
                                << recordScore << "/" << recordLines);
        SOAK_REQUIRE(options.RecordScore() >= recordsInGame[0], "the record score went back");
    }

    // The cells a click can act on, split by what they show.
    struct TTargets {
        std::vector<std::array<int, 2>> Figure;
        std::vector<std::array<int, 2>> Marked;
        std::vector<std::array<int, 2>> Dead;
    };

    TTargets Targets() const
    {
        TTargets targets;
        const TCore &game = *core();
        const TGameSettings &settings = game.Settings();
        for (int c = 1; c <= settings.Width - 2; ++c) {
            for (int r = 1; r <= settings.Height - 2; ++r) {
                const int board = game.Board().Get(c, r);
                const int figure = game.Figure().Shape.Get(c - game.Falling().Column, r - game.Falling().Row);
                const int left = game.LeftReach().Get(c, r);
                const int right = game.RightReach().Get(c, r);
                const int down = game.DownReach().Get(c, r);
                if (board == 0 && figure == 1)
                    targets.Figure.push_back({c, r});
                else if (board == 0 && (left > 0 || right > 0 || down > 0) && !(left > 0 && right > 0))
                    targets.Marked.push_back({c, r});
                else
                    targets.Dead.push_back({c, r});
            }
        }
        return targets;
    }

    // The turn a click at offset (dx, dy) inside cell (c, r) must play, done
    // directly on the engine.
    static void PlayExpectedTurn(TCore &game, int c, int r, int dx, int dy, long &turns)
    {
        const int left = game.LeftReach().Get(c, r);
        const int right = game.RightReach().Get(c, r);
        const int down = game.DownReach().Get(c, r);
        const TFallingFigure falling = game.Falling();
        const bool onFigure = game.Figure().Shape.Get(c - falling.Column, r - falling.Row) == 1;
        const bool centre = c == falling.Column + 2 && r == falling.Row + 2;
        const bool rotate = onFigure && centre && game.CanRotate();
        auto sideways = [&game](int steps, bool toRight) {
            for (int k = 1; k < steps; ++k)
                toRight ? TGameParts::MoveRight(game) : TGameParts::MoveLeft(game);
            TGameParts::StepDown(game);
        };
        if (rotate) {
            ++turns;
            TGameParts::Rotate(game);
            TGameParts::StepDown(game);
        } else if (onFigure) {
            TGameParts::Drop(game);
        } else if (right > 0 && (down == 0 || BoardRule::InRightGreenHalf(dx, dy))) {
            sideways(right, true);
        } else if (left > 0 && (down == 0 || BoardRule::InLeftGreenHalf(dx, dy))) {
            sideways(left, false);
        } else {
            for (int k = 1; k < down; ++k)
                TGameParts::StepDown(game);
        }
        TGameParts::Settle(game);
    }

    // A placement that a skilled player aims for: turn or not, then sideways
    // turns until the figure's box stands at column TargetX, then drop.
    struct TPlan {
        int Figure = -1;
        bool Turn = false;
        int TargetX = 0;
        bool TurnDone = false;
    };

    // How good a board is after a placement, by the weights commonly used for
    // such players: rows removed for it; stack height, holes and unevenness
    // against it.
    static int Value(const TCore &game, int linesBefore)
    {
        if (game.IsGameOver())
            return -1000000;
        const TField &board = game.Board();
        int holes = 0;
        int height = 0;
        int bumps = 0;
        int previous = -1;
        for (int c = 1; c < board.ColCount() - 1; ++c) {
            int column = 0;
            for (int r = 1; r < board.RowCount() - 1; ++r) {
                if (board.Get(c, r) == 1 && column == 0)
                    column = board.RowCount() - 1 - r;
                holes += column > 0 && board.Get(c, r) == 0 ? 1 : 0;
            }
            height += column;
            bumps += previous < 0 ? 0 : std::abs(column - previous);
            previous = column;
        }
        return 76 * (game.Counters().Rows - linesBefore) - 51 * height - 36 * holes - 18 * bumps;
    }

    // Columns the figure may move in one turn: sideways steps go up to
    // CurrentSpeed + 2, step 1 being where it stands.
    static int Reach(const TCore &game) { return game.Counters().SpeedInForce + 1; }

    void ChoosePlan()
    {
        const std::string bytes = SavedGameBytes(*core());
        const TEngineDraws draws = EngineDraws;
        const int figure = core()->Counters().FiguresUsed;
        const int lines = core()->Counters().Rows;
        const int width = core()->Settings().Width;
        int best = 0;
        plan = TPlan{};
        plan.Figure = figure;
        plan.TargetX = core()->Falling().Column;
        bool any = false;
        for (const bool turn : {false, true}) {
            // The box is 5 cells wide and at least one of its columns is inside the walls.
            for (int targetX = -3; targetX <= width - 2; ++targetX) {
                std::unique_ptr<TCore> copy = LoadBytes(bytes);
                copy->SetChance(core()->Chance());
                if (turn) {
                    if (!copy->CanRotate())
                        continue;
                    TGameParts::Rotate(*copy);
                    TGameParts::StepDown(*copy);
                }
                bool possible = true;
                while (possible && copy->Counters().FiguresUsed == figure && copy->Falling().Column != targetX) {
                    const int distance = targetX - copy->Falling().Column;
                    const int n = std::min(std::abs(distance), Reach(*copy));
                    for (int k = 0; k < n && possible; ++k)
                        possible = distance > 0 ? TGameParts::MoveRight(*copy) : TGameParts::MoveLeft(*copy);
                    TGameParts::StepDown(*copy);
                }
                if (!possible || copy->Falling().Column != targetX)
                    continue;
                if (copy->Counters().FiguresUsed == figure)
                    TGameParts::Drop(*copy);
                const int value = Value(*copy, lines) + Uniform(0, 3);
                if (!any || value > best) {
                    any = true;
                    best = value;
                    plan.Turn = turn;
                    plan.TargetX = targetX;
                }
            }
        }
        EngineDraws = draws;
    }

    // Picks the click that brings the plan on, or false when the plan is done
    // or cannot go on and the figure is to be dropped.
    bool NextPlannedClick(const TTargets &targets, std::array<int, 2> &target, int &dx, int &dy)
    {
        const TFallingFigure falling = core()->Falling();
        if (plan.Turn && !plan.TurnDone) {
            plan.TurnDone = true;
            if (core()->CanRotate()) {
                target = {falling.Column + 2, falling.Row + 2};
                dx = Uniform(0, 19);
                dy = Uniform(0, 19);
                return true;
            }
        }
        const int distance = plan.TargetX - falling.Column;
        if (distance == 0)
            return false;
        const int step = std::min(std::abs(distance), Reach(*core())) + 1;
        const TField &along = distance > 0 ? core()->RightReach() : core()->LeftReach();
        for (const auto &at : targets.Marked) {
            if (along.Get(at[0], at[1]) != step)
                continue;
            target = at;
            // In a cell that also shows a fall, the sideways half of the tile.
            const bool alsoFalls = core()->DownReach().Get(at[0], at[1]) > 0;
            dx = alsoFalls ? (distance > 0 ? 19 : 0) : Uniform(0, 19);
            dy = alsoFalls ? 0 : Uniform(0, 19);
            return true;
        }
        return false;
    }

    void PlayMove()
    {
        const TTargets targets = Targets();
        const bool planned = skilled && !Chance(0.05);
        if (planned && plan.Figure != core()->Counters().FiguresUsed)
            ChoosePlan();

        std::array<int, 2> target{};
        int dx = Uniform(0, 19);
        int dy = Uniform(0, 19);
        bool onFigure = false;
        if (planned && NextPlannedClick(targets, target, dx, dy)) {
            onFigure = core()->Figure().Shape.Get(target[0] - core()->Falling().Column,
                                               target[1] - core()->Falling().Row) == 1;
        } else {
            onFigure = planned || targets.Marked.empty() || Chance(0.15);
            const auto &pool = onFigure ? targets.Figure : targets.Marked;
            SOAK_REQUIRE(!pool.empty(), "a running game offers no cell to click");
            target = pool[static_cast<std::size_t>(Uniform(0, static_cast<int>(pool.size()) - 1))];
            const int centreC = core()->Falling().Column + 2;
            const int centreR = core()->Falling().Row + 2;
            if (planned) {
                // The drop: any cell of the figure but its turning centre.
                for (const auto &at : targets.Figure)
                    if (at[0] != centreC || at[1] != centreR)
                        target = at;
            } else if (onFigure && Chance(0.5)) {
                // Aim at the turning centre now and then, so that turns are played too.
                for (const auto &at : targets.Figure)
                    if (at[0] == centreC && at[1] == centreR)
                        target = at;
            }
        }
        ClickBoardCell(target, dx, dy, onFigure);
    }

    void ClickBoardCell(const std::array<int, 2> &target, int dx, int dy, bool onFigure)
    {
        // The same turn on a copy of the engine read back from its saved form,
        // with the game's chance (which the saved form does not hold) so that
        // both see the same next figures and debris.
        const std::string before = SavedGameBytes(*core());
        std::unique_ptr<TCore> expected = LoadBytes(before);
        expected->SetChance(core()->Chance());
        TGameParts::Settle(*expected);
        const TEngineDraws draws = EngineDraws;
        long turns = 0;
        PlayExpectedTurn(*expected, target[0], target[1], dx, dy, turns);
        totals.Turns += turns;
        EngineDraws = draws;

        std::ostringstream action;
        action << "board cell (" << target[0] << ", " << target[1] << ") at (" << dx << ", " << dy << "), "
               << (onFigure ? "figure" : "reach") << " L" << core()->LeftReach().Get(target[0], target[1]) << " R"
               << core()->RightReach().Get(target[0], target[1]) << " D" << core()->DownReach().Get(target[0], target[1]);
        lastAction = action.str();
        Click(cell->Place.Left + (target[0] - 1) * 20 + dx, cell->Place.Top + (target[1] - 1) * 20 + dy);

        const std::string after = SavedGameBytes(*core());
        SOAK_REQUIRE(after != before, "a click on a marked cell played no turn");
        SOAK_REQUIRE(after == SavedGameBytes(*expected) && core()->IsGameOver() == expected->IsGameOver(),
                     "the click played another turn than the cell shows");
        SOAK_REQUIRE(core()->LeftReach() == expected->LeftReach() && core()->RightReach() == expected->RightReach() &&
                         core()->DownReach() == expected->DownReach(),
                     "the reach after the click differs from the engine's own turn");
    }

    // Asks for the hint with the H key and clicks a point of its mark. Each
    // turn of a way moves the figure without landing it but the last, which
    // lands it on the outlined cells.
    void PlayHintMove()
    {
        const std::string before = SavedGameBytes(*core());
        lastAction = "H key";
        box->KeyAt({TKey::H});
        SOAK_REQUIRE(SavedGameBytes(*core()) == before, "asking for the hint changed the game");
        const ::TPlan *hint = Common().Hint();
        SOAK_REQUIRE(hint != nullptr && !hint->Way.empty(), "a running game has no hint");
        const std::vector<TCell> target = hint->Cells;
        const bool lastTurn = hint->Way.size() == 1;
        const auto mark = cell->HintMark();
        SOAK_REQUIRE(mark.has_value(), "the hint marks no cell to click");
        if (Chance(0.05)) {
            lastAction = "render the hint";
            box->Render();
            const int x = cell->Place.Left + (mark->Col - 1) * 20 + mark->Dx;
            const int y = cell->Place.Top + (mark->Row - 1) * 20 + mark->Dy;
            for (int dx = 0; dx < BoardRule::MarkSize; ++dx)
                for (int dy = 0; dy < BoardRule::MarkSize; ++dy)
                    SOAK_REQUIRE(box->Buffer->Pixel(x + dx, y + dy) == TBoardPainter::HintClickColor,
                                 "the mark is not painted where it plays");
        }

        TField landed = core()->Board();
        for (const TCell &at : target)
            landed.Put(at.Col, at.Row, 1);
        landed.RemoveFullRows();
        const int figure = core()->Counters().FiguresUsed;
        const int lines = core()->Counters().Rows;
        const bool onFigure =
            core()->Figure().Shape.Get(mark->Col - core()->Falling().Column, mark->Row - core()->Falling().Row) == 1;
        ClickBoardCell({mark->Col, mark->Row}, mark->Dx + Uniform(0, BoardRule::MarkSize - 1),
                       mark->Dy + Uniform(0, BoardRule::MarkSize - 1), onFigure);
        ++totals.HintTurns;
        SOAK_REQUIRE(Common().Hint() == nullptr, "the hint outlived the turn");
        const bool hasLanded = core()->Counters().FiguresUsed != figure || core()->IsGameOver();
        SOAK_REQUIRE(hasLanded == lastTurn, (lastTurn ? "the last turn of the hint's way did not land the figure"
                                                      : "the figure landed before the hint's way ended"));
        // A board cleared by the engine's own test (which leaves the lowest row
        // out) takes the next level's debris, so then only the clearing shows.
        const bool cleared =
            hasLanded && core()->Settings().LevelChange && core()->Counters().Rows > lines && landed.IsCleared();
        totals.ClearedBoards += cleared ? 1 : 0;
        SOAK_REQUIRE(!hasLanded || cleared || core()->Board() == landed,
                     "the figure did not land on the cells the hint outlined");
    }

    void ClickDeadCell()
    {
        const TTargets targets = Targets();
        if (targets.Dead.empty())
            return;
        const auto target =
            targets.Dead[static_cast<std::size_t>(Uniform(0, static_cast<int>(targets.Dead.size()) - 1))];
        const std::string before = SavedGameBytes(*core());
        lastAction = "dead cell (" + std::to_string(target[0]) + ", " + std::to_string(target[1]) + ")";
        Click(cell->Place.Left + (target[0] - 1) * 20 + Uniform(0, 19), cell->Place.Top + (target[1] - 1) * 20 + Uniform(0, 19));
        SOAK_REQUIRE(SavedGameBytes(*core()) == before, "a click on a cell without a mark changed the game");
    }

    void ClickScrollButton()
    {
        const bool up = Chance(0.5);
        const int offset = Common().FutureOffset;
        const TGameSettings &settings = core()->Settings();
        int expected = offset;
        if (settings.Limited && up && offset > 0)
            expected = offset - 1;
        if (settings.Limited && !up && offset < settings.FigureLimit)
            expected = offset + 1;
        const std::string before = SavedGameBytes(*core());
        lastAction = up ? "scroll up" : "scroll down";
        ClickInside(buttons->Left, buttons->Top + (up ? 0 : buttons->ButtonSpacing), buttons->ButtonWidth,
                    buttons->ButtonHeight);
        SOAK_REQUIRE(Common().FutureOffset == expected,
                     "strip offset " << Common().FutureOffset << ", expected " << expected);
        SOAK_REQUIRE(SavedGameBytes(*core()) == before, "a scroll button changed the game");
    }

    void RenderAndCheck()
    {
        const std::string before = SavedGameBytes(*core());
        lastAction = "render";
        box->Render();
        SOAK_REQUIRE(SavedGameBytes(*core()) == before, "painting changed the game");
        if (Common().Page == ::TPage::Game && core()->Settings().Limited)
            SOAK_REQUIRE(Common().FutureOffset >= core()->Counters().FiguresUsed,
                         "the strip starts before the next figure");
    }

    // Saves the running game, to memory or through the game's file writer, and
    // loads it back through the screen, either at once or the way the window
    // allows it: leave to the menu, then load.
    void SaveAndLoad()
    {
        ++totals.Saves;
        const std::string bytes = SavedGameBytes(*core());
        const TField left = core()->LeftReach();
        const TField right = core()->RightReach();
        const TField down = core()->DownReach();
        const bool throughFile = Chance(0.1);
        const std::string path = folder.path + "/game.sav";
        if (throughFile) {
            ++totals.FileSaves;
            lastAction = "save to file";
            SaveGameFile(path, *core());
            SOAK_REQUIRE(FileBytes(path) == bytes, "the saved file differs from the engine's bytes");
        }
        if (Chance(0.5)) {
            ClickExit();
            lastAction = "load from the menu";
        } else {
            lastAction = "load during the game";
        }
        std::istringstream memory(bytes, std::ios::binary);
        std::unique_ptr<TIntReader> reader =
            throughFile ? std::make_unique<TIntReader>(path) : std::make_unique<TIntReader>(memory);
        SOAK_REQUIRE(reader->Read() == SavedGameMagic, "no magic number at the start of the saved game");
        box->LoadGame(*reader);

        SOAK_REQUIRE(Common().Page == ::TPage::Game && Common().FutureOffset == 0,
                     "loading did not bring the game screen");
        SOAK_REQUIRE(SavedGameBytes(*core()) == bytes, "the loaded game differs from the saved one");
        SOAK_REQUIRE(core()->LeftReach() == left && core()->RightReach() == right && core()->DownReach() == down,
                     "the loaded game offers other moves than the saved one");
        recordsInGame = {options.RecordScore(), options.RecordLines()};
        CheckAlways();
    }

    std::mt19937_64 random;
    TPlayer player;
    TMenuOptions options;
    std::unique_ptr<TDrawBox> box;
    // The game in play, as the session shows it to the screen.
    const TCore *core() const { return box->Common->Core(); }
    TBoardView *cell = nullptr;
    TStripArrows *buttons = nullptr;
    TScratchFolder folder{"plenko-soak-"};

    // Read by the watchdog thread as well.
    std::atomic<long> gameNumber = 0;
    std::atomic<long> clickInGame = 0;
    std::string lastAction = "none";
    TRisingCounters counters;
    TSettings gameSettings{};
    std::array<int, 2> recordsInGame{};
    bool pageInGame = true;
    // Half the games are played by aiming placements, so that rows are removed
    // often enough for the scoring, bonus and level paths to run.
    bool skilled = false;
    TPlan plan;
    TTotals totals;
};

// Plays the games, stopping at the first broken rule; says so as a test
// failure with the replay settings. `gamesVariable` names the setting that
// sets the count.
bool PlayGames(TSoakBot &bot, std::uint64_t seed, long games, const char *gamesVariable)
{
    // A click that never returns (a figure that falls for ever, say) would only
    // end at the test's time limit, without saying where; name the game instead.
    std::atomic<bool> finished = false;
    std::thread watchdog([&] {
        long lastGame = -1;
        long lastClick = -1;
        int quiet = 0;
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const long game = bot.GameNumber();
            const long click = bot.ClickInGame();
            quiet = game == lastGame && click == lastClick ? quiet + 1 : 0;
            lastGame = game;
            lastClick = click;
            if (quiet == 600) {
                std::cerr << "soak: no click finished for a minute at game " << game << ", click " << click
                          << "; replay: PLENKO_SOAK_SEED=" << seed << " " << gamesVariable << "=" << game + 1
                          << std::endl;
                std::abort();
            }
        }
    });
    bool failed = false;
    try {
        for (long game = 0; game < games; ++game)
            bot.PlayGame(game);
    } catch (const std::exception &failure) {
        failed = true;
        ADD_FAILURE() << failure.what() << "\n  at " << bot.Where() << "\n  replay: PLENKO_SOAK_SEED=" << seed
                      << " " << gamesVariable << "=" << bot.GameNumber() + 1;
    }
    finished = true;
    watchdog.join();
    return !failed;
}

std::uint64_t SoakSeed() { return EnvNumber("PLENKO_SOAK_SEED", std::random_device{}() * 0x100000001ULL); }

// One soak run: the seed of PLENKO_SOAK_SEED and the count of games that
// `gamesVariable` sets (`fallback` if it is unset), told at the start so that
// any run can be played again, and the bot that plays them.
struct TSoakRun {
    TSoakRun(const char *who, const char *gamesVariable, long fallback, TPlayer player)
        : Seed(SoakSeed()), Games(static_cast<long>(EnvNumber(gamesVariable, fallback))), Variable(gamesVariable),
          Bot(Seed, player)
    {
        std::cout << who << "seed " << Seed << ", " << Games << " games (PLENKO_SOAK_SEED, " << Variable << ")"
                  << std::endl;
    }

    // Plays the games and times them; false when a game broke a rule, told as
    // a failure.
    bool Play()
    {
        const auto started = std::chrono::steady_clock::now();
        if (!PlayGames(Bot, Seed, Games, Variable))
            return false;
        Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return true;
    }

    const std::uint64_t Seed;
    const long Games;
    const char *const Variable;
    TSoakBot Bot;
    double Seconds = 0;
};

TEST(Soak, BotPlaysWholeGamesThroughClicksKeepingEveryInvariant)
{
    TSoakRun run("soak: ", "PLENKO_SOAK_GAMES", PLENKO_SOAK_DEFAULT_GAMES, TPlayer::Random);
    if (!run.Play())
        return;
    const TTotals &totals = run.Bot.Totals();
    std::cout << "soak: " << totals.Games << " games (" << totals.LimitedGames << " limited), " << totals.Clicks
              << " clicks, " << totals.MidGameExits << " left mid-game, " << totals.Saves << " saved and loaded ("
              << totals.FileSaves << " through a file), " << totals.Turns << " turns of the figure, "
              << totals.Lines << " rows removed, " << totals.LevelUps << " cleared-board bonuses, "
              << totals.GrownLimits << " limited games whose limit grew; " << run.Seconds << " s" << std::endl;
    // Every board size must have been played when the run is long enough to
    // make that all but certain.
    if (run.Games >= 2000) {
        for (int width = 8; width <= 12; ++width) {
            for (int height = 8; height <= 22; ++height) {
                EXPECT_GT(totals.BySize[static_cast<std::size_t>(width)][static_cast<std::size_t>(height)], 0)
                    << "no game of " << width << " by " << height;
            }
        }
    }
}

TEST(Soak, HintBotPlaysLongGamesWithRowsSpeedChangesAndClearedBoards)
{
    TSoakRun run("soak: hint bot, ", "PLENKO_SOAK_HINT_GAMES", PLENKO_SOAK_HINT_DEFAULT_GAMES, TPlayer::Hint);
    if (!run.Play())
        return;
    const TTotals &totals = run.Bot.Totals();
    std::cout << "soak: hint bot " << totals.Games << " games, " << totals.Figures << " figures, "
              << totals.HintTurns << " turns on the hint's mark, " << totals.Clicks << " clicks, " << totals.Saves
              << " saved and loaded, " << totals.Lines << " rows removed, " << totals.ClearedBoards
              << " cleared-board bonuses (" << totals.LevelUps << " levels up), " << totals.SpeedChanges
              << " games whose speed changed; " << run.Seconds << " s" << std::endl;
    // What the hint bot is here for: the paths that random clicks rarely reach.
    // With the default count each is all but certain; a short run set by hand
    // may miss them.
    if (run.Games >= PLENKO_SOAK_HINT_DEFAULT_GAMES) {
        EXPECT_GT(totals.Lines, 0) << "the hint bot removed no row";
        EXPECT_GT(totals.SpeedChanges, 0) << "no hint bot's game changed speed";
        EXPECT_GT(totals.ClearedBoards, 0) << "the hint bot never cleared the board";
    }
}

} // namespace
