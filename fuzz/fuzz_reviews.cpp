// Any bytes as the reviews' file. Reading never fails: every line is a kept
// review or damaged, a second line of a key too. What reads writes back as
// its own line and reads again as the same, and the whole file written from
// what was read reads with nothing damaged.

#include "UReviewFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
[[noreturn]] void Fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "reviews: %s: \"%s\"\n", what, text.c_str());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const TReviewsRead read = ReadReviews(text);
    for (const auto &[key, kept] : read.Reviews) {
        const std::string line = ReviewLine(key, kept);
        const TReviewsRead again = ReadReviews("plenko-reviews 1\n" + line);
        if (again.Reviews.size() != 1 || !again.Damaged.empty() || !again.Reviews.contains(key) ||
            ReviewLine(key, again.Reviews.at(key)) != line)
            Fail("a review read does not read back as written", line);
        if (kept.Review && kept.Review->Par != kept.Par)
            Fail("a review's par is not the kept par", line);
    }
    const std::string whole = ReviewsText(read.Reviews);
    const TReviewsRead wholeAgain = ReadReviews(whole);
    if (!wholeAgain.Damaged.empty() || ReviewsText(wholeAgain.Reviews) != whole)
        Fail("the file written from what was read does not read back", whole);
    if (read.Reviews.empty() && read.Damaged.empty() && !text.empty() && text.find('\n') + 1 != text.size())
        Fail("a text of more than a version line gives neither reviews nor damaged lines", text);
    return 0;
}
