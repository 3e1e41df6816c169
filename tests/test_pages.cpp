// The addresses of the home and rules pages, as the build's home page setting
// makes them. Built once without the setting and once for each spelling of a
// site folder (see tests/CMakeLists.txt).

#include "UDataFolder.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

// A failed comparison shows the text, not its UTF-16 code units.
void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

#ifdef PLENKO_TEST_SITE
// Regression: "https://host/plenko" without its closing slash led to
// "https://host/review.html", one folder too high.
TEST(PageAddresses, RulesPageIsReviewHtmlInTheConfiguredSiteFolder)
{
    if (std::getenv("PLENKO_EXPECTED_SET"))
        GTEST_SKIP() << "an English desktop's pages";
    EXPECT_EQ(HomePageAddress(), QString(PLENKO_HOME_PAGE));
    EXPECT_EQ(RulesPageAddress(), QString("https://host/plenko/review.html"));
}

// The site is the pages folder published, so a language's pages lie in its
// folder there. Run by ctest on a German desktop, in the source folder, whose
// pages say which languages the game has.
TEST(PageAddresses, OnAGermanDesktopTheSitesGermanPages)
{
    if (!std::getenv("PLENKO_EXPECTED_SET"))
        GTEST_SKIP() << "run by ctest on a German desktop";
    EXPECT_EQ(HomePageAddress(), QString("https://host/plenko/de/index.html"));
    EXPECT_EQ(RulesPageAddress(), QString("https://host/plenko/de/review.html"));
}
#else
// Tests run in the source folder, which holds the shipped pages.
TEST(PageAddresses, WithoutASiteTheShippedPagesAreOpened)
{
    const QString pages = QUrl::fromLocalFile(QDir::current().absoluteFilePath("pages")).toString();
    EXPECT_EQ(HomePageAddress(), pages + "/index.html");
    EXPECT_EQ(RulesPageAddress(), pages + "/review.html");
}

TEST(PageAddresses, PageInFolderTakesTheAddressAsAFolder)
{
    struct TCase {
        const char *Folder;
        const char *Page;
    };
    const TCase cases[] = {
        {"https://host/plenko", "https://host/plenko/review.html"},
        {"https://host/plenko/", "https://host/plenko/review.html"},
        {"https://host", "https://host/review.html"},
        {"https://host/", "https://host/review.html"},
        {"file:///usr/share/plenko/pages", "file:///usr/share/plenko/pages/review.html"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(PageInFolder(c.Folder, "review.html"), QString(c.Page)) << c.Folder;
}
#endif

} // namespace
