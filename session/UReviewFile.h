// The reviews kept with the replays, so that a review once made opens again at once, and a limited game's par.
#pragma once

// The file "reviews.txt" lies beside "replays.txt". It is UTF-8 text, one
// replay's line each, ending in a line feed:
//
//   plenko-reviews 1
//   review<TAB><key><TAB><par><TAB><par line><TAB><figures>
//
// <key> is the replay's ReplayKey, 16 lowercase hexadecimal digits; <par> is
// the par in decimal, or "-" for none; <par line> is the par line's scores
// in decimal separated by single spaces, or "-" when no review is kept;
// <figures> is "-" when no review is kept, else the figures separated by
// single spaces (none for a review of no figure), each
// <landing turn>,<played cells>,<hint's cells>,<played value>,<hint's value>,<score after>
// with the cells as <column>.<row> joined by "/" and the values in the
// shortest decimal that reads back to the same number. A figure's first turn
// is the turn after the one that landed the figure before it, and its grade
// is the grade of its loss by this version's bounds. A line is read only if
// writing what it says gives the same line again; a line that is not
// exactly that is damaged: it is appended to "reviews.txt.damaged" and the
// rest still loads. A first line naming a later version makes the file
// read-only here.

#include "UReplay.h"
#include "UReview.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char *ReviewsFileName = "reviews.txt";
inline constexpr int ReviewsVersion = 1;
// A larger file is none this program wrote (a review of a 1000-figure game
// is some 60 kB, and reviews are kept only for the replays kept): it is left
// alone rather than read into memory.
inline constexpr std::int64_t ReviewsMaxFileBytes = 64 * 1024 * 1024;

// The same replay gives the same key on every machine: a 64-bit FNV-1a hash
// of its start and turns as "replays.txt" writes them.
std::uint64_t ReplayKey(const TReplay &replay);

// What is kept of one replay: its par and its review. The key is the whole
// replay's, so a par found as a game starts is kept under the key of the
// game's replay once that replay is kept.
struct TKeptReview {
    std::optional<int> Par;
    std::optional<TReview> Review;
};
using TKeptReviews = std::map<std::uint64_t, TKeptReview>;

// The line of one replay's review, line feed included. A kept review's par
// is written as the par (a review's own Par is the kept one when read).
std::string ReviewLine(std::uint64_t key, const TKeptReview &kept);
// The whole file: the version line, then the lines in the order of their keys.
std::string ReviewsText(const TKeptReviews &reviews);

struct TReviewsRead {
    TKeptReviews Reviews;
    // Lines that did not read, each without its line feed, in file order.
    std::vector<std::string> Damaged;
    // The first line names a later version.
    bool Newer = false;
};
// Reads a whole file's text. Never fails: what does not read is in Damaged,
// a second line of the same key too.
TReviewsRead ReadReviews(std::string_view text);

struct TReviewsFile {
    TKeptReviews Reviews;
    // Empty if the file may be written; otherwise why not, for the player.
    std::string ReadOnlyBecause;
    // How many damaged lines were moved to DamagedReviewsPath.
    int KeptAside = 0;
};

std::string DamagedReviewsPath(const std::string &path);

// Loads the file at `path`; a missing one holds no review. Damaged lines are
// appended to DamagedReviewsPath and the file is rewritten without them, the
// appending first, so a failure on the way loses no line. A file that cannot
// be opened or read, is not an ordinary file, is too large, or is of a later
// version is left as it is and read-only (ReadOnlyBecause says why).
TReviewsFile LoadReviews(const std::string &path);
// Keeps what `kept` holds for `key` (its par, its review, each only where
// given, beside what the file already holds for the key) and drops the
// reviews of every key not in `replays`, the replays still kept (the key
// itself stays). Under the data folder's lock the file is read again, its
// damaged lines kept aside, and replaced whole. Gives how many damaged lines
// were kept aside. Raises EInOutError on failure, and for a file of a later
// version, which it leaves as it was.
int KeepReview(const std::string &path, std::uint64_t key, const TKeptReview &kept,
               const std::set<std::uint64_t> &replays);
