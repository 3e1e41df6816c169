// What assistive technology reads of the client area (UScreenAccessible), read
// headless through QAccessible: the menu's options, the board as a table of
// cells, the counters and the end of a game.

#include "UScreenAccessible.h"
#include "GameParts.h"

#include "main_window.h"
#include "UBoardView.h"
#include "UCore.h"
#include "UDrawCommon.h"
#include "UOption.h"
#include "UViewOptions.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Assistive technology

// Qt delivers accessibility events only to a platform bridge that is active,
// which the offscreen platform has not; the events are heard by the AT-SPI
// reader of tests/window/a11y.sh. Here the tree is read as a reader reads it
// after each event.
class Accessible : public ViewWindow {
protected:
    void SetUp() override { Open(); }
    QAccessibleInterface &Root() { return *QAccessible::queryAccessibleInterface(&View()); }
    void Key(TKey key, bool shift = false) { window->KeyPress({key, shift}); }
};

TEST_F(Accessible, MenuOptionsAreNamedControlsWithTheirValues)
{
    QAccessibleInterface &root = Root();
    EXPECT_EQ(root.role(), QAccessible::Client);
    std::map<QString, std::pair<QAccessible::Role, QString>> seen;
    for (int i = 0; i < root.childCount(); ++i) {
        QAccessibleInterface *option = root.child(i);
        seen[option->text(QAccessible::Name)] = {option->role(), option->text(QAccessible::Value)};
        EXPECT_EQ(option->parent(), &root);
        EXPECT_EQ(root.indexOfChild(option), i);
    }
    // The basic page of a first start: a limited game of 10 figures on the
    // largest board at the highest speed it allows.
    const std::map<QString, std::pair<QAccessible::Role, QString>> basic{
        {"Game mode", {QAccessible::ComboBox, "limited"}}, {"Speed", {QAccessible::SpinBox, "8"}},
        {"Level", {QAccessible::SpinBox, "0"}},            {"Rotate", {QAccessible::ComboBox, "right"}},
        {"Figures", {QAccessible::SpinBox, "10"}},         {"Skill", {QAccessible::SpinBox, "0"}},
    };
    EXPECT_EQ(seen, basic);
}

TEST_F(Accessible, FocusFollowsTheFocusFrameAndTheValueItsSteps)
{
    EXPECT_EQ(Root().focusChild(), nullptr);
    Key(TKey::Tab);
    QAccessibleInterface *focused = Root().focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->state().focused);
    const QString first = focused->text(QAccessible::Name);
    Key(TKey::Tab);
    EXPECT_NE(Root().focusChild()->text(QAccessible::Name), first);
    // Speed, stepped down with minus.
    while (Root().focusChild()->text(QAccessible::Name) != "Speed")
        Key(TKey::Tab);
    Key(TKey::Minus);
    EXPECT_EQ(Root().focusChild()->text(QAccessible::Value), "7");
}

TEST_F(Accessible, BoardIsATableOfCellsSayingWhatAClickPlays)
{
    window->Box->Common->NewGame();
    window->Box->ClickAt(1000, 1000);
    window->Redraw();
    QAccessibleInterface &root = Root();
    QAccessibleInterface *board = nullptr;
    std::map<QString, QString> counters;
    for (int i = 0; i < root.childCount(); ++i) {
        QAccessibleInterface *part = root.child(i);
        if (part->role() == QAccessible::Table)
            board = part;
        else
            counters[part->text(QAccessible::Name)] = part->text(QAccessible::Value);
    }
    ASSERT_NE(board, nullptr);
    const std::map<QString, QString> start{{"Score", "0"}, {"Rows", "0"}, {"Figures left", "9"}};
    EXPECT_EQ(counters, start);
    QAccessibleTableInterface *table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 20);
    EXPECT_EQ(table->columnCount(), 10);
    const TCore &core = *window->Box->Common->Core();
    // Every cell against the game: the words of its move.
    std::set<QString> words;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 10; ++c) {
            QAccessibleInterface *cell = table->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c);
            words.insert(cell->text(QAccessible::Name));
            const int right = core.RightReach().Get(c + 1, r + 1);
            const int down = core.DownReach().Get(c + 1, r + 1);
            const bool figure = core.Figure().Shape.Get(c + 1 - core.Falling().Column, r + 1 - core.Falling().Row) == 1;
            if (!figure && right > 0 && down == 0 && core.LeftReach().Get(c + 1, r + 1) == 0) {
                EXPECT_EQ(cell->text(QAccessible::Name), QString("move right %1").arg(right - 1));
            }
            if (!figure && down > 0 && right == 0 && core.LeftReach().Get(c + 1, r + 1) == 0) {
                EXPECT_EQ(cell->text(QAccessible::Name), QString("fall %1").arg(down - 1));
            }
        }
    EXPECT_TRUE(words.count("empty"));
    EXPECT_TRUE(words.count("drop") || words.count("turn"));
    EXPECT_TRUE(words.count("move left 1"));
    EXPECT_TRUE(words.count("fall 3"));
}

// Regression guard: with invisible blocks on, the screen reader named every
// hidden block; it says no more than the screen shows.
TEST_F(Accessible, HiddenBlocksAreEmptyToTheReaderAsOnTheScreen)
{
    for (const bool invisible : {false, true}) {
        SCOPED_TRACE(invisible ? "invisible blocks" : "blocks shown");
        window->Options->SetInvisible(invisible);
        window->Box->Common->NewGame();
        window->Box->ClickAt(1000, 1000);
        Key(TKey::Space);
        window->Redraw();
        const TCore &core = *window->Box->Common->Core();
        QAccessibleTableInterface *table = nullptr;
        for (int i = 0; i < Root().childCount(); ++i)
            if (Root().child(i)->role() == QAccessible::Table)
                table = Root().child(i)->tableInterface();
        ASSERT_NE(table, nullptr);
        int blocks = 0;
        for (int r = 1; r <= core.Settings().Height - 2; ++r)
            for (int c = 1; c <= core.Settings().Width - 2; ++c) {
                const bool figure =
                    core.Figure().Shape.Get(c - core.Falling().Column, r - core.Falling().Row) == 1;
                if (core.Board().Get(c, r) == 0 || figure)
                    continue;
                ++blocks;
                EXPECT_EQ(table->cellAt(r - 1, c - 1)->text(QAccessible::Name), invisible ? "empty" : "block")
                    << "row " << r << ", column " << c;
            }
        EXPECT_EQ(blocks, 4) << "the dropped figure's blocks";
        window->Box->Common->LeaveGame();
    }
}

// Regression guard: zoomed in, the boxes a screen reader and a magnifier get
// for the options, the board and its cells were a zoom factor too small. At
// every zoom each box is the one of actual size scaled from the view's corner.
TEST_F(Accessible, BoxesOfOptionsBoardAndCellsGrowWithTheZoom)
{
    window->show();
    // The boxes at one zoom, relative to the view's corner on the screen.
    const auto boxes = [this](bool inGame) {
        std::vector<QRect> found;
        const QPoint corner = View().mapToGlobal(QPoint(0, 0));
        for (int i = 0; i < Root().childCount(); ++i) {
            QAccessibleInterface *part = Root().child(i);
            if (!part->rect().isEmpty())
                found.push_back(part->rect().translated(-corner));
            if (inGame && part->role() == QAccessible::Table)
                for (const auto &[r, c] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{19, 9}}) {
                    QAccessibleInterface *cell = part->tableInterface()->cellAt(r, c);
                    found.push_back(cell == nullptr ? QRect() : cell->rect().translated(-corner));
                }
        }
        return found;
    };
    for (const bool inGame : {false, true}) {
        SCOPED_TRACE(inGame ? "the game screen" : "the menu");
        if (inGame) {
            window->Box->Common->NewGame();
            window->Box->ClickAt(1000, 1000);
            window->Redraw();
        }
        while (window->Box->Common->View.Zoom > 1)
            Action("ZoomOutAction").trigger();
        const std::vector<QRect> actual = boxes(inGame);
        ASSERT_GT(actual.size(), inGame ? 3u : 5u);
        for (int zoom = 2; zoom <= TViewOptions::MaxZoom; ++zoom) {
            Action("ZoomInAction").trigger();
            ASSERT_EQ(window->Box->Common->View.Zoom, zoom);
            const std::vector<QRect> zoomed = boxes(inGame);
            ASSERT_EQ(zoomed.size(), actual.size());
            for (std::size_t k = 0; k < actual.size(); ++k)
                EXPECT_EQ(zoomed[k], QRect(actual[k].topLeft() * zoom, actual[k].size() * zoom))
                    << "box " << k << " at zoom " << zoom;
        }
    }
}

TEST_F(Accessible, CursorCellTakesTheFocusCountersChangeAfterATurnAndTheEndIsNamed)
{
    window->Box->Common->NewGame();
    window->Box->ClickAt(1000, 1000);
    window->Redraw();
    Key(TKey::Down);
    const TDrawCommon &common = *window->Box->Common;
    QAccessibleInterface *focused = Root().focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->role(), QAccessible::Cell);
    EXPECT_TRUE(focused->state().focused);
    EXPECT_EQ(focused->tableCellInterface()->rowIndex(), common.Cursor.Row - 1);
    EXPECT_EQ(focused->tableCellInterface()->columnIndex(), common.Cursor.Column - 1);
    // Dropping every figure ends the limited game of ten: the figures left count
    // down, the root says the game is over.
    const auto figuresLeft = [this] {
        for (int i = 0; i < Root().childCount(); ++i)
            if (Root().child(i)->text(QAccessible::Name) == "Figures left")
                return Root().child(i)->text(QAccessible::Value).toInt();
        return -1;
    };
    ASSERT_EQ(figuresLeft(), 9);
    for (int left = 9; left > 0 && !window->Box->Common->Core()->IsGameOver(); --left) {
        Key(TKey::Space);
        if (window->Box->Common->Core()->IsGameOver())
            break;
        ASSERT_EQ(figuresLeft(), left - 1);
    }
    if (!window->Box->Common->Core()->IsGameOver())
        Key(TKey::Space);
    ASSERT_TRUE(window->Box->Common->Core()->IsGameOver());
    // The end, with the final counters in the screen's name.
    EXPECT_EQ(Root().text(QAccessible::Name), QString("Game over, score %1, rows %2")
                                                   .arg(window->Box->Common->Core()->Counters().Score)
                                                   .arg(window->Box->Common->Core()->Counters().Rows));
}

} // namespace
