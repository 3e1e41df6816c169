// Game codes and the puzzle of the day: the text round-trips every setting,
// every kind of bad text gets its own answer, and the vectors pin the draws a
// code gives, for this and every later version.

#include "EngineFixtures.h"
#include "UCore.h"
#include "UDailyPuzzle.h"
#include "UGameCode.h"
#include "UGameSession.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

TGameCode CodeOf(const std::string &text)
{
    const TCodeReading reading = ReadGameCode(text);
    EXPECT_EQ(reading.Fault, TCodeFault::None) << text;
    return reading.Code.value_or(TGameCode{});
}

bool SameSettings(const TOption &a, const TOption &b)
{
    for (const TCodeSetting &setting : CodeSettings())
        if (setting.Get(a) != setting.Get(b))
            return false;
    return true;
}

// Every setting at each end of its range (the board at its smallest and
// largest for the ranges that follow it), with seeds at both ends and at
// random: the text reads back as the same game and stays short.
TEST(GameCode, RoundTripsEverySettingAtItsBoundsAndAnySeed)
{
    std::mt19937_64 random(20270102);
    std::vector<std::uint64_t> seeds = {0, 1, UINT64_MAX, 0x8000000000000000ULL};
    for (int i = 0; i < 8; ++i)
        seeds.push_back(random());
    for (const bool largeBoard : {false, true})
        for (const TCodeSetting &setting : CodeSettings())
            for (const bool high : {false, true})
                for (const std::uint64_t seed : seeds) {
                    TGameCode code;
                    code.Settings.SetWidth(largeBoard ? INT_MAX : INT_MIN);
                    code.Settings.SetHeight(largeBoard ? INT_MAX : INT_MIN);
                    setting.Set(code.Settings, high ? INT_MAX : INT_MIN);
                    code.Seed = seed;
                    const std::string text = GameCodeText(code);
                    SCOPED_TRACE(std::string(setting.Name) + (high ? " high " : " low ") + text);
                    EXPECT_LE(text.size(), 40u);
                    const TCodeReading reading = ReadGameCode(text);
                    ASSERT_EQ(reading.Fault, TCodeFault::None);
                    EXPECT_TRUE(SameSettings(reading.Code->Settings, TOption(code.Settings.Settings())));
                    EXPECT_EQ(reading.Code->Seed, seed);
                    EXPECT_EQ(reading.Code->DrawRule, DrawRule);
                }
}

TEST(GameCode, ForgivesSpacesDashesCaseConfusableLettersAndTheLinkScheme)
{
    TGameCode code;
    code.Seed = 0x0123456789ABCDEFULL;
    const std::string text = GameCodeText(code);
    std::string plain;
    for (const char c : text)
        if (c != '-')
            plain += c;
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string confusable;
    for (const char c : text)
        confusable += c == '0' ? 'O' : c == '1' ? 'l' : c;
    for (const std::string &typed : {plain, lower, confusable, " " + text + " \n", "plenko:" + text,
                                     "PLENKO://" + plain, plain.substr(0, 5) + " - " + plain.substr(5)}) {
        const TCodeReading reading = ReadGameCode(typed);
        ASSERT_EQ(reading.Fault, TCodeFault::None) << typed;
        EXPECT_EQ(reading.Code->Seed, code.Seed) << typed;
    }
}

// A symbol for the given value, in the code's alphabet.
char Symbol(int value) { return "0123456789ABCDEFGHJKMNPQRSTVWXYZ"[value]; }

// The symbol that makes the check of `body` (a code without its check) come
// out right, found by trying each: the tests build bad codes that pass the
// check, to reach the faults behind it.
std::string WithCheck(const std::string &body)
{
    for (int value = 0; value < 32; ++value)
        if (ReadGameCode(body + Symbol(value)).Fault != TCodeFault::FailsCheck)
            return body + Symbol(value);
    ADD_FAILURE() << "no check symbol for " << body;
    return body;
}

// The code without dashes or its check.
std::string Body(const TGameCode &code)
{
    std::string body;
    for (const char c : GameCodeText(code))
        if (c != '-')
            body += c;
    body.pop_back();
    return body;
}

TEST(GameCode, EveryKindOfBadCodeGetsItsOwnAnswer)
{
    TGameCode code;
    code.Seed = 77;
    const std::string good = Body(code);
    // The settings' bits start after the rule's five: width's 3, height's 4,
    // speed's 4. Width 8 (raw 0) with speed 8 (raw 8): the speed the width
    // does not allow.
    TGameCode narrow;
    narrow.Settings.SetWidth(8);
    narrow.Settings.SetSpeed(0);
    std::string narrowFast = Body(narrow);
    // Speed 8 is the top bit of speed's four, bit 12 of the code.
    {
        std::vector<int> bits;
        for (const char c : narrowFast) {
            const int v = static_cast<int>(std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ").find(c));
            for (int b = 4; b >= 0; --b)
                bits.push_back((v >> b) & 1);
        }
        bits[5 + 3 + 4] = 1; // speed's top bit: 8
        narrowFast.clear();
        for (std::size_t at = 0; at < bits.size(); at += 5) {
            int v = 0;
            for (int b = 0; b < 5; ++b)
                v = v << 1 | bits[at + static_cast<std::size_t>(b)];
            narrowFast += Symbol(v);
        }
    }
    // Width raw 7: 15, past the widest board.
    std::string tooWide = good;
    tooWide[1] = Symbol(0b11100 | (std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ").find(good[1]) & 0b00011));
    std::string mistyped = WithCheck(good);
    mistyped[10] = mistyped[10] == 'A' ? 'B' : 'A';
    std::string newer = good;
    newer[0] = Symbol(DrawRule + 1);
    std::string ruleZero = good;
    ruleZero[0] = '0';
    // The seed's spare top bit set.
    std::string seedTooLarge = good;
    seedTooLarge[9] = Symbol(16 | static_cast<int>(std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ").find(good[9])));

    const struct {
        const char *What;
        std::string Text;
        TCodeFault Fault;
        const char *Setting;
    } cases[] = {
        {"empty", "", TCodeFault::DoesNotParse, ""},
        {"a letter outside the alphabet", WithCheck(good).replace(4, 1, "U"), TCodeFault::DoesNotParse, ""},
        {"punctuation", "plenko:" + good.substr(0, 10) + "!" + good.substr(10), TCodeFault::DoesNotParse, ""},
        {"a symbol mistyped", mistyped, TCodeFault::FailsCheck, ""},
        {"two neighbours swapped", [&] {
             std::string swapped = WithCheck(good);
             std::size_t at = 1;
             while (swapped[at] == swapped[at + 1])
                 ++at;
             std::swap(swapped[at], swapped[at + 1]);
             return swapped;
         }(), TCodeFault::FailsCheck, ""},
        {"a symbol left out", WithCheck(good).erase(6, 1), TCodeFault::FailsCheck, ""},
        {"too short though its check holds", WithCheck(good.substr(0, 12)), TCodeFault::DoesNotParse, ""},
        {"draw rule 0", WithCheck(ruleZero), TCodeFault::DoesNotParse, ""},
        {"a newer draw rule", WithCheck(newer), TCodeFault::NewerDrawRule, ""},
        {"a newer draw rule with a longer layout", WithCheck(newer + "ABCD"), TCodeFault::NewerDrawRule, ""},
        {"a seed past 64 bits", WithCheck(seedTooLarge), TCodeFault::DoesNotParse, ""},
        {"a width past the widest board", WithCheck(tooWide), TCodeFault::OutOfRange, "Width"},
        {"a speed the width does not allow", WithCheck(narrowFast), TCodeFault::OutOfRange, "Speed"},
    };
    for (const auto &c : cases) {
        const TCodeReading reading = ReadGameCode(c.Text);
        EXPECT_EQ(reading.Fault, c.Fault) << c.What << ": " << c.Text;
        EXPECT_EQ(reading.Setting, c.Setting) << c.What;
        EXPECT_FALSE(reading.Code) << c.What;
    }
}

// Luhn's check in base 32 catches every single changed symbol.
TEST(GameCode, EverySingleMistypedSymbolFailsTheCheck)
{
    TGameCode code;
    code.Seed = 0xFEDCBA9876543210ULL;
    const std::string good = Body(code) + GameCodeText(code).back();
    for (std::size_t at = 0; at < good.size(); ++at)
        for (int value = 0; value < 32; ++value) {
            if (Symbol(value) == good[at])
                continue;
            std::string typo = good;
            typo[at] = Symbol(value);
            EXPECT_EQ(ReadGameCode(typo).Fault, TCodeFault::FailsCheck) << typo;
        }
}

// What a game of the code draws, played through the session's turns: the
// board's debris at the start, then for each figure its kind (in an unlimited
// game the secret choice among the candidates shown before it, which follow
// in brackets), and in a limited game at the end the figures its skill bonus
// added. The turns are chosen by a fixed greedy rule (most rows, then the
// lowest stack) so that rows go and bonus figures come.
std::string Draws(const std::string &text, int figures)
{
    TMenuOptions options;
    TGameSession session(options);
    session.NewGame(CodeOf(text));
    const TCore &game = *session.Core();
    std::string out = "debris ";
    const TField &board = game.Board();
    for (int row = 1; row < board.RowCount() - 1; ++row) {
        std::string cells;
        bool any = false;
        for (int col = 1; col < board.ColCount() - 1; ++col) {
            any = any || board.Get(col, row) != 0;
            cells += board.Get(col, row) != 0 ? '#' : '.';
        }
        if (any)
            out += cells + '/';
    }
    out += " figures ";
    const int limit = game.Settings().FigureLimit;
    for (int figure = 0; figure < figures && !game.IsGameOver(); ++figure) {
        out += std::to_string(game.Falling().Kind);
        if (!game.Limited()) {
            out += '[';
            for (const int kind : game.Supply().ShownCandidates())
                out += std::to_string(kind);
            out += ']';
        }
        // Every way of turning, then moving, then dropping, tried on a copy.
        std::vector<TTurn> best;
        long bestValue = LONG_MIN;
        const int reach = LastSidewaysStep(game.Counters().SpeedInForce);
        for (int turns = 0; turns < 4; ++turns)
            for (const TTurnKind side : {TTurnKind::Fall, TTurnKind::Left, TTurnKind::Right})
                for (int step = 2; step <= (side == TTurnKind::Fall ? 2 : reach); ++step) {
                    std::vector<TTurn> way(static_cast<std::size_t>(turns), TTurn{TTurnKind::Turn, 0});
                    if (side != TTurnKind::Fall)
                        way.push_back({side, step});
                    way.push_back({TTurnKind::Drop, 0});
                    auto copy = game.Clone();
                    int rows = 0;
                    for (const TTurn turn : way) {
                        const TTurnResult result = copy->Play(turn);
                        rows += result.Rows;
                        if (result.Landed)
                            break;
                    }
                    int top = board.RowCount();
                    for (int row = 1; row < copy->Board().RowCount() - 1 && top == board.RowCount(); ++row)
                        for (int col = 1; col < copy->Board().ColCount() - 1; ++col)
                            if (copy->Board().Get(col, row) != 0)
                                top = row;
                    const long value = rows * 1000L + top;
                    if (value > bestValue) {
                        bestValue = value;
                        best = way;
                    }
                }
        for (const TTurn turn : best)
            if (session.PlayTurn(turn).Landed)
                break;
        out += ' ';
    }
    if (game.Limited()) {
        out += "bonus ";
        const std::span<const int> sequence = game.Supply().KnownSequence();
        for (std::size_t at = static_cast<std::size_t>(limit); at < sequence.size(); ++at)
            out += std::to_string(sequence[at]);
    }
    return out;
}

// The draw rule, pinned: these codes give these figures, candidates, secret
// choices, debris and bonus figures on every machine and in every later
// version. Written once from the engine of the first version with codes;
// never to be rewritten. A rule that has to change gets a new number and
// leaves these as they are.
struct TDrawVector {
    const char *What;
    const char *Code;
    int Figures;
    const char *Draws;
};
constexpr TDrawVector DrawVectors[] = {
#include "game_code_vectors.inc"
};

TEST(GameCode, TheVectorsPinTheDrawRule)
{
    for (const TDrawVector &vector : DrawVectors)
        EXPECT_EQ(Draws(vector.Code, vector.Figures), vector.Draws) << vector.What << " " << vector.Code;
}

TEST(GameCode, TwoGamesFromOneCodeAreEqualTurnForTurn)
{
    TGameCode code;
    code.Settings.SetLimited(false);
    code.Settings.SetNextCount(3);
    code.Settings.SetLevel(4);
    code.Settings.SetLevelChange(true);
    code.Seed = 0x5EED;
    TMenuOptions options;
    TGameSession first(options), second(options);
    first.NewGame(CodeOf(GameCodeText(code)));
    second.NewGame(CodeOf(GameCodeText(code)));
    std::mt19937 random(7);
    for (int turn = 0; turn < 400 && !first.Core()->IsGameOver(); ++turn) {
        const TTurn played{static_cast<TTurnKind>(random() % 5), static_cast<int>(2 + random() % 4)};
        const TTurnResult a = first.PlayTurn(played);
        const TTurnResult b = second.PlayTurn(played);
        ASSERT_EQ(a, b) << "turn " << turn;
        ASSERT_EQ(first.Core()->Board().Cells(), second.Core()->Board().Cells()) << "turn " << turn;
        ASSERT_EQ(first.Core()->Falling(), second.Core()->Falling()) << "turn " << turn;
        ASSERT_TRUE(first.Core()->Settings() == second.Core()->Settings()) << "turn " << turn;
        ASSERT_TRUE(first.Core()->Counters() == second.Core()->Counters()) << "turn " << turn;
    }
}

// The code a session gives is the game as it started, and a loaded game has none.
TEST(GameCode, TheSessionGivesTheCodeOfTheGameAsItStarted)
{
    TMenuOptions options;
    options.SetLimited(false);
    options.SetNextCount(2);
    TGameSession session(options);
    session.NewGame();
    ASSERT_TRUE(session.Code());
    const std::string text = GameCodeText(*session.Code());
    for (int turn = 0; turn < 30; ++turn)
        session.PlayTurn({TTurnKind::Drop, 0});
    EXPECT_EQ(GameCodeText(*session.Code()), text);
    const TGameCode again = CodeOf(text);
    EXPECT_TRUE(SameSettings(again.Settings, TOption(options.Settings())));
    EXPECT_EQ(again.Seed, session.Core()->Chance().Seed());
    session.AdoptGame(session.Core()->Clone());
    EXPECT_FALSE(session.Code());
}

// Four-row removals follow the position: a removal of fewer rows is none, and
// one taken back is no longer counted until it is played again.
TEST(GameCode, FourRowRemovalsFollowTheTurnsTakenBack)
{
    for (const int rows : {2, 3, 4}) {
        auto game = fixtures::SmallGame(10, 20, 2);
        fixtures::PrepareRowsForBar(*game, rows, 3);
        TMenuOptions options;
        TGameSession session(options);
        session.AdoptGame(std::move(game));
        const int expected = rows == 4 ? 1 : 0;
        ASSERT_EQ(session.PlayTurn({TTurnKind::Drop, 0}).Rows, rows);
        EXPECT_EQ(session.FourRowRemovals(), expected) << rows;
        session.Undo(0);
        EXPECT_EQ(session.FourRowRemovals(), 0) << rows;
        session.Redo(0);
        EXPECT_EQ(session.FourRowRemovals(), expected) << rows;
        session.Restart(0);
        EXPECT_EQ(session.FourRowRemovals(), 0) << rows;
    }
}

TEST(DailyPuzzle, TheDayIsTheUtcDate)
{
    const struct {
        std::int64_t Seconds;
        const char *Day;
    } cases[] = {
        {0, "1970-01-01"},
        {-1, "1969-12-31"},
        {1798848000 - 1, "2027-01-01"},
        {1798848000, "2027-01-02"},
        {1798848000 + 86399, "2027-01-02"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DayText(UtcDay(c.Seconds)), c.Day) << c.Seconds;
}

// The puzzle of a fixed date is one code, the same for every player; its
// draws are the first of the vectors above.
TEST(DailyPuzzle, EachDateHasItsOwnFixedPuzzle)
{
    const std::int64_t day = UtcDay(1798848000);
    const TGameCode puzzle = PuzzleOfTheDay(day);
    EXPECT_EQ(puzzle.Settings.Width(), 12);
    EXPECT_EQ(puzzle.Settings.Height(), 22);
    EXPECT_TRUE(puzzle.Settings.Limited());
    EXPECT_EQ(puzzle.Settings.FigureLimit(), PuzzleFigures);
    EXPECT_EQ(GameCodeText(puzzle), DrawVectors[0].Code);
    EXPECT_NE(GameCodeText(PuzzleOfTheDay(day + 1)), GameCodeText(puzzle));
}

} // namespace
