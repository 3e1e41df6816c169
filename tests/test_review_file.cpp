// The reviews' file: a kept par and review read back as written, damaged
// lines set aside and the rest kept, the reviews of replays no longer kept
// dropped, a later version and an oversized file left alone.

#include "LineFileChecks.h"
#include "TempFolder.h"
#include "UIntFile.h"
#include "UReplayFile.h"
#include "UReviewFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds one figure with the same four played and four hinted cells each time, so that figures
// differ just in their turns, values and score. The grade is worked out from the two values and
// not passed in, which keeps it in step with them.
TFigureReview Figure(std::size_t first, std::size_t landing, double played, double hinted, int scoreAfter)
{
    TFigureReview figure;
    figure.FirstTurn = first;
    figure.LandingTurn = landing;
    figure.Played = {{4, 18}, {5, 18}, {6, 18}, {6, 19}};
    figure.Hinted = {{1, 17}, {1, 18}, {1, 19}, {1, 20}};
    figure.PlayedValue = played;
    figure.HintValue = hinted;
    // Has to follow the two value assignments, since the loss is taken from them.
    figure.Grade = GradeOf(figure.Lost());
    figure.ScoreAfter = scoreAfter;
    return figure;
}

// A review of three figures, its values of the kinds the search gives
// (fractions, a line that ends the game, a value below the hint's by a
// hair), and a par line.
TKeptReview SomeReview()
{
    TReview review;
    review.Par = 1700;
    review.ParScoreAfter = {0, 100, 1700};
    // The turn ranges 0-3, 4-4 and 5-11 join without a gap, each figure starting on the turn after
    // the landing before it; the middle one lands on its very first turn. The sum 0.1 + 0.2 needs
    // 17 significant digits to be written exactly, so a writer that rounds to fewer is caught.
    review.Figures = {Figure(0, 3, 1523.4567890123, 1523.4567890123, 0), Figure(4, 4, -20000312.25, 99.5, 100),
                      Figure(5, 11, 0.1 + 0.2, 0.30000000000000004, 100)};
    // The par stands twice, here and inside the review. A test that wants a review without a par
    // must reset both.
    return {1700, review};
}

// Compares field by field, the cells in their stored order and the values by exact equality, so
// the text form must give back the very same doubles. A failed ASSERT leaves this helper only; the
// calling test goes on.
void ExpectSame(const TKeptReview &a, const TKeptReview &b)
{
    EXPECT_EQ(a.Par, b.Par);
    ASSERT_EQ(a.Review.has_value(), b.Review.has_value());
    // Both sides agree on having a review by now, so looking at one is enough before either is
    // dereferenced.
    if (!a.Review)
        return;
    EXPECT_EQ(a.Review->Par, b.Review->Par);
    EXPECT_EQ(a.Review->ParScoreAfter, b.Review->ParScoreAfter);
    ASSERT_EQ(a.Review->Figures.size(), b.Review->Figures.size());
    for (std::size_t k = 0; k < a.Review->Figures.size(); ++k) {
        const TFigureReview &x = a.Review->Figures[k];
        const TFigureReview &y = b.Review->Figures[k];
        EXPECT_EQ(x.FirstTurn, y.FirstTurn);
        EXPECT_EQ(x.LandingTurn, y.LandingTurn);
        ASSERT_EQ(x.Played.size(), y.Played.size());
        ASSERT_EQ(x.Hinted.size(), y.Hinted.size());
        for (std::size_t c = 0; c < x.Played.size(); ++c) {
            EXPECT_EQ(x.Played[c].Col, y.Played[c].Col);
            EXPECT_EQ(x.Played[c].Row, y.Played[c].Row);
        }
        for (std::size_t c = 0; c < x.Hinted.size(); ++c) {
            EXPECT_EQ(x.Hinted[c].Col, y.Hinted[c].Col);
            EXPECT_EQ(x.Hinted[c].Row, y.Hinted[c].Row);
        }
        EXPECT_EQ(x.PlayedValue, y.PlayedValue);
        EXPECT_EQ(x.HintValue, y.HintValue);
        EXPECT_EQ(x.Grade, y.Grade);
        EXPECT_EQ(x.ScoreAfter, y.ScoreAfter);
    }
}

// Two calls with the same seed give equal replays built apart; another seed changes nothing but
// the start.
TReplay SomeReplay(std::uint64_t seed)
{
    TGameCode code;
    code.Settings.SetLimited(true);
    code.Seed = seed;
    return {code, {{TTurnKind::Fall, 3}, {TTurnKind::Drop, 0}}};
}

TEST(ReviewFile, TheKeyIsTheReplays)
{
    const TReplay replay = SomeReplay(1);
    EXPECT_EQ(ReplayKey(replay), ReplayKey(SomeReplay(1)));
    // Fixed, so that every machine and every run finds a review by the same key.
    EXPECT_EQ(ReplayKey(replay), 0x75ee4f483632e3eaULL);
    // The start and the number of turns stay the same, so the key has to depend on what the turns
    // are.
    TReplay otherTurns = replay;
    otherTurns.Turns.back() = {TTurnKind::Fall, 4};
    EXPECT_NE(ReplayKey(otherTurns), ReplayKey(replay));
    EXPECT_NE(ReplayKey(SomeReplay(2)), ReplayKey(replay));
}

TEST(ReviewFile, WhatIsKeptReadsBackAsWritten)
{
    TKeptReview unlimited = SomeReview();
    unlimited.Par.reset();
    unlimited.Review->Par.reset();
    unlimited.Review->ParScoreAfter.clear();
    // The entries cover a par with a review, a par alone, a review without a par, and an empty
    // review without a par. The last must come back as a review with no figures, not as no review.
    // The keys include small ones, a leading zero digit and all 64 bits set.
    const TKeptReviews reviews{
        {0x0123456789abcdefULL, SomeReview()},
        {1, TKeptReview{1200, std::nullopt}},
        {0xffffffffffffffffULL, unlimited},
        {7, TKeptReview{std::nullopt, TReview{}}},
    };
    const std::string text = ReviewsText(reviews);
    const TReviewsRead read = ReadReviews(text);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(read.Damaged.empty()) << read.Damaged.front();
    EXPECT_FALSE(read.Newer);
    ASSERT_EQ(read.Reviews.size(), reviews.size());
    for (const auto &[key, kept] : reviews) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(read.Reviews.contains(key));
        ExpectSame(read.Reviews.at(key), kept);
    }
    // Writing what was read must give the same text again, which also holds the order of the lines
    // steady.
    EXPECT_EQ(ReviewsText(read.Reviews), text);
}

TEST(ReviewFile, DamagedLinesAreSetAsideAndTheRestLoads)
{
    const std::string good = ReviewLine(0x0123456789abcdefULL, SomeReview());
    // Damaged lines are reported without their line end, so the line end is cut off here for
    // comparing.
    const std::string goodLine = good.substr(0, good.size() - 1);
    // Swaps the first match only and reports a pattern the line does not hold. The tabs in
    // "\t1700\t" pick the par field, as the 1700 that ends the par line has a space before it.
    const auto with = [&](const std::string &from, const std::string &to) {
        std::string line = goodLine;
        const std::size_t at = line.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        line.replace(at, from.size(), to);
        return line;
    };
    const std::string other = ReviewLine(2, TKeptReview{300, std::nullopt});
    // Several cases still name a readable number and are refused for their spelling, such as a
    // trailing zero on 1523.4567890123. In the landing case the third figure starts on turn 5,
    // after the landing on 4, so changing its landing from 11 to 4 puts it before its start.
    const struct {
        const char *What;
        std::string Line;
    } cases[] = {
        {"another record word", with("review\t", "reviews\t")},
        {"a field missing", goodLine.substr(0, goodLine.rfind('\t'))},
        {"a field too many", goodLine + "\tmore"},
        {"a key in capitals", with("0123456789abcdef", "0123456789ABCDEF")},
        {"a key too short", with("0123456789abcdef", "123456789abcdef")},
        {"a par with a leading zero", with("\t1700\t", "\t01700\t")},
        {"a par that is no number", with("\t1700\t", "\tpar\t")},
        {"a par line's score with a plus", with("\t0 100 1700\t", "\t0 +100 1700\t")},
        {"two spaces in the par line", with("\t0 100 1700\t", "\t0  100 1700\t")},
        {"a figure's field missing", with("3,4.18/", "4.18/")},
        {"a cell without its row", with("4.18/5.18", "4/5.18")},
        {"a value spelled longer", with("1523.4567890123,", "1523.45678901230,")},
        {"a landing before the figure's first turn", with(" 11,", " 4,")},
        {"a figure without the review", [&] {
             std::string line = other.substr(0, other.size() - 1);
             // Puts a figure in place of the last field of a line that holds just a par, leaving
             // the earlier fields as they are without a review.
             return line.substr(0, line.rfind('\t')) + "\t3,1.1,1.1,0,0,0";
         }()},
    };
    for (const auto &c : cases) {
        // The damaged line stands between two good ones, so reading has to go on after it. Were it
        // accepted, it would take the key of a good line or add a third.
        const std::string text = "plenko-reviews 1\n" + other + c.Line + "\n" + good;
        const TReviewsRead read = ReadReviews(text);
        EXPECT_EQ(read.Damaged, std::vector<std::string>{c.Line}) << c.What;
        EXPECT_EQ(read.Reviews.size(), 2U) << c.What;
    }
    // A second line of the same key is set aside, the first kept.
    const TReviewsRead twice = ReadReviews("plenko-reviews 1\n" + good + good);
    EXPECT_EQ(twice.Reviews.size(), 1U);
    EXPECT_EQ(twice.Damaged, std::vector<std::string>{goodLine});
    // Cut off inside its last line: the line is not taken for a shorter review.
    const TReviewsRead cut = ReadReviews("plenko-reviews 1\n" + other + goodLine.substr(0, goodLine.size() - 3));
    EXPECT_EQ(cut.Reviews.size(), 1U);
    EXPECT_EQ(cut.Damaged.size(), 1U);
}

class ReviewsOnDisk : public testing::Test {
protected:
    // Declared before the path, which is made from it: members are initialized in the order of
    // declaration.
    TTempFolder folder;
    const std::string path = folder.File(ReviewsFileName);
    // Describes this file to the checks shared by the line files. The save passes key 5 as still
    // kept, or the line already there would be dropped; the callbacks hold this fixture and must
    // not outlive it.
    TLineFile<TReviewsFile> File() const
    {
        return {path,
                DamagedReviewsPath(path),
                "plenko-reviews",
                ReviewsVersion,
                ReviewLine(5, SomeReview()),
                ReviewsVersion,
                [this] { return LoadReviews(path); },
                [](const TReviewsFile &file) { return file.Reviews.size(); },
                [this] { return KeepReview(path, 6, {100, std::nullopt}, {5}); }};
    }
};

// The par comes first (when the game starts), the review later; the reviews
// of replays no longer kept go with the next save.
TEST_F(ReviewsOnDisk, KeepingAddsToWhatIsKeptAndDropsWhatNoReplayHolds)
{
    EXPECT_TRUE(LoadReviews(path).Reviews.empty()) << "no file yet";
    // The key being saved stays though the list of kept replays is empty; otherwise the par 1700
    // would be missing at the end.
    ASSERT_EQ(KeepReview(path, 10, {1700, std::nullopt}, {}), 0);
    ASSERT_EQ(KeepReview(path, 11, {900, std::nullopt}, {10}), 0);
    // A review kept without a par leaves the par kept before.
    TKeptReview review = SomeReview();
    review.Par.reset();
    review.Review->Par.reset();
    ASSERT_EQ(KeepReview(path, 10, review, {10, 11}), 0);
    TReviewsFile file = LoadReviews(path);
    EXPECT_EQ(file.ReadOnlyBecause, "");
    ASSERT_EQ(file.Reviews.size(), 2U);
    // Both pars are 1700 again although the last save carried neither: the one kept earlier fills
    // in the review's own par too.
    ExpectSame(file.Reviews.at(10), SomeReview());
    EXPECT_EQ(file.Reviews.at(11).Par, 900);
    EXPECT_FALSE(file.Reviews.at(11).Review.has_value());

    // The list names 10 but not 11, so 11 goes, while 10 and the newly saved 12 make up the two
    // that remain.
    ASSERT_EQ(KeepReview(path, 12, {100, std::nullopt}, {10}), 0);
    file = LoadReviews(path);
    EXPECT_EQ(file.Reviews.size(), 2U);
    EXPECT_FALSE(file.Reviews.contains(11));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{ReviewsFileName}) << "no temporary file left";
}

TEST_F(ReviewsOnDisk, DamagedLinesMoveToTheSideFileAndAreCounted) { ExpectDamagedLinesMoveToTheSideFile(File()); }

TEST_F(ReviewsOnDisk, AFileOfALaterVersionIsReadAndNeverWritten) { ExpectALaterVersionIsReadAndNeverWritten(File()); }

TEST_F(ReviewsOnDisk, AFileLargerThanAnyReviewsIsLeftAlone)
{
    WriteFileText(path, "plenko-reviews 1\n");
    // Growing the file fills it with zero bytes behind a valid header, one byte past the limit, so
    // the test needs no real reviews of that size.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(ReviewsMaxFileBytes) + 1);
    const TReviewsFile file = LoadReviews(path);
    EXPECT_NE(file.ReadOnlyBecause, "");
    EXPECT_TRUE(file.Reviews.empty());
    // Neither the file's size changes nor does a side file appear: the content is not taken for
    // damaged lines.
    EXPECT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(ReviewsMaxFileBytes) + 1);
    EXPECT_FALSE(std::filesystem::exists(DamagedReviewsPath(path)));
}

} // namespace
