// The secondary windows as they are built: the About window's texts, fonts and
// places, and the web page window's size. Their places on a real screen are
// checked by tests/window/start.sh.

#include "AboutWindow.h"
#include "BestGamesWindow.h"
#include "UOption.h"
#include "WebPageWindow.h"

#include <QApplication>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// A failed comparison shows the text, not its UTF-16 code units.
void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class Windows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "window_tests";
        static char *argv[] = {name, nullptr};
        if (!QApplication::instance())
            application = std::make_unique<QApplication>(argc, argv);
    }
    // Before the program's static objects go, which Qt still needs.
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;
};

TEST_F(Windows, AboutWindowShowsItsThreeLinesAtTheirPlaces)
{
    TForm4 about;
    EXPECT_EQ(about.windowTitle(), QString("About Plenko "));
    EXPECT_EQ(about.size(), QSize(205, 120));
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "the About window can be resized";
    EXPECT_EQ(about.pos(), QPoint(286, 187));
    EXPECT_TRUE(about.isHidden());

    struct TLine {
        const char *Name;
        const QLabel &Label;
        QString Text;
        QPoint Place;
        int Pixels;
        bool Bold;
    };
    const TLine lines[] = {
        {"Label2", about.Label2, "Plenko", {8, 16}, 21, true},
        {"Label1", about.Label1, "Version :Plenko for windows 1.04", {8, 56}, 11, false},
        // The release line's words are the game's own; only its place is fixed.
        {"Label3", about.Label3, about.Label3.text(), {8, 72}, 11, false},
    };
    for (const TLine &line : lines) {
        EXPECT_EQ(line.Label.text(), line.Text) << line.Name;
        EXPECT_FALSE(line.Label.text().isEmpty()) << line.Name;
        EXPECT_EQ(line.Label.pos(), line.Place) << line.Name;
        EXPECT_EQ(line.Label.font().pixelSize(), line.Pixels) << line.Name;
        EXPECT_EQ(line.Label.font().bold(), line.Bold) << line.Name;
        // Each line is shown whole inside the window.
        EXPECT_TRUE(about.rect().contains(line.Label.geometry())) << line.Name;
        EXPECT_GE(line.Label.width(), line.Label.sizeHint().width()) << line.Name;
    }
    about.ensurePolished();
    EXPECT_EQ(about.Label2.palette().color(about.Label2.foregroundRole()), QColor(Qt::black));
    EXPECT_EQ(about.font().family(), QString("MS Sans Serif"));
}

TEST_F(Windows, WebPageWindowIsFixedInSizeAndHiddenUntilAPageOpens)
{
    TForm2 web;
    EXPECT_EQ(web.size(), QSize(594, 450));
    EXPECT_EQ(web.minimumSize(), web.maximumSize()) << "the web page window can be resized";
    EXPECT_EQ(web.pos(), QPoint(100, 33));
    EXPECT_TRUE(web.isHidden());
    EXPECT_EQ(web.WebBrowser1, nullptr) << "the browser is loaded before a page is opened";
}

} // namespace

// The current options' kind first whether it has games or not, then every
// kind with games or statistics; the marked row is the new game's, in the
// first kind only; every part has a name for a screen reader.
TEST_F(Windows, BestGamesWindowPutsTheCurrentKindFirstAndMarksTheNewRow)
{
    TBestGames table;
    TOption small;
    small.SetWidth(8);
    small.Reclamp();
    TOption unlimited;
    unlimited.SetLimited(false);
    const TCategory current = CategoryOf(TOption()), withGames = CategoryOf(small),
                    counted = CategoryOf(unlimited);
    for (int score : {300, 200, 100}) {
        TBestGame game;
        game.Name = "p" + std::to_string(score);
        game.Score = score;
        game.Date = 1797438605;
        table.Enter(withGames, game);
        table.Enter(current, game);
    }
    table.Count(counted, 0, 0, false);
    TCategory empty = current;
    empty.Skill = 3;
    table.Categories[empty];

    TBestGamesWindow window(nullptr);
    window.Show(table, current, 1, {});
    ASSERT_EQ(window.Chooser.count(), 3) << "a kind without games or statistics is not offered";
    EXPECT_EQ(window.Chooser.itemText(0), CategoryCaption(current));
    EXPECT_EQ(window.Chooser.itemText(0), QString("10 x 20, speed 8, level 0, 10 figures, skill 0"));
    EXPECT_EQ(window.Table.rowCount(), 3);
    EXPECT_EQ(window.Table.item(1, 1)->text(), QString("p200"));
    ASSERT_EQ(window.Table.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(window.Table.selectionModel()->selectedRows().front().row(), 1);
    window.Chooser.setCurrentIndex(1);
    EXPECT_TRUE(window.Table.selectionModel()->selectedRows().isEmpty()) << "the mark belongs to the new game's kind";
    window.Chooser.setCurrentIndex(2);
    EXPECT_EQ(window.Table.rowCount(), 0);
    EXPECT_TRUE(window.Statistics.text().startsWith("Games played: 1 ")) << window.Statistics.text().toStdString();

    TBestGamesWindow fresh(nullptr);
    fresh.Show(TBestGames(), counted, -1, "This table is not saved.");
    EXPECT_EQ(fresh.Chooser.count(), 1) << "the current kind is offered even without games";
    EXPECT_EQ(fresh.Chooser.itemText(0), QString("10 x 20, speed 8, level 0, unlimited, 1 shown, skill 0"));
    EXPECT_FALSE(fresh.Note.isHidden());
    for (QWidget *part : std::initializer_list<QWidget *>{&window.Chooser, &window.Table, &window.Statistics})
        EXPECT_FALSE(part->accessibleName().isEmpty()) << part->metaObject()->className();
}
