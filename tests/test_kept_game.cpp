// The game kept between runs: when the session writes and removes it, what the
// start does with a kept game it cannot read, and failures that must not stop
// play.

#include "TempFolder.h"
#include "UCore.h"
#include "UDailyPuzzle.h"
#include "UGameSession.h"
#include "UIntFile.h"
#include "UKeptGame.h"
#include "UOption.h"
#include "UReplayFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

namespace fs = std::filesystem;

// The day of the puzzle the tests keep: 2027-01-02.
constexpr std::int64_t Day = 20820;

std::string FileBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A session that keeps its game in a test folder, and the saved-game bytes of
// the game it plays now, to compare the kept file with.
struct TKeeping {
    TTempFolder folder;
    TMenuOptions options;
    TGameSession session{options};
    std::string path = folder.File(KeptGameFileName);
    std::vector<std::string> failures;

    TKeeping() { session.KeepGameIn(path); }
    // Every failure the session has told so far.
    const std::vector<std::string> &Failures()
    {
        for (std::string &why : session.TakeNews().KeepFailures)
            failures.push_back(std::move(why));
        return failures;
    }
    std::string Now()
    {
        const std::string expected = folder.File("expected");
        SaveGameFile(expected, *session.Core());
        const std::string bytes = FileBytes(expected);
        fs::remove(expected);
        return bytes;
    }
    bool Kept() const { return fs::exists(fs::symlink_status(path)); }
};

// The file follows every landing, and only landings, so a kill between two
// loses at most the turns of one figure and a turn costs no write.
TEST(KeptGame, IsWrittenAtTheStartAndAtEveryLandingOnly)
{
    for (const bool limited : {true, false}) {
        TKeeping keeping;
        keeping.options.SetLimited(limited);
        keeping.session.NewGame();
        ASSERT_EQ(FileBytes(keeping.path), keeping.Now()) << "not kept from the start; limited " << limited;
        int landings = 0;
        for (int figure = 0; figure < 3; ++figure) {
            // Two turns within the figure's fall: the file stays as it was.
            const std::string before = FileBytes(keeping.path);
            for (const TTurn turn : {TTurn{TTurnKind::Fall, 2}, TTurn{TTurnKind::Turn, 0}}) {
                ASSERT_FALSE(keeping.session.PlayTurn(turn).Landed);
                EXPECT_EQ(FileBytes(keeping.path), before) << "written on a turn that did not land";
            }
            EXPECT_NE(keeping.Now(), before);
            const TTurnResult result = keeping.session.PlayTurn({TTurnKind::Drop, 0});
            ASSERT_TRUE(result.Landed);
            ASSERT_FALSE(result.GameOver);
            ++landings;
            EXPECT_EQ(FileBytes(keeping.path), keeping.Now()) << "landing " << landings << ", limited " << limited;
        }
        EXPECT_TRUE(keeping.Failures().empty());
    }
}

// The file goes when the game does: left for the menu, or over. A close after
// either keeps nothing, and a new game is kept again.
TEST(KeptGame, IsRemovedWhenTheGameEndsOrIsLeftAndNotWrittenBackAtClose)
{
    const std::vector<std::pair<const char *, std::function<void(TGameSession &)>>> ends{
        {"left", [](TGameSession &session) { session.LeaveGame(); }},
        {"over",
         [](TGameSession &session) {
             for (int turn = 0; turn < 400 && !session.Core()->IsGameOver(); ++turn)
                 session.PlayTurn({TTurnKind::Drop, 0});
             ASSERT_TRUE(session.Core()->IsGameOver());
         }},
    };
    for (const auto &[what, end] : ends) {
        TKeeping keeping;
        keeping.session.NewGame();
        keeping.session.PlayTurn({TTurnKind::Drop, 0});
        ASSERT_TRUE(keeping.Kept());
        end(keeping.session);
        EXPECT_FALSE(keeping.Kept()) << what;
        keeping.session.KeepGame();
        EXPECT_FALSE(keeping.Kept()) << "a game " << what << " came back at close";
        EXPECT_EQ(keeping.folder.Names(), std::vector<std::string>{KeptNotesFileName})
            << what << ": the end waits in the record until it is settled";
        keeping.session.EndSettled();
        EXPECT_TRUE(keeping.folder.Names().empty()) << what;
        keeping.session.NewGame();
        EXPECT_TRUE(keeping.Kept()) << "the next game after one " << what;
        EXPECT_TRUE(keeping.Failures().empty()) << what;
    }
}

// Taking turns back is kept at once, so a crash after an undo does not bring
// the turns back at the next start; an undo of the game's end keeps the game
// again.
TEST(KeptGame, FollowsThePositionThroughUndoRestartAndRedo)
{
    TKeeping keeping;
    TGameSession &session = keeping.session;
    session.NewGame();
    const std::string start = keeping.Now();
    session.PlayTurn({TTurnKind::Drop, 0});
    session.PlayTurn({TTurnKind::Drop, 0});
    session.Undo(0);
    EXPECT_EQ(FileBytes(keeping.path), keeping.Now()) << "undo";
    session.Restart(0);
    EXPECT_EQ(FileBytes(keeping.path), start) << "restart";
    session.Redo(0);
    EXPECT_EQ(FileBytes(keeping.path), keeping.Now()) << "redo of a landing";

    for (int turn = 0; turn < 400 && !session.Core()->IsGameOver(); ++turn)
        session.PlayTurn({TTurnKind::Drop, 0});
    ASSERT_TRUE(session.Core()->IsGameOver());
    ASSERT_FALSE(keeping.Kept());
    session.Undo(0);
    EXPECT_EQ(FileBytes(keeping.path), keeping.Now()) << "undo of the end";
    EXPECT_TRUE(keeping.Failures().empty());
}

// Closing keeps the turns since the last landing too, and is not the game's
// end: neither the record nor the best games hear of it, and the next start
// continues the very game.
TEST(KeptGame, CloseKeepsTheWholePositionWithoutEndingTheGame)
{
    TKeeping keeping;
    keeping.session.NewGame();
    keeping.session.PlayTurn({TTurnKind::Drop, 0});
    keeping.session.PlayTurn({TTurnKind::Right, 2});
    keeping.session.PlayTurn({TTurnKind::Fall, 3});
    const std::string now = keeping.Now();
    ASSERT_NE(FileBytes(keeping.path), now);
    const TMenuOptions records(keeping.options);

    keeping.session.KeepGame();
    EXPECT_EQ(FileBytes(keeping.path), now);
    EXPECT_TRUE(keeping.session.TakeNews().Ended.empty());
    EXPECT_EQ(keeping.options, records);

    TKeptGame::TFound found = TKeptGame(keeping.path).Take();
    ASSERT_NE(found.Game, nullptr);
    EXPECT_TRUE(found.DamagedKeptAs.empty());
    EXPECT_TRUE(found.Damage.empty());
    TMenuOptions nextRun;
    TGameSession next(nextRun);
    next.AdoptGame(std::move(found.Game));
    const std::string continued = keeping.folder.File("continued");
    next.SaveGame(continued);
    EXPECT_EQ(FileBytes(continued), now);
}

// A kept game the start cannot continue is set aside under its name with
// ".damaged", untouched, and the start goes on without it; no file is no game
// and nothing moved.
TEST(KeptGame, OneThatCannotBeReadIsMovedAsideUntouched)
{
    TTempFolder folder;
    TMenuOptions options;
    SaveGameFile(folder.File("whole"), *TCore::Create(options.Settings()));
    const std::string whole = FileBytes(folder.File("whole"));
    std::string wrongKind = whole;
    wrongKind[4] = 7;

    struct TCase {
        const char *what;
        std::function<void(const std::string &path)> make;
        std::string bytes; // what the file held, for ordinary files
        bool damaged;
    };
    const std::vector<TCase> cases{
        {"no file", [](const std::string &) {}, "", false},
        {"cut short", [&](const std::string &path) { WriteBytes(path, whole.substr(0, whole.size() / 2)); },
         whole.substr(0, whole.size() / 2), true},
        {"empty", [](const std::string &path) { WriteBytes(path, ""); }, "", true},
        {"another magic number", [](const std::string &path) { WriteBytes(path, "not a saved game"); },
         "not a saved game", true},
        {"an unknown game kind", [&](const std::string &path) { WriteBytes(path, wrongKind); }, wrongKind, true},
        {"a folder", [](const std::string &path) { fs::create_directory(path); }, "", true},
        {"a named pipe", [](const std::string &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "", true},
    };
    for (const TCase &c : cases) {
        const fs::path own = folder.path / c.what;
        fs::create_directory(own);
        const std::string path = (own / KeptGameFileName).string();
        c.make(path);
        const fs::file_type type = fs::symlink_status(path).type();

        const TKeptGame::TFound found = TKeptGame(path).Take();
        EXPECT_EQ(found.Game, nullptr) << c.what;
        if (!c.damaged) {
            EXPECT_TRUE(found.Damage.empty()) << c.what;
            EXPECT_TRUE(TTempFolder::NamesIn(own).empty()) << c.what;
            continue;
        }
        EXPECT_EQ(found.DamagedKeptAs, DamagedPath(path)) << c.what;
        EXPECT_NE(found.Damage.find(path), std::string::npos) << c.what << ": " << found.Damage;
        EXPECT_EQ(TTempFolder::NamesIn(own), std::vector<std::string>{std::string(KeptGameFileName) + ".damaged"})
            << c.what;
        EXPECT_EQ(fs::symlink_status(found.DamagedKeptAs).type(), type) << c.what;
        if (type == fs::file_type::regular) {
            EXPECT_EQ(FileBytes(found.DamagedKeptAs), c.bytes) << c.what;
        }
    }
}

// Regression guard: a link at the kept game's name that led to a folder, a
// device or a file that is no saved game had what it led to renamed, wherever
// it was (a "Documents" folder became "Documents.damaged"), and the next
// landing wrote a game there. The link itself is moved aside in the player's
// folder, what it leads to stays as it was, the message says what was found,
// and the next write makes a file of the game's own; a link to a saved game
// is followed.
TEST(KeptGame, ALinkToAnythingButASavedGameIsItselfMovedAsideAndWhatItLeadsToStays)
{
    struct TCase {
        const char *what;
        // Makes what the link leads to at `target`; false if it cannot here.
        std::function<bool(const std::string &target)> make;
        const char *found; // in the message, with the link's text
        bool game = false;
    };
    const std::vector<TCase> cases{
        {"a folder", [](const std::string &t) { return fs::create_directory(t); }, "is a link to a folder"},
        {"a file that is no saved game", [](const std::string &t) { WriteBytes(t, "my notes"); return true; },
         "is a link to the file"},
        {"a named pipe", [](const std::string &t) { return ::mkfifo(t.c_str(), 0600) == 0; },
         "is a link to a named pipe"},
        {"a character device",
         [](const std::string &t) { return ::mknod(t.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         "is a link to a character device"},
        {"nothing", [](const std::string &) { return true; }, "is a dangling link"},
        {"a saved game",
         [](const std::string &t) {
             SaveGameFile(t, *TCore::Create(FirstStartSettings()));
             return true;
         },
         "", true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        TTempFolder folder;
        const fs::path play = folder.path / "play";
        const fs::path elsewhere = folder.path / "elsewhere";
        fs::create_directories(play);
        fs::create_directories(elsewhere);
        const std::string target = (elsewhere / "Documents").string();
        if (!c.make(target)) {
            std::cout << "cannot make " << c.what << " here, not tried\n";
            continue;
        }
        const fs::file_type targetType = fs::symlink_status(target).type();
        const std::vector<std::string> there = TTempFolder::NamesIn(elsewhere);
        const std::string path = (play / KeptGameFileName).string();
        fs::create_symlink(target, path);

        TKeptGame kept(path);
        const TKeptGame::TFound found = kept.Take();
        EXPECT_EQ(TTempFolder::NamesIn(elsewhere), there) << "what the link leads to was moved";
        EXPECT_EQ(fs::symlink_status(target).type(), targetType);
        if (c.game) {
            ASSERT_NE(found.Game, nullptr);
            EXPECT_TRUE(found.Damage.empty());
            EXPECT_TRUE(found.LinkFound.empty());
            EXPECT_TRUE(fs::is_symlink(path));
            continue;
        }
        EXPECT_EQ(found.Game, nullptr);
        EXPECT_NE(found.Damage.find(c.found), std::string::npos) << found.Damage;
        EXPECT_NE(found.Damage.find(target), std::string::npos) << found.Damage;
        EXPECT_NE(("is " + found.LinkFound).find(c.found), std::string::npos) << found.LinkFound;
        EXPECT_EQ(found.DamagedKeptAs, DamagedPath(path));
        EXPECT_EQ(TTempFolder::NamesIn(play), std::vector<std::string>{std::string(KeptGameFileName) + ".damaged"});
        ASSERT_TRUE(fs::is_symlink(found.DamagedKeptAs));
        EXPECT_EQ(fs::read_symlink(found.DamagedKeptAs).string(), target);

        kept.Keep(*TCore::Create(FirstStartSettings()), false);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "the next write did not make a file of its own";
        EXPECT_EQ(TTempFolder::NamesIn(elsewhere), there);
        if (targetType == fs::file_type::regular) {
            EXPECT_EQ(FileBytes(target), "my notes");
        }
    }
}

// A kept game that cannot be written is said, every time, to whoever listens,
// and play goes on.
TEST(KeptGame, FailedWritesAreReportedAndPlayGoesOn)
{
    TKeeping keeping;
    keeping.session.NewGame();
    // The name taken by a folder with something in it: no rename can replace it.
    fs::remove(keeping.path);
    fs::create_directories(fs::path(keeping.path) / "inside");

    const TTurnResult landed = keeping.session.PlayTurn({TTurnKind::Drop, 0});
    EXPECT_TRUE(landed.Landed);
    keeping.session.PlayTurn({TTurnKind::Drop, 0});
    keeping.session.KeepGame();
    ASSERT_EQ(keeping.Failures().size(), 3u);
    for (const std::string &failure : keeping.Failures())
        EXPECT_NE(failure.find("The game could not be kept in \"" + keeping.path + "\""), std::string::npos) << failure;
    EXPECT_TRUE(fs::is_directory(keeping.path));
}

} // namespace

namespace {

// Plays drops until a figure lands, so the kept game is written again.
void Land(TGameSession &session)
{
    for (int turn = 0; turn < 50; ++turn)
        if (session.PlayTurn({TTurnKind::Drop, 0}).Landed)
            return;
    FAIL() << "no landing";
}

// Plays the game to its end with drops and gives the end told.
TGameEnd PlayToTheEnd(TGameSession &session)
{
    for (int turn = 0; turn < 2000 && !session.Core()->IsGameOver(); ++turn)
        session.PlayTurn({TTurnKind::Drop, 0});
    const std::vector<TGameEnd> ended = session.TakeNews().Ended;
    EXPECT_EQ(ended.size(), 1U);
    return ended.empty() ? TGameEnd{} : ended.back();
}

} // namespace

// Regression guard for the mark of a turn taken back lost at the close: the
// saved-game layout has no room for it, so a game undone, closed and
// continued was entered unmarked. The notes beside the kept game carry it to
// the game they name, and to no other.
TEST(KeptGame, TheMarkOfATurnTakenBackOutlivesTheCloseAndNoOtherGameTakesIt)
{
    struct TCase {
        const char *What;
        // Plays the first run, which ends by closing.
        std::function<void(TKeeping &)> FirstRun;
        bool Marked;
    } cases[] = {
        {"undone and closed", [](TKeeping &k) {
             Land(k.session);
             k.session.Undo(0);
             k.session.KeepGame();
         }, true},
        {"undone, played on and closed", [](TKeeping &k) {
             Land(k.session);
             k.session.Undo(0);
             Land(k.session);
             Land(k.session);
             k.session.KeepGame();
         }, true},
        {"killed between the notes and the game they name", [](TKeeping &k) {
             Land(k.session);
             k.session.Undo(0);
             const std::string before = FileBytes(k.path);
             Land(k.session);
             WriteBytes(k.path, before);
         }, true},
        {"played straight", [](TKeeping &k) {
             Land(k.session);
             k.session.KeepGame();
         }, false},
        {"a fresh game after the undone one", [](TKeeping &k) {
             Land(k.session);
             k.session.Undo(0);
             k.session.LeaveGame();
             k.session.EndSettled();
             k.session.NewGame();
             Land(k.session);
         }, false},
        {"another game put under the kept game's name", [](TKeeping &k) {
             Land(k.session);
             k.session.Undo(0);
             TMenuOptions other;
             other.SetWidth(7);
             SaveGameFile(k.path, *TCore::Create(other.Settings()));
         }, false},
    };
    for (const TCase &c : cases) {
        TKeeping first;
        first.options.SetLimited(true);
        first.options.SetFigureLimit(12);
        first.session.NewGame();
        c.FirstRun(first);
        ASSERT_TRUE(first.Kept()) << c.What;

        // The next start, as the window does it: the game, then its notes.
        TKeptGame kept(first.path);
        TKeptGame::TFound found = kept.Take();
        ASSERT_NE(found.Game, nullptr) << c.What;
        EXPECT_EQ(found.TurnTakenBack, c.Marked) << c.What;
        EXPECT_TRUE(found.NotesDamage.empty()) << c.What << ": " << found.NotesDamage;
        TMenuOptions options;
        TGameSession next(options);
        next.AdoptGame(std::move(found.Game));
        next.KeepGameIn(std::move(kept), found.TurnTakenBack);
        // Played on and closed once more: the mark rides along.
        Land(next);
        next.KeepGame();
        TKeptGame again(first.path);
        TKeptGame::TFound third = again.Take();
        EXPECT_EQ(third.TurnTakenBack, c.Marked) << c.What << ", continued a second time";
        TGameSession last(options);
        last.AdoptGame(std::move(third.Game));
        last.KeepGameIn(std::move(again), third.TurnTakenBack);
        EXPECT_EQ(PlayToTheEnd(last).TurnTakenBack, c.Marked) << c.What;
    }
}

// An end that a kill caught after its notes were written and before the kept
// game went is counted from the notes at the next start; the kept game is
// not continued (to be ended and counted again) but removed.
TEST(KeptGame, AGameWhoseEndWaitsInTheNotesIsNotContinued)
{
    TKeeping keeping;
    keeping.options.SetLimited(true);
    keeping.options.SetFigureLimit(12);
    keeping.session.NewGame();
    Land(keeping.session);
    TKeptGame kept(keeping.path);
    kept.Take();
    TGameEnd end;
    end.Score = 70;
    end.Date = 1234;
    kept.KeepEnd(end);
    ASSERT_TRUE(keeping.Kept());

    TKeptGame::TFound found = TKeptGame(keeping.path).Take();
    EXPECT_EQ(found.Game, nullptr);
    ASSERT_TRUE(found.End.has_value());
    EXPECT_EQ(found.End->End, end);
    EXPECT_FALSE(keeping.Kept()) << "the ended game stays to be continued";
    EXPECT_EQ(keeping.folder.Names(), std::vector<std::string>{KeptNotesFileName});
}

// The notes read back only as this program writes them: every key, in any
// order, with a later version's keys ignored; a later version's notes are not
// used; anything else is damage, and nothing of it is used.
TEST(KeptGame, TheNotesReadAsWrittenAndNothingElse)
{
    TKeptNotes full;
    full.Game = 0x0123456789abcdefULL;
    full.Previous = 0xfedcba9876543210ULL;
    full.TurnTakenBack = true;
    full.End = TPendingEnd{TGameEnd{TCategory{}, 1200, 9, 40, true, true, 1767225600, std::nullopt}, TGameStats{3, 2, 20, 1500, 1200}};
    full.EndedGame = 0x1111111111111111ULL;
    const std::string text = full.Text();
    EXPECT_EQ(text, "plenko-kept-game 1\n"
                    "game=0123456789abcdef\n"
                    "previous=fedcba9876543210\n"
                    "taken-back=1\n"
                    "end=1200 9 40 1 1 1767225600\n"
                    "end-category=10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0\n"
                    "ended-game=1111111111111111\n"
                    "counted-as=3 2 20 1500 1200\n");
    EXPECT_EQ(ReadKeptNotes(text).Record, full);
    EXPECT_TRUE(ReadKeptNotes(text).Damage.empty());

    const std::string head = "plenko-kept-game 1\n";
    struct TCase {
        const char *What;
        std::string Text;
        // Read as this, or damaged when null.
        std::optional<TKeptNotes> Reads;
    };
    TKeptNotes marked;
    marked.Game = 0x0123456789abcdefULL;
    marked.TurnTakenBack = true;
    const std::string puzzle = GameCodeText(PuzzleOfTheDay(Day));
    TKeptNotes puzzleNotes;
    puzzleNotes.Code = puzzle;
    puzzleNotes.PuzzleDay = Day;
    std::string mistyped = puzzle;
    mistyped[2] = mistyped[2] == 'A' ? 'B' : 'A';
    const std::string endLines = "end=1200 9 40 1 0 1767225600\n"
                                 "end-category=10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0\n";
    TKeptNotes puzzleEnd;
    puzzleEnd.End = TPendingEnd{TGameEnd{TCategory{}, 1200, 9, 40, true, false, 1767225600, Day}, std::nullopt};
    const std::string other = GameCodeText(PuzzleOfTheDay(Day + 1));
    const std::vector<TTurn> turns{{TTurnKind::Right, 2}, {TTurnKind::Fall, 0}, {TTurnKind::Turn, 0}, {TTurnKind::Drop, 0}};
    TKeptNotes codeReplayNotes = puzzleNotes;
    codeReplayNotes.PuzzleDay.reset();
    codeReplayNotes.Replay = TReplay{PuzzleOfTheDay(Day), turns, std::nullopt};
    const TLoadedStart loaded{SavedGameWords(*TCore::Create(FirstStartSettings(), TChance(9))), 9};
    std::string loadedLines = "replay-start=loaded 9";
    for (const std::int32_t word : loaded.Words)
        loadedLines += " " + std::to_string(word);
    loadedLines += "\nreplay-turns=R2FTD\n";
    TKeptNotes continuedNotes;
    continuedNotes.Replay = TReplay{loaded, turns, TReplayOrigin{PuzzleOfTheDay(Day), 7}};
    EXPECT_EQ(continuedNotes.Text(), head + loadedLines + "replay-from=7 code " + puzzle + "\n")
        << "a replay is written as read";
    std::string lower = puzzle;
    for (char &symbol : lower)
        symbol = static_cast<char>(std::tolower(static_cast<unsigned char>(symbol)));
    const std::vector<TCase> cases{
        {"keys in another order, a later key", head + "taken-back=1\nreplay=ABCD-1234\ngame=0123456789abcdef\n", marked},
        {"nothing but the first line", head, TKeptNotes{}},
        {"empty", "", std::nullopt},
        {"another format", "plenko-best-games 1\n", std::nullopt},
        {"no line feed at the end", head + "taken-back=1", std::nullopt},
        {"a line without a key", head + "taken-back\n", std::nullopt},
        {"a mark that is not 1", head + "taken-back=2\n", std::nullopt},
        {"a key twice", head + "taken-back=1\ntaken-back=1\n", std::nullopt},
        {"a short fingerprint", head + "game=0123456789abcde\n", std::nullopt},
        {"a fingerprint in capitals", head + "game=0123456789ABCDEF\n", std::nullopt},
        {"an end without its kind", head + "end=1200 9 40 1 1 1767225600\n", std::nullopt},
        {"an end with a word too few",
         head + "end=1200 9 40 1 1\nend-category=10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0\n",
         std::nullopt},
        {"a number with a leading zero",
         head + "end=01200 9 40 1 1 1\nend-category=10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0\n",
         std::nullopt},
        {"a count without an end", head + "counted-as=3 2 20 1500 1200\n", std::nullopt},
        {"a code and its puzzle", head + "code=" + puzzle + "\npuzzle=2027-01-02\n", puzzleNotes},
        {"a code that does not parse", head + "code=ABCD-1234\n", std::nullopt},
        {"a code that fails its check", head + "code=" + mistyped + "\n", std::nullopt},
        {"a code not as the game writes it", head + "code=" + lower + "\n", std::nullopt},
        {"a puzzle without its code", head + "puzzle=2027-01-02\n", std::nullopt},
        {"a puzzle of another day's code", head + "code=" + puzzle + "\npuzzle=2027-01-03\n", std::nullopt},
        {"a date that is no day", head + "code=" + puzzle + "\npuzzle=2027-02-30\n", std::nullopt},
        {"a date with the time", head + "code=" + puzzle + "\npuzzle=2027-01-02T00:00:00Z\n", std::nullopt},
        {"a puzzle's end", head + endLines + "end-puzzle=2027-01-02\n", puzzleEnd},
        {"a puzzle's date without its end", head + "end-puzzle=2027-01-02\n", std::nullopt},
        {"a puzzle's end on a day that is none", head + endLines + "end-puzzle=2027-13-02\n", std::nullopt},
        {"a code's replay so far", head + "code=" + puzzle + "\nreplay-start=code " + puzzle + "\nreplay-turns=R2FTD\n",
         codeReplayNotes},
        {"a continued game's replay", head + loadedLines + "replay-from=7 code " + puzzle + "\n", continuedNotes},
        {"a replay without its turns", head + "code=" + puzzle + "\nreplay-start=code " + puzzle + "\n", std::nullopt},
        {"turns without their start", head + "replay-turns=R2FTD\n", std::nullopt},
        {"where it came from without the replay", head + "replay-from=7 code " + puzzle + "\n", std::nullopt},
        {"a replay of another code", head + "code=" + puzzle + "\nreplay-start=code " + other + "\nreplay-turns=D\n",
         std::nullopt},
        {"a code's replay without the code", head + "replay-start=code " + puzzle + "\nreplay-turns=D\n", std::nullopt},
        {"turns that do not read", head + "code=" + puzzle + "\nreplay-start=code " + puzzle + "\nreplay-turns=X\n",
         std::nullopt},
        {"a loaded start that is no saved game", head + "replay-start=loaded 9 1 2 3\nreplay-turns=D\n", std::nullopt},
        {"a continued game's turn that is no number", head + loadedLines + "replay-from=x code " + puzzle + "\n",
         std::nullopt},
    };
    for (const TCase &c : cases) {
        const TKeptNotesRead read = ReadKeptNotes(c.Text);
        EXPECT_EQ(read.Damage.empty(), c.Reads.has_value()) << c.What << ": " << read.Damage;
        EXPECT_EQ(read.Record, c.Reads.value_or(TKeptNotes{})) << c.What;
    }
    EXPECT_EQ(puzzleEnd.Text(), head + endLines + "end-puzzle=2027-01-02\n") << "a puzzle's end is written as read";
    const TKeptNotesRead later = ReadKeptNotes("plenko-kept-game 2\ntaken-back=yes\n");
    EXPECT_TRUE(later.Newer);
    EXPECT_TRUE(later.Damage.empty());
    EXPECT_EQ(later.Record, TKeptNotes{});
}

// Damaged notes are set aside untouched and the kept game is still continued,
// only without what the notes held.
TEST(KeptGame, DamagedNotesAreSetAsideAndTheGameStillContinues)
{
    TKeeping keeping;
    keeping.session.NewGame();
    const std::string notes = keeping.folder.File(KeptNotesFileName);
    WriteBytes(notes, "plenko-kept-game 1\ntaken-back=maybe\n");
    TKeptGame::TFound found = TKeptGame(keeping.path).Take();
    EXPECT_NE(found.Game, nullptr);
    EXPECT_FALSE(found.TurnTakenBack);
    EXPECT_EQ(found.DamagedNotesKeptAs, DamagedPath(notes));
    EXPECT_NE(found.NotesDamage.find("are damaged"), std::string::npos) << found.NotesDamage;
    EXPECT_EQ(FileBytes(DamagedPath(notes)), "plenko-kept-game 1\ntaken-back=maybe\n");
    EXPECT_FALSE(fs::exists(notes));
}

namespace {

// A game of fixed settings and seed, as a code names it.
TGameCode CodeOf(bool limited, std::uint64_t seed)
{
    TGameCode code;
    code.Settings.SetWidth(8);
    code.Settings.SetHeight(14);
    code.Settings.SetLevel(2);
    code.Settings.SetLimited(limited);
    code.Settings.SetFigureLimit(40);
    code.Settings.SetSkill(2);
    code.Settings.SetNextCount(3);
    code.Settings.SetLevelChange(true);
    code.Seed = seed;
    return code;
}

// Plays the hint's way for `figures` figures, or to the end, on every
// session given, the first one deciding; calls `each` after every landing.
void PlayAlong(std::vector<TGameSession *> sessions, int figures, const std::function<void()> &each)
{
    TGameSession &lead = *sessions.front();
    for (int figure = 0; figure < figures && !lead.Core()->IsGameOver(); ++figure) {
        lead.ShowHint();
        ASSERT_NE(lead.Hint(), nullptr);
        const std::vector<TTurn> way = lead.Hint()->Way;
        for (const TTurn turn : way)
            for (TGameSession *session : sessions)
                session->PlayTurn(turn);
        each();
    }
}

} // namespace

// Regression guard for a kept game that came back with a fresh seed: the
// saved-game layout holds no seed, so a game closed and continued drew other
// figures, candidates, debris and bonus figures than it would have, lost its
// code (Copy Game Code and Copy Result went grey) and a puzzle of the day was
// no longer that puzzle. The notes carry the code to the game they name.
TEST(KeptGame, AKeptGameComesBackWithItsCodeAndDrawsAsItWouldHave)
{
    struct TCase {
        const char *What;
        // Starts the first run's game.
        std::function<void(TGameSession &)> Start;
        // Done to the files between the runs.
        std::function<void(TKeeping &)> Between;
        bool CodeBack;
        std::optional<std::int64_t> DayBack;
        bool NotesDamaged;
    };
    const auto none = [](TKeeping &) {};
    const std::vector<TCase> cases{
        {"a new unlimited game", [](TGameSession &s) { s.NewGame(CodeOf(false, 7)); }, none, true, {}, false},
        {"a limited game of a code", [](TGameSession &s) { s.NewGame(CodeOf(true, 0x5eed)); }, none, true, {}, false},
        {"another seed", [](TGameSession &s) { s.NewGame(CodeOf(false, 0xfedcba9876543210ULL)); }, none, true, {},
         false},
        {"a game of the options", [](TGameSession &s) {
             s.Options().SetLimited(false);
             s.NewGame();
         }, none, true, {}, false},
        {"the puzzle of the day", [](TGameSession &s) { s.NewGame(PuzzleOfTheDay(Day), Day); }, none, true, Day,
         false},
        {"notes of another game", [](TGameSession &s) { s.NewGame(CodeOf(false, 7)); },
         [](TKeeping &k) { SaveGameFile(k.path, *TCore::Create(CodeOf(false, 7).Settings.Settings())); }, false, {}, false},
        {"a code that does not parse", [](TGameSession &s) { s.NewGame(CodeOf(false, 7)); },
         [](TKeeping &k) {
             const std::string notes = k.folder.File(KeptNotesFileName);
             std::string text = FileBytes(notes);
             const std::size_t at = text.find("code=");
             ASSERT_NE(at, std::string::npos) << text;
             text[at + 5] = '*';
             WriteBytes(notes, text);
         },
         false, {}, true},
        {"a loaded game", [](TGameSession &s) { s.AdoptGame(TCore::Create(CodeOf(true, 7).Settings.Settings())); }, none, false,
         {}, false},
    };
    for (const TCase &c : cases) {
        TKeeping first;
        c.Start(first.session);
        const std::optional<TGameCode> started = first.session.Code();
        PlayAlong({&first.session}, 5, [] {});
        first.session.KeepGame();
        c.Between(first);

        TKeptGame kept(first.path);
        TKeptGame::TFound found = kept.Take();
        ASSERT_NE(found.Game, nullptr) << c.What;
        EXPECT_EQ(!found.DamagedNotesKeptAs.empty(), c.NotesDamaged) << c.What << ": " << found.NotesDamage;
        TMenuOptions options;
        TGameSession next(options);
        next.AdoptGame(std::move(found.Game));
        next.KeepGameIn(std::move(kept), found.TurnTakenBack, found.Code, found.PuzzleDay);
        ASSERT_EQ(next.Code().has_value(), c.CodeBack) << c.What;
        EXPECT_EQ(next.PuzzleDay(), c.DayBack) << c.What;
        if (!c.CodeBack)
            continue;
        EXPECT_EQ(GameCodeText(*next.Code()), GameCodeText(*started)) << c.What;

        // Played on side by side with the game that was never closed: the
        // same figures, candidates, bonus figures and debris come, landing
        // by landing, and the continued game is kept with its code again.
        int landing = 0;
        int differsAt = 0;
        PlayAlong({&first.session, &next}, 60, [&] {
            ++landing;
            const TCore &alone = *first.session.Core();
            const TCore &continued = *next.Core();
            const bool same =
                continued.IsGameOver() == alone.IsGameOver() &&
                (alone.IsGameOver() ? std::tuple(continued.Counters().Score, continued.Counters().Rows) ==
                                          std::tuple(alone.Counters().Score, alone.Counters().Rows)
                                    : GameFileBytes(continued) == GameFileBytes(alone));
            if (differsAt == 0 && !same)
                differsAt = landing;
        });
        EXPECT_EQ(differsAt, 0) << c.What << ": the games part at that landing after the close";
        EXPECT_GT(landing, 10) << c.What;
        if (!next.Core()->IsGameOver()) {
            next.KeepGame();
            TKeptGame::TFound again = TKeptGame(first.path).Take();
            ASSERT_TRUE(again.Code.has_value()) << c.What << ", continued a second time";
            EXPECT_EQ(GameCodeText(*again.Code), GameCodeText(*started)) << c.What;
            EXPECT_EQ(again.PuzzleDay, c.DayBack) << c.What;
        }
    }
}

namespace {

// Removes the lines of the notes whose key starts with `prefix`.
void DropNotesLines(TKeeping &keeping, const std::string &prefix)
{
    const std::string notes = keeping.folder.File(KeptNotesFileName);
    std::string text = FileBytes(notes);
    ASSERT_NE(text.find("\n" + prefix), std::string::npos) << text.substr(0, 200);
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at) + 1;
        const std::string line = text.substr(at, end - at);
        if (line.rfind(prefix, 0) != 0)
            kept += line;
        at = end;
    }
    WriteBytes(notes, kept);
}

} // namespace

// Regression guard for the replay of a game closed and continued at the next
// start: it began where the game was continued, and the turns of the run
// before were lost (with a code, it even named the code's start, so that its
// turns played from there showed another game). The notes keep the replay so
// far, and the continued game's replay goes on from it to the game's end.
TEST(KeptGame, AContinuedGamesReplayPlaysBackFromItsRealStart)
{
    struct TCase {
        const char *What;
        std::function<void(TGameSession &)> Start;
        // Done to the files between the runs.
        std::function<void(TKeeping &)> Between;
        // The replay runs from the game's start; else from where it was continued.
        bool FromStart;
    };
    const auto none = [](TKeeping &) {};
    const TReplayOrigin origin{CodeOf(true, 3), 11};
    const std::vector<TCase> cases{
        {"a limited game of a code", [](TGameSession &s) { s.NewGame(CodeOf(true, 0x5eed)); }, none, true},
        {"an unlimited game of a code", [](TGameSession &s) { s.NewGame(CodeOf(false, 7)); }, none, true},
        {"the puzzle of the day", [](TGameSession &s) { s.NewGame(PuzzleOfTheDay(Day), Day); }, none, true},
        {"a loaded game", [](TGameSession &s) { s.AdoptGame(TCore::Create(CodeOf(true, 7).Settings.Settings(), TChance(41))); },
         none, true},
        {"a game continued from a replay",
         [&origin](TGameSession &s) {
             s.AdoptGame(TCore::Create(CodeOf(false, 7).Settings.Settings(), TChance(43)));
             s.ContinuedFrom(origin);
         },
         none, true},
        {"notes of an earlier version, without the replay",
         [](TGameSession &s) { s.NewGame(CodeOf(true, 0x5eed)); },
         [](TKeeping &k) { DropNotesLines(k, "replay-"); }, false},
        {"a replay whose turns lead elsewhere",
         [](TGameSession &s) { s.NewGame(CodeOf(true, 0x5eed)); },
         [](TKeeping &k) {
             const std::string notes = k.folder.File(KeptNotesFileName);
             std::string text = FileBytes(notes);
             const std::size_t at = text.find("replay-turns=");
             ASSERT_NE(at, std::string::npos);
             text.insert(at + 13, "L");
             WriteBytes(notes, text);
         },
         false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        TKeeping first;
        c.Start(first.session);
        // Turns taken back and a figure half moved before the close.
        PlayAlong({&first.session}, 24, [] {});
        first.session.Undo(0);
        first.session.Undo(0);
        first.session.PlayTurn({TTurnKind::Left, 1});
        first.session.KeepGame();
        const std::vector<std::int32_t> closedAt = SavedGameWords(*first.session.Core());
        const std::size_t turnsBeforeClose = first.session.Replay()->Turns.size();
        c.Between(first);

        TKeptGame kept(first.path);
        TKeptGame::TFound found = kept.Take();
        ASSERT_NE(found.Game, nullptr);
        EXPECT_TRUE(found.DamagedNotesKeptAs.empty()) << found.NotesDamage;
        TMenuOptions options;
        TGameSession next(options);
        next.AdoptGame(std::move(found.Game));
        next.KeepGameIn(std::move(kept), found.TurnTakenBack, found.Code, found.PuzzleDay, found.Replay);

        // Played on beside the game that was never closed, with a turn taken
        // back, to its end, and left if it has none.
        PlayAlong({&first.session, &next}, 3, [] {});
        next.Undo(0);
        first.session.Undo(0);
        PlayAlong({&first.session, &next}, 60, [] {});
        ASSERT_EQ(SavedGameWords(*next.Core()), SavedGameWords(*first.session.Core()));
        const std::vector<std::int32_t> final = SavedGameWords(*next.Core());
        const std::optional<TReplay> whole = first.session.Replay();
        ASSERT_TRUE(whole.has_value());
        if (c.FromStart) {
            EXPECT_EQ(next.FourRowRemovals(), first.session.FourRowRemovals()) << "four-row removals of every run";
        }
        next.LeaveGame();
        const TGameSession::TNews news = next.TakeNews();
        ASSERT_EQ(news.Replays.size(), 1u);
        const TReplay &replay = news.Replays.front();

        EXPECT_EQ(SavedGameWords(*ReplayEnd(replay)), final) << "the replay plays back the final bytes";
        if (c.FromStart) {
            EXPECT_EQ(ReplayStartText(replay.Start), ReplayStartText(whole->Start)) << "from the game's start";
            EXPECT_TRUE(replay.Turns == whole->Turns) << "by the never-closed game's turns";
            ASSERT_EQ(replay.From.has_value(), whole->From.has_value());
            if (replay.From) {
                EXPECT_EQ(ReplayOriginText(*replay.From), ReplayOriginText(*whole->From)) << "where it came from";
            }
            EXPECT_EQ(news.Ended.front().Rows, first.session.Core()->Counters().Rows);
        } else {
            const auto *start = std::get_if<TLoadedStart>(&replay.Start);
            ASSERT_NE(start, nullptr) << "a replay from where the game was continued";
            EXPECT_EQ(start->Words, closedAt);
            EXPECT_EQ(replay.Turns.size() + turnsBeforeClose, whole->Turns.size());
        }
    }
}
