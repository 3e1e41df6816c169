// The par of the limited game on the screen: worked out in the background,
// named by Copy Result once known, and shown as "% of par" in the best games.

#include "main_window.h"
#include "EngineFixtures.h"
#include "UBestGamesWindow.h"
#include "UCore.h"
#include "UDrawCommon.h"
#include "UGameCode.h"
#include "UGamePar.h"
#include "UOption.h"
#include "UPar.h"
#include "UReplayFile.h"
#include "UReviewFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

TGameCode ShortLimitedGame(std::uint64_t seed)
{
    TMenuOptions options;
    options.SetLimited(true);
    options.SetFigureLimit(12);
    return TGameCode{TOption(options), seed};
}

int ParOf(const TGameCode &code) { return *Par(*TCore::Create(code.Settings.Settings(), TChance(code.Seed))); }

// The line as it was until the par is known, then the same with it.
TEST_F(ViewWindow, CopyResultNamesTheParOnceItIsKnown)
{
    TMainWindow &plenko = Open();
    const TGameCode code = ShortLimitedGame(777);
    plenko.PlayGameCode(QString::fromStdString(GameCodeText(code)));
    const QString before = plenko.ResultLine();
    EXPECT_EQ(before, "Plenko game " + QString::fromStdString(GameCodeText(code)) +
                          ": 0 points, 0 rows, 0 four-row removals");
    const QString expected = before + ", par " + QString::number(ParOf(code));
    EXPECT_TRUE(QTest::qWaitFor([&] { return plenko.ResultLine() != before; }, 60000));
    EXPECT_EQ(plenko.ResultLine(), expected);
    Action("CopyResultAction").trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

// The replay of a game that ends or is left hears its par: at once when it
// is known, once worked out when it is not; an unlimited game has none.
TEST_F(ViewWindow, AGamesParReachesWhoeverWaitsForIt)
{
    TGamePar par;
    const TGameCode code = ShortLimitedGame(778);
    std::optional<int> heard;
    par.Follow(std::nullopt);
    par.WhenKnown(code, [&](int value) { heard = value; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.has_value(); }, 60000));
    EXPECT_EQ(heard, ParOf(code));
    EXPECT_EQ(par.Of(code), heard);
    std::optional<int> again;
    par.WhenKnown(code, [&](int value) { again = value; });
    EXPECT_EQ(again, heard) << "a known par is told at once";

    TGameCode unlimited = code;
    unlimited.Settings.SetLimited(false);
    bool told = false;
    par.Follow(unlimited);
    par.WhenKnown(unlimited, [&](int) { told = true; });
    EXPECT_FALSE(told);
    EXPECT_FALSE(par.Of(unlimited).has_value());
}

// Regression guard for a par that went on for a game nobody plays: the game
// is left before its par is known, and no par comes.
TEST_F(ViewWindow, AParNobodyWaitsForStopsWhenItsGameGoes)
{
    TGamePar par;
    TGameCode code = ShortLimitedGame(779);
    code.Settings.SetFigureLimit(400);
    par.Follow(code);
    par.Follow(std::nullopt);
    // The worker takes its jobs in turn: once the next one is done, the
    // first has ended.
    std::optional<int> next;
    par.WhenKnown(ShortLimitedGame(780), [&](int value) { next = value; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.has_value(); }, 60000));
    EXPECT_FALSE(par.Of(code).has_value());
}

// A game's par is kept with its replay in the reviews' file, whether the game
// ended or was left before its par was known, and the best games window
// finds it there by the replay.
TEST_F(ViewWindow, AGamesParIsKeptWithItsReplay)
{
    for (const bool played : {true, false}) {
        SCOPED_TRACE(played ? "played to its end" : "left at once");
        std::filesystem::remove(folder.File(ReplaysFileName));
        std::filesystem::remove(folder.File(ReviewsFileName));
        TMainWindow &plenko = Open();
        const TGameCode code = ShortLimitedGame(played ? 781 : 782);
        plenko.PlayGameCode(QString::fromStdString(GameCodeText(code)));
        TDrawCommon &common = *plenko.Box->Common;
        common.PlayTurn({TTurnKind::Drop, 0});
        for (int turn = 0; played && turn < 1000 && !common.Core()->IsGameOver(); ++turn)
            common.PlayTurn({TTurnKind::Drop, 0});
        plenko.Redraw();
        if (!played)
            plenko.LeaveToMenu();
        const std::vector<TReplayRecord> replays = LoadReplays(ReplaysFileName).Replays;
        ASSERT_EQ(replays.size(), 1u);
        const std::uint64_t key = ReplayKey(replays.front().Replay);
        const auto keptPar = [&]() -> std::optional<int> {
            const TKeptReviews kept = LoadReviews(ReviewsFileName).Reviews;
            const auto found = kept.find(key);
            return found == kept.end() ? std::nullopt : found->second.Par;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return keptPar().has_value(); }, 60000));
        EXPECT_EQ(keptPar(), ParOf(code));
        EXPECT_EQ(plenko.MakeBestGamesWindow()->FindPar(replays.front().Replay), ParOf(code));
    }
}

TEST(ShareOfPar, IsTheScoreAsAShareOfThePar)
{
    const struct {
        int Score, Par;
        const char *Shown;
    } cases[] = {{1750, 2000, "87.5"}, {2000, 2000, "100.0"}, {2600, 2000, "130.0"}, {0, 2000, "0.0"}, {500, 0, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(ShareOfPar(c.Score, c.Par), c.Shown) << c.Score << " of " << c.Par;
}

// The new column holds the share where a row's replay has a par and nothing
// elsewhere; the columns before it read as they did.
TEST_F(ViewWindow, TheBestGamesShowTheShareOfParWhereTheReplayHasOne)
{
    TBestGames table;
    TMenuOptions options;
    const TCategory category = CategoryOf(options);
    table.Enter(category, TBestGame{"With par", 1800, 12, 100, 1700000000, false});
    table.Enter(category, TBestGame{"Without", 900, 6, 100, 1700000000, false});
    const TReplay withPar{ShortLimitedGame(1), {}};
    const TReplay withoutPar{ShortLimitedGame(2), {}};
    TBestGamesWindow window(nullptr);
    window.FindReplay = [&](const TCategory &, const TBestGame &game) {
        return game.Name == "With par" ? &withPar : &withoutPar;
    };
    window.FindPar = [&](const TReplay &replay) -> std::optional<int> {
        return &replay == &withPar ? std::optional<int>(2400) : std::nullopt;
    };
    window.Show(table, category, -1, {});
    ASSERT_EQ(window.Table.columnCount(), 7);
    EXPECT_EQ(window.Table.horizontalHeaderItem(6)->text(), "% of par");
    EXPECT_EQ(window.Table.item(0, 1)->text(), "With par");
    EXPECT_EQ(window.Table.item(0, 2)->text(), "1800");
    EXPECT_EQ(window.Table.item(0, 6)->text(), "75.0");
    EXPECT_EQ(window.Table.item(1, 6)->text(), "");
}

} // namespace
