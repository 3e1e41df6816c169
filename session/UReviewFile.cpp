/*
 * Keeps the results of reviewing replays in a text file, one line for each replay, found again by
 * a hash of the replay's text. ReviewLine writes an entry, and ReadLine accepts a line only if
 * ReviewLine gives it back unchanged. A figure's first turn and grade are not stored but worked
 * out again on reading, from the figure before it and from its two values. Changes go through
 * Rewrite on a fresh reading of the file, and KeepReview uses that moment to drop entries whose
 * replay is gone.
 */
#include "UReviewFile.h"

#include "UBestGames.h"
#include "UIntFile.h"
#include "UReplayFile.h"
#include "UTableFile.h"

#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>

namespace {

constexpr std::string_view VersionWord = "plenko-reviews";
constexpr std::string_view None = "-";

// The items of a list, none in the empty list.
std::vector<std::string_view> Items(std::string_view text, char separator)
{
    // An empty field is ordinary: the review of an unlimited game has no par scores to list.
    return text.empty() ? std::vector<std::string_view>{} : SplitText(text, separator);
}

// A value as ValueText writes it.
std::optional<double> Value(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "1.5x" stops at the x and is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The shortest text that reads back to the same number.
std::string ValueText(double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
    // no closing null, which is why the string is built from the two ends.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

std::string KeyText(std::uint64_t key)
{
    // Sixteen hex digits and the closing null. The zeros in front matter, since ReadLine takes
    // only keys of 16 characters: 255 becomes "00000000000000ff".
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(key));
    return buffer;
}

// Cells (3, 0) and (3, 1) give "3.0/3.1". The comma, space and tab are left out of this form
// because they separate a figure's fields, the figures and the line's fields.
std::string CellsText(const std::vector<TCell> &cells)
{
    std::string text;
    for (const TCell &cell : cells) {
        if (!text.empty())
            text += '/';
        text += std::to_string(cell.Col);
        text += '.';
        text += std::to_string(cell.Row);
    }
    return text;
}

// The reverse of CellsText. An empty text gives no cells and is valid: ReviewLanding leaves Hinted
// empty when the solver weighs nothing.
std::optional<std::vector<TCell>> ReadCells(std::string_view text)
{
    std::vector<TCell> cells;
    for (const std::string_view part : Items(text, '/')) {
        const std::vector<std::string_view> at = SplitText(part, '.');
        if (at.size() != 2)
            return std::nullopt;
        const std::optional<int> col = WholeNumber<int>(at[0]);
        const std::optional<int> row = WholeNumber<int>(at[1]);
        if (!col || !row)
            return std::nullopt;
        cells.push_back({*col, *row});
    }
    return cells;
}

std::string FigureText(const TFigureReview &figure)
{
    return std::to_string(figure.LandingTurn) + ',' + CellsText(figure.Played) + ',' + CellsText(figure.Hinted) +
           ',' + ValueText(figure.PlayedValue) + ',' + ValueText(figure.HintValue) + ',' +
           std::to_string(figure.ScoreAfter);
}

// `firstTurn` comes from the caller, as the text holds only the landing turn.
std::optional<TFigureReview> ReadFigure(std::string_view text, std::size_t firstTurn)
{
    const std::vector<std::string_view> fields = SplitText(text, ',');
    if (fields.size() != 6)
        return std::nullopt;
    TFigureReview figure;
    const std::optional<std::size_t> landing = WholeNumber<std::size_t>(fields[0]);
    std::optional<std::vector<TCell>> played = ReadCells(fields[1]);
    std::optional<std::vector<TCell>> hinted = ReadCells(fields[2]);
    const std::optional<double> playedValue = Value(fields[3]);
    const std::optional<double> hintValue = Value(fields[4]);
    const std::optional<int> scoreAfter = WholeNumber<int>(fields[5]);
    // A landing before the figure's first turn is refused, which keeps the figures in playing
    // order. The two may be equal: a figure can land on its first turn.
    if (!landing || *landing < firstTurn || !played || !hinted || !playedValue || !hintValue || !scoreAfter)
        return std::nullopt;
    figure.FirstTurn = firstTurn;
    figure.LandingTurn = *landing;
    figure.Played = std::move(*played);
    figure.Hinted = std::move(*hinted);
    figure.PlayedValue = *playedValue;
    figure.HintValue = *hintValue;
    // Lost() reads both values, so they must be set before this. A hint of 200 against 40 played
    // loses 160, which is not below 150 but is below 500: an Inaccuracy. If GradeBounds changes,
    // kept reviews are graded anew when read.
    figure.Grade = GradeOf(figure.Lost());
    figure.ScoreAfter = *scoreAfter;
    return figure;
}

std::optional<std::pair<std::uint64_t, TKeptReview>> ReadLine(std::string_view line)
{
    const std::vector<std::string_view> fields = SplitText(line, '\t');
    if (fields.size() != 5 || fields[0] != "review" || fields[1].size() != 16)
        return std::nullopt;
    const std::optional<std::uint64_t> key = WholeNumber<std::uint64_t>(fields[1], 16);
    if (!key)
        return std::nullopt;
    TKeptReview kept;
    if (fields[2] != None) {
        kept.Par = WholeNumber<int>(fields[2]);
        if (!kept.Par)
            return std::nullopt;
    }
    // Both fields are "-" when only a par was kept. With just one of them "-", the line goes on
    // into this block and is refused, as "-" is neither a score nor a figure.
    if (fields[3] != None || fields[4] != None) {
        TReview review;
        review.Par = kept.Par;
        for (const std::string_view score : Items(fields[3], ' ')) {
            const std::optional<int> after = WholeNumber<int>(score);
            if (!after)
                return std::nullopt;
            review.ParScoreAfter.push_back(*after);
        }
        for (const std::string_view text : Items(fields[4], ' ')) {
            // The same rule as in Walk: a figure starts on the turn after the last landing.
            // Landings at turns 4 and 9 give first turns 0 and 5.
            const std::size_t first = review.Figures.empty() ? 0 : review.Figures.back().LandingTurn + 1;
            std::optional<TFigureReview> figure = ReadFigure(text, first);
            if (!figure)
                return std::nullopt;
            review.Figures.push_back(std::move(*figure));
        }
        kept.Review = std::move(review);
    }
    std::pair<std::uint64_t, TKeptReview> read{*key, std::move(kept)};
    // Compares with `read`, since `kept` has been moved from by now. A key in capital hex digits,
    // for one, does not come back the same and makes the line damaged.
    if (ReviewLine(read.first, read.second) != std::string(line) + '\n')
        return std::nullopt;
    return read;
}

TReviewsRead ReadReviewsFile(const std::string &path)
{
    const std::optional<std::string> text =
        ReadWholeFile(path, ReviewsMaxFileBytes, "\"" + path + "\" is larger than the reviews this game writes");
    return text ? ReadReviews(*text) : TReviewsRead{};
}

template <typename TChange> TReviewsRead Rewrite(const std::string &path, TChange &&change)
{
    // Nothing is trimmed here, unlike with the replays; dropping old entries is left to the change
    // passed in.
    return RewriteLineFile(path, DamagedReviewsPath(path), "the reviews are not saved", ReadReviewsFile,
                           [&change](TReviewsRead &now) { change(now.Reviews); },
                           [](const TReviewsRead &now) { return ReviewsText(now.Reviews); });
}

} // namespace

// The 64-bit FNV-1a hash of the replay's start and turns. Date, score and Best are not part of it,
// so clearing Best does not lose the review, and two records with the same start and turns share
// one. The keys are stored in the file, so the hash must stay the same from run to run. The
// multiplication is meant to wrap.
std::uint64_t ReplayKey(const TReplay &replay)
{
    std::uint64_t hash = 14695981039346656037ULL;
    // The cast gives the same key whether plain char is signed or not.
    for (const char c : ReplayText(replay))
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

std::string ReviewLine(std::uint64_t key, const TKeptReview &kept)
{
    // The par is taken from the entry, not from the review inside it; KeepReview and ReadLine keep
    // the two equal.
    std::string line = "review\t" + KeyText(key) + '\t' + (kept.Par ? std::to_string(*kept.Par) : std::string(None));
    if (!kept.Review)
        return line + '\t' + std::string(None) + '\t' + std::string(None) + '\n';
    line += '\t';
    // Puts a space between items only, so an empty list leaves an empty field. That differs from
    // the "-" above, which tells that there is no review at all.
    const auto list = [&line](const auto &items, const auto &text) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (k > 0)
                line += ' ';
            line += text(items[k]);
        }
    };
    list(kept.Review->ParScoreAfter, [](int score) { return std::to_string(score); });
    line += '\t';
    list(kept.Review->Figures, FigureText);
    return line + '\n';
}

std::string ReviewsText(const TKeptReviews &reviews)
{
    std::string text = std::string(VersionWord) + ' ' + std::to_string(ReviewsVersion) + '\n';
    for (const auto &[key, kept] : reviews)
        text += ReviewLine(key, kept);
    return text;
}

TReviewsRead ReadReviews(std::string_view text)
{
    TReviewsRead read;
    const auto keep = [&read](std::pair<std::uint64_t, TKeptReview> &&kept) {
        // Gives false for a key already present, so of two lines with the same key the first one
        // is kept.
        return read.Reviews.emplace(kept.first, std::move(kept.second)).second;
    };
    read.Newer = ReadRecordLines(text, VersionWord, ReadLine, keep, read.Damaged) > ReviewsVersion;
    return read;
}

std::string DamagedReviewsPath(const std::string &path) { return path + ".damaged"; }

TReviewsFile LoadReviews(const std::string &path)
{
    TReviewsFile file;
    // The empty change leaves the entries as they are; those whose replay is gone stay until the
    // next KeepReview.
    file.ReadOnlyBecause = LoadLineFile(
        path, ReadReviewsFile, [](const std::string &at) { return Rewrite(at, [](TKeptReviews &) {}); },
        [&file](TReviewsRead &read) { file.Reviews = std::move(read.Reviews); }, file.KeptAside);
    return file;
}

int KeepReview(const std::string &path, std::uint64_t key, const TKeptReview &kept,
               const std::set<std::uint64_t> &replays)
{
    const auto change = [&](TKeptReviews &reviews) {
        // The entry being kept is spared even if `replays` does not name its key.
        std::erase_if(reviews, [&](const auto &entry) { return entry.first != key && !replays.contains(entry.first); });
        // Makes an empty entry for a new key, or finds the old one to merge into. What `kept`
        // lacks stays: keeping only a par leaves an earlier review in place.
        TKeptReview &now = reviews[key];
        if (kept.Review)
            now.Review = kept.Review;
        // The entry's own par goes before the one in its review; with neither, the par already
        // there stays.
        if (kept.Par)
            now.Par = kept.Par;
        else if (kept.Review && kept.Review->Par)
            now.Par = kept.Review->Par;
        // A line holds a single par, which ReadLine gives to both the entry and its review.
        // Without this, an earlier review would hold its old par in memory after a new par came in
        // alone.
        if (now.Review)
            now.Review->Par = now.Par;
    };
    return static_cast<int>(Rewrite(path, change).Damaged.size());
}
