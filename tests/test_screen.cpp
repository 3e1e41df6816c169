// The screen framework: the click pass and relayout pass, the shared state's
// switches, records, turn actions and loading.

#include "UBestGames.h"
#include "EngineFixtures.h"
#include "GameParts.h"
#include "UCore.h"
#include "UDrawBox.h"
#include "UDrawSimple.h"
#include "UIntFile.h"
#include "UOption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// An item that logs what it is asked and can flip the game state on a click.
class TLoggingItem : public TDrawSimple {
public:
    TLoggingItem(std::string name, TLog &log, bool inMenuOnly, bool startsGame)
        : name(std::move(name)), log(log), inMenuOnly(inMenuOnly), startsGame(startsGame)
    {
    }
    // Flipping the page here happens in the middle of the box's pass, so items later in the list
    // answer AcceptsClicks against the new page.
    void Click(int x, int y) override
    {
        log.push_back(name + ".Click(" + std::to_string(x) + "," + std::to_string(y) + ")");
        if (startsGame)
            Common->Page = TPage::Game;
    }
    // The question is logged before it is answered, so a refusal still leaves a trace and the
    // tests can tell "asked and refused" from "not asked". Clearing accepting refuses on both
    // pages.
    bool AcceptsClicks() override
    {
        log.push_back(name + ".AcceptsClicks");
        return accepting && (inMenuOnly ? Common->Page == TPage::Menu : Common->Page == TPage::Game);
    }
    // Only "b" says yes, whatever the page, so a full pass logs three NeedsRelayout entries and
    // one Relayout, right after the question to "b".
    bool NeedsRelayout() override
    {
        log.push_back(name + ".NeedsRelayout");
        return name == "b";
    }
    void Relayout() override { log.push_back(name + ".Relayout"); }
    // The page changes only when the key is also taken; an "a" that refuses the key is logged but
    // leaves the menu up, so "b" still refuses its turn.
    bool Key(const TKeyPress &key) override
    {
        log.push_back(name + ".Key(" + std::to_string(static_cast<int>(key.Key)) + (key.Shift ? "+shift" : "") +
                      ")");
        if (startsGame && takesKeys)
            Common->Page = TPage::Game;
        return takesKeys;
    }
    // The "+common" suffix would appear if the shared state were already set at this point, which
    // makes the order of the two steps visible in the log.
    void Prepare() override { log.push_back(name + ".Prepare" + (Common ? "+common" : "")); }
    bool IsShown() override { return true; }
    // Each item fills the same 10 by 10 square, so the colour left there tells which one painted
    // last.
    void Paint(TCanvas &canvas) override
    {
        canvas.SetBrushColor(color);
        canvas.FillRect(0, 0, 10, 10);
    }

    // An item whose colour is not set paints black, the same as the cleared background.
    TColor color = 0;
    bool takesKeys = false;
    bool accepting = true;

private:
    std::string name;
    // A reference to the screen's log, shared by its items so that their entries interleave in
    // call order; the log must outlive the item.
    TLog &log;
    // True ties the item to the menu page, false to the game page; there is no item that accepts
    // on both.
    bool inMenuOnly;
    bool startsGame;
};

// A box with three logging items. The log is declared before the box because members are destroyed
// in reverse order: the items refer to it and have to go first. They keep a reference into this
// object, so it must not be copied or moved.
struct TScreen {
    TMenuOptions options;
    TLog log;
    std::unique_ptr<TDrawBox> box;

    // "a" is a menu item that starts a game, "b" a game item and "c" a plain menu item. The
    // expected logs below depend on this order and on these flags.
    TScreen()
    {
        box = std::make_unique<TDrawBox>(options, [this](TItemList &list) {
            list.push_back(std::make_unique<TLoggingItem>("a", log, true, true));
            list.push_back(std::make_unique<TLoggingItem>("b", log, false, false));
            list.push_back(std::make_unique<TLoggingItem>("c", log, true, false));
        });
    }
    // The game in play, as the session shows it to the screen.
    const TCore *core() const { return box->Common->Core(); }
    // The cast holds because the constructor's callback puts nothing but TLoggingItem in the list;
    // 0, 1 and 2 are "a", "b" and "c".
    TLoggingItem &Item(int i) { return static_cast<TLoggingItem &>(*box->Items[static_cast<std::size_t>(i)]); }
};

TEST(DrawBox, PreparesEachItemBeforeHandingItTheSharedState)
{
    TScreen screen;
    // No entry ends in "+common", so Prepare ran while Common was still null; the loop below then
    // finds it set.
    EXPECT_EQ(screen.log, (TLog{"a.Prepare", "b.Prepare", "c.Prepare"}));
    for (auto &item : screen.box->Items)
        EXPECT_EQ(item->Common, screen.box->Common.get());
}

TEST(DrawBox, AsksEachItemAtItsOwnTurnSoAnEarlierClickChangesWhoAccepts)
{
    TScreen screen;
    // Drops the three Prepare entries, so the log compared below holds the click's own calls
    // alone.
    screen.log.clear();
    screen.box->ClickAt(5, 6);
    // "a" starts a game: "b" (game item) now accepts the same click, "c" (menu item) no longer does.
    EXPECT_EQ(screen.log, (TLog{"a.AcceptsClicks", "a.Click(5,6)", "b.AcceptsClicks", "b.Click(5,6)",
                                "c.AcceptsClicks", "a.NeedsRelayout", "b.NeedsRelayout", "b.Relayout",
                                "c.NeedsRelayout"}));
}

TEST(DrawBox, RunsTheRelayoutPassAfterAClickThatNoItemTakes)
{
    TScreen screen;
    // With accepting off, the refusals do not depend on the page or the point clicked.
    for (int i = 0; i < 3; ++i)
        screen.Item(i).accepting = false;
    screen.log.clear();
    screen.box->ClickAt(1000, 1000);
    EXPECT_EQ(screen.log, (TLog{"a.AcceptsClicks", "b.AcceptsClicks", "c.AcceptsClicks", "a.NeedsRelayout",
                                "b.NeedsRelayout", "b.Relayout", "c.NeedsRelayout"}));
}

TEST(DrawBox, OffersAKeyToAcceptingItemsUntilOneTakesItThenLaysOut)
{
    struct TCase {
        const char *what;
        // In list order: "a", "b", "c".
        std::array<bool, 3> takesKeys;
        TLog log;
    };
    // Key logs the key as its number, so the expected entries are built from the same cast rather
    // than a literal.
    const std::string escape = std::to_string(static_cast<int>(TKey::Escape));
    const std::vector<TCase> cases{
        {"nobody takes it: still the relayout pass",
         {false, false, false},
         {"a.AcceptsClicks", "a.Key(" + escape + "+shift)", "b.AcceptsClicks", "c.AcceptsClicks",
          "c.Key(" + escape + "+shift)", "a.NeedsRelayout", "b.NeedsRelayout", "b.Relayout", "c.NeedsRelayout"}},
        {"the last menu item takes it",
         {false, true, true},
         {"a.AcceptsClicks", "a.Key(" + escape + "+shift)", "b.AcceptsClicks", "c.AcceptsClicks",
          "c.Key(" + escape + "+shift)", "a.NeedsRelayout", "b.NeedsRelayout", "b.Relayout", "c.NeedsRelayout"}},
        // "a" starts a game with the key: the game item "b", which would accept it
        // now, must not get the same key (Enter would start and play at once).
        {"the first taker ends the pass",
         {true, true, true},
         {"a.AcceptsClicks", "a.Key(" + escape + "+shift)", "a.NeedsRelayout", "b.NeedsRelayout", "b.Relayout",
          "c.NeedsRelayout"}},
    };
    for (const TCase &c : cases) {
        // A new screen for each case, as the last one leaves the page at the game and would change
        // who accepts.
        TScreen screen;
        for (int i = 0; i < 3; ++i)
            screen.Item(i).takesKeys = c.takesKeys[static_cast<std::size_t>(i)];
        screen.log.clear();
        screen.box->KeyAt({TKey::Escape, true});
        EXPECT_EQ(screen.log, c.log) << c.what;
    }
}

TEST(DrawBox, RenderFillsTheClientAreaBlackAndPaintsItemsInListOrder)
{
    TScreen screen;
    QImage &buffer = screen.box->Buffer->Image();
    // A colour that is neither black nor an item's, so that pixels Render leaves alone can be told
    // from those it clears.
    buffer.fill(QColor(0x12, 0x34, 0x56));
    // "b" keeps its black. The square turns red, then black, then green, and a reversed order
    // would end in red.
    screen.Item(0).color = 0xFF0000;
    screen.Item(2).color = 0x00FF00;
    screen.box->Render();
    EXPECT_EQ(buffer.pixel(3, 3) & 0xFFFFFF, 0x00FF00u); // the last item painted wins
    // Outside the items' square but inside the client area; the next check takes the area's last
    // pixel, at column 571 and row 409, so the area is 572 by 410.
    EXPECT_EQ(buffer.pixel(100, 100) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(buffer.pixel(571, 409) & 0xFFFFFF, 0x000000u);
    // Beyond the client area the buffer is never cleared again.
    EXPECT_EQ(buffer.pixel(572, 0) & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(buffer.pixel(0, 410) & 0xFFFFFF, 0x123456u);
}

TEST(DrawCommon, InRectIsStrictOnAllFourSides)
{
    struct TCase {
        int left, top, width, height, x, y;
        bool inside;
    };
    // With left 10 and width 30, x is inside from 11 to 39, and both 10 and 40 are out. A width of
    // 1 leaves no whole number between 10 and 11, so nothing is inside; a 2 by 2 rectangle at
    // 10,20 holds the single point 11,21.
    const std::vector<TCase> cases{
        {10, 20, 30, 40, 11, 21, true},  {10, 20, 30, 40, 39, 59, true},  {10, 20, 30, 40, 10, 30, false},
        {10, 20, 30, 40, 40, 30, false}, {10, 20, 30, 40, 20, 20, false}, {10, 20, 30, 40, 20, 60, false},
        {10, 20, 1, 40, 10, 30, false},  {10, 20, 1, 40, 11, 30, false},  {10, 20, 30, 0, 20, 20, false},
        {10, 20, 2, 2, 11, 21, true},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TDrawCommon::InRect(c.left, c.top, c.width, c.height, c.x, c.y), c.inside)
            << c.left << "," << c.top << "," << c.width << "," << c.height << " at " << c.x << "," << c.y;
}

TEST(DrawCommon, StateSwitchesKeepThePageAndResetTheStrip)
{
    TScreen screen;
    TDrawCommon &common = *screen.box->Common;
    EXPECT_TRUE(common.Page == TPage::Menu);
    EXPECT_TRUE(common.BasicPage);
    // Both values are moved away from what a new game could leave by chance: the flag has to
    // survive NewGame, the 7 has to become 0.
    common.BasicPage = false;
    common.FutureOffset = 7;
    common.NewGame();
    EXPECT_FALSE(common.Page == TPage::Menu);
    EXPECT_TRUE(common.Page == TPage::Game);
    EXPECT_EQ(common.FutureOffset, 0);
    EXPECT_FALSE(common.BasicPage);
    common.RaiseFutureOffset(5);
    // The smaller value comes second on purpose: raising keeps the maximum, so the offset stays at
    // 5. LeaveGame does not reset it either.
    common.RaiseFutureOffset(3);
    EXPECT_EQ(common.FutureOffset, 5);
    common.LeaveGame();
    EXPECT_TRUE(common.Page == TPage::Menu);
    EXPECT_EQ(common.FutureOffset, 5);
    EXPECT_FALSE(common.BasicPage);
    EXPECT_NE(screen.core(), nullptr); // the finished game stays until the next one
}

TEST(DrawCommon, NewGameBuildsTheKindThatLimitedSelectsWithReachReady)
{
    for (bool limited : {true, false}) {
        TScreen screen;
        screen.options.SetLimited(limited);
        screen.box->Common->NewGame();
        ASSERT_NE(screen.core(), nullptr);
        EXPECT_EQ(screen.core()->Limited(), limited);
        // Read straight after NewGame, with no turn or relayout pass between, so the reach has to
        // be worked out by NewGame itself.
        EXPECT_EQ(screen.core()->DownReach().Get(screen.core()->Falling().Column + 2, screen.core()->Falling().Row + 2),
                  1);
    }
}

TEST(DrawCommon, RecordsTakeTheHigherScoreOrTheSameScoreWithFewerRows)
{
    struct TCase {
        int recordScore, recordLines, score, lines, newScore, newLines;
    };
    const std::vector<TCase> cases{
        {1000, 5, 1200, 9, 1200, 9}, // higher score wins even with more rows
        {1000, 5, 1000, 3, 1000, 3}, // same score, fewer rows
        {1000, 5, 1000, 5, 1000, 5}, // same score, same rows
        {1000, 5, 1000, 8, 1000, 5}, // same score, more rows
        {1000, 5, 900, 1, 1000, 5},  // lower score, even with fewer rows
        {0, 0, 0, 0, 0, 0},
    };
    for (const TCase &c : cases) {
        TScreen screen;
        screen.options.SetRecordScore(c.recordScore);
        screen.options.SetRecordLines(c.recordLines);
        // A game with these counters, played from its load on: the screen's
        // view of the game in play cannot write them.
        std::unique_ptr<TCore> game = TCore::Create(screen.options.Settings());
        // The counters are written while the test still owns the game; after LoadGame takes it
        // over, core() gives only a const view.
        TGameParts::Counters(*game).Score = c.score;
        TGameParts::Counters(*game).Rows = c.lines;
        screen.box->LoadGame(std::move(game));
        screen.box->Common->LeaveGame();
        EXPECT_EQ(screen.options.RecordScore(), c.newScore) << c.score << "/" << c.lines;
        EXPECT_EQ(screen.options.RecordLines(), c.newLines) << c.score << "/" << c.lines;
    }
}

// The engine's part of a saved game, as the screen's loads read it.
using fixtures::EngineBytes;

// The board hands the session one turn: it is the engine's turn, played on the
// game in play, and the hint of the position before goes.
TEST(DrawCommon, PlayTurnPlaysTheEnginesTurnAndDropsTheHint)
{
    for (const TTurn turn : {TTurn{TTurnKind::Fall, 3}, TTurn{TTurnKind::Right, 2}, TTurn{TTurnKind::Left, 2},
                             TTurn{TTurnKind::Turn, 0}, TTurn{TTurnKind::Drop, 0}}) {
        TScreen screen;
        screen.box->Common->NewGame();
        screen.box->Common->ShowHint();
        // Without a hint here, the null check at the end would pass even if PlayTurn never dropped
        // it.
        ASSERT_NE(screen.box->Common->Hint(), nullptr);
        // Cloned before the turn, so the copy starts from the same position and serves as the
        // reference: the engine plays the turn on it directly, while the session plays it on the
        // original.
        const auto copy = screen.core()->Clone();

        EXPECT_EQ(screen.box->Common->PlayTurn(turn), copy->Play(turn));

        EXPECT_EQ(EngineBytes(*screen.core()), EngineBytes(*copy));
        EXPECT_EQ(screen.core()->DownReach(), copy->DownReach());
        EXPECT_EQ(screen.box->Common->Hint(), nullptr);
    }
}

TEST(DrawCommon, LoadGameSwitchesToTheGameAndRunsTheRelayoutPass)
{
    TMenuOptions options;
    // A fresh TMenuOptions is limited, so the unlimited setting found after the load can only come
    // from the saved bytes and not from the screen's own options.
    options.SetLimited(false);
    auto saved = TCore::Create(options.Settings());
    std::istringstream in(EngineBytes(*saved), std::ios::binary);
    TIntReader reader(in);

    TScreen screen;
    // Cleared so that a "b.Relayout" found below was logged by the load.
    screen.log.clear();
    screen.box->LoadGame(reader);
    EXPECT_TRUE(screen.box->Common->Page == TPage::Game);
    ASSERT_NE(screen.core(), nullptr);
    EXPECT_EQ(screen.core()->Board(), saved->Board());
    EXPECT_EQ(screen.core()->Settings(), saved->Settings());
    EXPECT_EQ(screen.core()->Counters(), saved->Counters());
    EXPECT_NE(std::find(screen.log.begin(), screen.log.end(), "b.Relayout"), screen.log.end());
}

TEST(DrawCommon, LoadThatFailsHalfWayKeepsTheOldEngineAndTheMenu)
{
    TMenuOptions options;
    auto saved = TCore::Create(options.Settings());
    const std::string bytes = EngineBytes(*saved);
    std::string badKind = bytes;
    // Changes the first byte and keeps the length, so the data is complete but invalid, unlike the
    // two cases that run out of bytes.
    badKind[0] = 1;

    struct TCase {
        std::string bytes;
        bool invalid; // damaged rather than short
    };
    const std::vector<TCase> cases{{bytes.substr(0, bytes.size() - 1), false}, {"", false}, {badKind, true}};
    for (const TCase &c : cases) {
        TScreen screen;
        // Starting and leaving a game gives the screen an old engine to keep while the page is
        // back at the menu.
        screen.box->Common->NewGame();
        screen.box->Common->LeaveGame();
        const TCore *before = screen.core();
        std::istringstream in(c.bytes, std::ios::binary);
        TIntReader reader(in);
        if (c.invalid)
            EXPECT_THROW(screen.box->LoadGame(reader), EInvalidSave);
        else
            EXPECT_THROW(screen.box->LoadGame(reader), EInOutError);
        // Compares pointers: the very same game object has to remain, not an equal one rebuilt
        // after the failure.
        EXPECT_EQ(screen.core(), before);
        EXPECT_TRUE(screen.box->Common->Page == TPage::Menu);
        EXPECT_FALSE(screen.box->Common->Page == TPage::Game);
    }
}

} // namespace

// A game is counted once, when it ends or is left; a game played on after a
// save and a load is one game per load.
TEST(DrawCommon, GameEndIsToldOncePerGameAcrossSaveLoadLeaveAndGameOver)
{
    // Drops figures until the game ends. The limit of 200 turns keeps a game that never ends from
    // hanging the test; the assertion then fails, though it returns from this lambda only. The
    // pointer must be the game now in play, so callers fetch it after NewGame or LoadGame.
    const auto dropToTheEnd = [](TDrawCommon &common, const TCore *core) {
        for (int turn = 0; turn < 200 && !core->IsGameOver(); ++turn)
            common.PlayTurn({TTurnKind::Drop, 0});
        ASSERT_TRUE(core->IsGameOver());
    };
    struct TCase {
        const char *what;
        std::function<void(TScreen &, std::string &saved)> play;
        TGameStats stats;
    };
    const std::vector<TCase> cases{
        {"leaving without a game", [](TScreen &s, std::string &) { s.box->Common->LeaveGame(); }, {}},
        {"a game left", [](TScreen &s, std::string &) {
             s.box->Common->NewGame();
             s.box->Common->PlayTurn({TTurnKind::Drop, 0});
             s.box->Common->LeaveGame();
             // Leaving a second time must add nothing: the expected count stays at one game.
             s.box->Common->LeaveGame();
         }, {1, 0, 0, 0, 0}},
        {"a game over, then left", [&](TScreen &s, std::string &) {
             s.box->Common->NewGame();
             // The game already ends here, so the LeaveGame after it must not count it again; the
             // case expects one game, not two.
             dropToTheEnd(*s.box->Common, s.core());
             s.box->Common->LeaveGame();
         }, {1, 1, 0, 0, 0}},
        {"saved, left, loaded, played to its end", [&](TScreen &s, std::string &saved) {
             s.box->Common->NewGame();
             s.box->Common->PlayTurn({TTurnKind::Drop, 0});
             // Taken before the scored copy replaces this game, so the later load resumes the
             // position after one drop, without the score of 40.
             saved = EngineBytes(*s.core());
             std::unique_ptr<TCore> scored = s.core()->Clone();
             TGameParts::Counters(*scored).Score = 40;
             TGameParts::Counters(*scored).Rows = 1;
             // Replaces the game in play without leaving it. That first game adds nothing: the two
             // games expected are this copy, left with its 40 points, and the one loaded from the
             // bytes and played to its end.
             s.box->LoadGame(std::move(scored));
             s.box->Common->LeaveGame();
             std::istringstream in(saved, std::ios::binary);
             TIntReader reader(in);
             s.box->LoadGame(reader);
             dropToTheEnd(*s.box->Common, s.core());
             s.box->Common->LeaveGame();
         }, {2, 1, 1, 40, 40}},
        {"loaded and left at once", [](TScreen &s, std::string &saved) {
             s.box->Common->NewGame();
             saved = EngineBytes(*s.core());
             std::istringstream in(saved, std::ios::binary);
             TIntReader reader(in);
             // Unlike the case above, the first game is left before the load, so it counts as one
             // game and the loaded one as the second.
             s.box->Common->LeaveGame();
             s.box->LoadGame(reader);
             s.box->Common->LeaveGame();
         }, {2, 0, 0, 0, 0}},
    };
    for (const TCase &c : cases) {
        TScreen screen;
        TBestGames table;
        std::string saved;
        c.play(screen, saved);
        // The screens here keep their default options, so each game falls in the category of a
        // default TOption; a case that changed an option would need its own category.
        const TCategory category = CategoryOf(TOption());
        // The ends are collected after the whole case has run, so one reported twice shows up as
        // too high a count in the table.
        for (const TGameEnd &end : screen.box->Session().TakeNews().Ended) {
            EXPECT_EQ(end.Category, category) << c.what;
            CountGameEnd(table, end, false);
        }
        EXPECT_EQ(table.Categories[category].Stats, c.stats) << c.what;
    }
}

// A loaded game belongs to the figure limit it started with, not to the one
// its rows' skill bonus grew it to before the save.
TEST(DrawCommon, LoadedGameIsCountedUnderTheFigureLimitItStartedWith)
{
    TMenuOptions options;
    options.SetSkill(3);
    options.SetFigureLimit(20);
    auto saved = TCore::Create(options.Settings());
    // Four rows with skill 3, as the engine scores them: twelve figures more.
    TGameParts::Counters(*saved).Rows = 4;
    // Rows, limit and supply move together, as they would in play: 4 rows times skill 3 make 12,
    // and 20 + 12 = 32. The limit at the start can then be worked back from the saved values as 32
    // - 12 = 20.
    SetOption(TGameParts::Settings(*saved), TOptionId::FigureLimit, 32);
    TGameParts::Supply(*saved).AddFigures(12);
    std::istringstream in(EngineBytes(*saved), std::ios::binary);
    TIntReader reader(in);
    TScreen screen;
    screen.box->LoadGame(reader);
    screen.box->Common->LeaveGame();
    const std::vector<TGameEnd> ended = screen.box->Session().TakeNews().Ended;
    // Stops the test here if no end was reported, since the next line reads the first element.
    ASSERT_EQ(ended.size(), 1U);
    EXPECT_EQ(ended[0].Category.FigureLimit, 20);
}
