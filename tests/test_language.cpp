// The language the game's pictures and pages come in: the desktop's, when the
// game has them in it, and English otherwise.

#include "UCanvas.h"
#include "UDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// A failed comparison shows the text, not its UTF-16 code units.
void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using TLanguages = std::vector<std::string>;

TEST(DesktopLanguages, AreTheUiLanguagesUpToTheFirstEnglishOne)
{
    struct TCase {
        const char *Desktop; // as LANGUAGE and LANG make it
        QStringList UiLanguages;
        bool CLocale;
        TLanguages Expected;
    };
    const TCase cases[] = {
        {"LANG=de_DE.UTF-8", {"de-DE", "de-Latn-DE", "de"}, false, {"de"}},
        {"LC_MESSAGES=fr_FR", {"fr_FR"}, false, {"fr"}},
        {"LANGUAGE=pt:it", {"pt", "pt-Latn-BR", "pt-BR", "it", "it-Latn-IT", "it-IT"}, false, {"pt", "it"}},
        // Regression: English asked for first fell through to the next
        // language, whose set exists, as a translator's search for a file does.
        {"LANGUAGE=en:de", {"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"}, false, {}},
        {"LANGUAGE=es:en:de", {"es", "en", "de"}, false, {"es"}},
        {"LANG=C", {"C"}, true, {}},
        {"LANG=C LANGUAGE=de", {"de", "de-Latn-DE", "de-DE"}, true, {}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(LanguagesBeforeEnglish(c.UiLanguages, c.CLocale), c.Expected) << c.Desktop;
}

// Tests run in the source folder, which holds the shipped sets.
TEST(LocalizedDataFile, IsTheFirstLanguagesOwnFileElseTheEnglishOne)
{
    struct TCase {
        const char *File;
        TLanguages Languages;
        const char *Expected;
    };
    const TCase cases[] = {
        {"media/title.bmp", {"de"}, "media/de/title.bmp"},
        {"media/title.bmp", {"pt", "fr"}, "media/fr/title.bmp"},
        {"media/title.bmp", {"pt"}, "media/title.bmp"},
        {"media/title.bmp", {}, "media/title.bmp"},
        // A picture without words is the same in every language: one file.
        {"media/rotateleft.bmp", {"es"}, "media/rotateleft.bmp"},
        {"pages/review.html", {"it"}, "pages/it/review.html"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(FindLocalizedDataFile(c.File, c.Languages), c.Expected) << c.File;
}

// Registered once for each desktop in tests/CMakeLists.txt, which names the
// set the game must show there.
TEST(RunningLanguage, PicksThePicturesOfTheDesktopsLanguage)
{
    const char *expected = std::getenv("PLENKO_EXPECTED_SET");
    if (!expected)
        GTEST_SKIP() << "run by ctest with a desktop's language";
    const std::string set = expected;
    const std::string folder = set == "en" ? "media/" : "media/" + set + "/";
    const auto picture = TBitmap::FromFile("media/title.bmp");
    QImage wanted(QString::fromStdString(folder + "title.bmp"));
    ASSERT_FALSE(wanted.isNull());
    EXPECT_TRUE(picture->Image() == wanted.convertToFormat(QImage::Format_RGB32)) << "not the set of " << set;

    const QString pages = QUrl::fromLocalFile(QDir::current().absoluteFilePath("pages")).toString();
    const QString prefix = set == "en" ? pages + "/" : pages + "/" + QString::fromStdString(set) + "/";
    EXPECT_EQ(RulesPageAddress(), prefix + "review.html");
    EXPECT_EQ(HomePageAddress(), prefix + "index.html");
}

// Each language's pages are the English ones translated: the same files, each
// link leading to a file that is there (the style sheet one folder up).
TEST(TranslatedPages, HaveEveryPageAndNoBrokenLink)
{
    const QStringList pages = {"index.html", "review.html"};
    const QRegularExpression link(R"re((?:href|src)="([^"#:]+)")re");
    for (const char *language : {"de", "fr", "es", "it"}) {
        const QDir folder(QString("pages/") + language);
        for (const QString &page : pages) {
            QFile file(folder.filePath(page));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            EXPECT_TRUE(text.contains(QString("<html lang=\"%1\">").arg(language))) << file.fileName().toStdString();
            for (auto match = link.globalMatch(text); match.hasNext();) {
                const QString target = match.next().captured(1);
                EXPECT_TRUE(QFileInfo::exists(folder.filePath(target)))
                    << file.fileName().toStdString() << " links to " << target.toStdString();
            }
        }
    }
}

} // namespace
