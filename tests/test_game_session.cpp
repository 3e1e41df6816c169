// The game session: what it tells of a game's end, when, and with which
// marks, and how a game ended and closed reaches the record.

#include "EngineFixtures.h"
#include "GameParts.h"
#include "TempFolder.h"
#include "UGameEnd.h"
#include "UGameSession.h"
#include "UKeptGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

// The last figure of a limited game, a bar over two rows it clears: dropping
// it ends the game with 400 points and 2 rows.
std::unique_ptr<TCore> LastFigureClearingTwoRows()
{
    auto core = SmallGame(10, 20, 2);
    PrepareRowsForBar(*core, 2, 3);
    TGameParts::Options(*core).SetFiguresUsed(core->Options().FigureLimit());
    return core;
}

constexpr TTurn Drop{TTurnKind::Drop, 0};
constexpr TTurn Fall{TTurnKind::Fall, 2};

// Whether a game's end carries the mark of a turn taken back: set by any undo
// or restart that took something back before the end, never by one that had
// nothing to take back, and not carried into the next game.
TEST(GameSession, TheEndOfAGameIsMarkedWhenATurnOfItWasTakenBack)
{
    struct TCase {
        const char *What;
        std::function<void(TGameSession &)> BeforeTheEnd;
        bool Marked;
    } cases[] = {
        {"played straight", [](TGameSession &) {}, false},
        {"undo with nothing to take back", [](TGameSession &s) { s.Undo(0); }, false},
        {"restart with nothing to take back", [](TGameSession &s) { s.Restart(0); }, false},
        {"a fall taken back", [](TGameSession &s) {
             s.PlayTurn(Fall);
             s.Undo(0);
         }, true},
        {"a fall taken back and played again", [](TGameSession &s) {
             s.PlayTurn(Fall);
             s.Undo(0);
             s.Redo(0);
         }, true},
        {"restarted", [](TGameSession &s) {
             s.PlayTurn(Fall);
             s.Restart(0);
         }, true},
        {"taken back in the game before", [](TGameSession &s) {
             s.PlayTurn(Fall);
             s.Undo(0);
             s.LeaveGame();
             s.TakeNews();
             s.AdoptGame(LastFigureClearingTwoRows());
         }, false},
    };
    for (const TCase &c : cases) {
        TOption options;
        TGameSession session(options);
        session.AdoptGame(LastFigureClearingTwoRows());
        c.BeforeTheEnd(session);
        ASSERT_TRUE(session.PlayTurn(Drop).GameOver) << c.What;
        const std::vector<TGameEnd> ended = session.TakeNews().Ended;
        ASSERT_EQ(ended.size(), 1U) << c.What;
        EXPECT_EQ(ended[0].TurnTakenBack, c.Marked) << c.What;
        EXPECT_EQ(ended[0].Score, 400) << c.What;
        EXPECT_TRUE(ended[0].Finished) << c.What;
    }
}

// The best-games entry offered for a game carries its mark, so the table
// shows "(turn taken back)"; a table that is not written still counts the
// game but offers nothing.
TEST(GameSession, CountingAGameEndCarriesItsMarkIntoTheOfferedEntry)
{
    TGameEnd end;
    end.Score = 120;
    end.Rows = 3;
    end.Figures = 10;
    end.Finished = true;
    end.TurnTakenBack = true;
    end.Date = 1000;
    TBestGames table;
    const std::optional<TBestGameOffer> offer = CountGameEnd(table, end, true);
    ASSERT_TRUE(offer.has_value());
    EXPECT_TRUE(offer->Game.TurnTakenBack);
    EXPECT_EQ(offer->Game.Score, 120);
    EXPECT_EQ(offer->Game.Figures, 10);
    EXPECT_EQ(offer->Game.Date, 1000);
    EXPECT_EQ(table.Categories[end.Category].Stats, (TGameStats{1, 1, 3, 120, 120}));

    TBestGames readOnly;
    EXPECT_FALSE(CountGameEnd(readOnly, end, false).has_value());
    EXPECT_EQ(readOnly.Categories[end.Category].Stats.Played, 1);
}

// Regression guard for a game counted twice: the statistics are written when
// the window hears of the end, and a kill right after that brought the ended
// game back from the kept file, to be ended and counted again. The kept game
// must be gone by the time its end is told.
TEST(GameSession, TheKeptGameIsRemovedBeforeTheEndIsTold)
{
    TTempFolder folder;
    const std::string path = folder.File(KeptGameFileName);
    TOption options;
    TGameSession session(options);
    session.KeepGameIn(path);
    session.AdoptGame(LastFigureClearingTwoRows());
    ASSERT_TRUE(std::filesystem::exists(path));
    session.PlayTurn(Drop);
    const TGameSession::TNews news = session.TakeNews();
    ASSERT_EQ(news.Ended.size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    EXPECT_TRUE(news.KeepFailures.empty());
}

// A finished game that the window closes on, rather than leaving it, sets the
// record; once, however often the close asks and whatever follows.
TEST(GameSession, AGameEndedAndClosedSetsTheRecordOnce)
{
    TOption options;
    TGameSession session(options);
    session.AdoptGame(LastFigureClearingTwoRows());
    session.PlayTurn(Drop);
    ASSERT_TRUE(session.EndedAndNotLeft());
    EXPECT_EQ(options.RecordScore(), 0) << "the record waits for the leave or the close";
    session.CountEndBeforeClose();
    EXPECT_EQ(options.RecordScore(), 400);
    EXPECT_EQ(options.RecordLines(), 2);
    EXPECT_FALSE(session.EndedAndNotLeft());

    options.SetRecordScore(0);
    session.CountEndBeforeClose();
    session.LeaveGame();
    EXPECT_EQ(options.RecordScore(), 0) << "counted a second time";
    EXPECT_EQ(session.TakeNews().Ended.size(), 1U) << "the end is told once";
}

// A game still in play is not ended by the close: it is kept, and neither the
// record nor the best games hear of it.
TEST(GameSession, AGameInPlayIsNotCountedAtTheClose)
{
    TOption options;
    TGameSession session(options);
    session.AdoptGame(LastFigureClearingTwoRows());
    session.PlayTurn(Fall);
    EXPECT_FALSE(session.EndedAndNotLeft());
    session.CountEndBeforeClose();
    EXPECT_EQ(options.RecordScore(), 0);
    EXPECT_TRUE(session.TakeNews().Ended.empty());
}

} // namespace
