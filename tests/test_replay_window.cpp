// The Replays window on a headless main window: it lists what "replays.txt"
// holds, newest first, and says when the file held nothing or was damaged.

#include "main_window.h"
#include "UCore.h"
#include "UReplayFile.h"
#include "UReplaysWindow.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

TReplayRecord CodeRecord(std::int64_t date, int score, int rows)
{
    TGameCode code;
    code.Settings.SetLimited(true);
    code.Seed = 77;
    TReplayRecord record;
    record.Date = date;
    record.Score = score;
    record.Rows = rows;
    record.Figures = 10;
    record.Replay.Start = code;
    record.Replay.Turns = {{TTurnKind::Drop, 0}, {TTurnKind::Fall, 3}};
    return record;
}

TReplayRecord LoadedRecord(std::int64_t date, int score, int rows)
{
    TGameCode code;
    const std::unique_ptr<TCore> game = TCore::Create(code.Settings, TChance(5));
    TReplayRecord record = CodeRecord(date, score, rows);
    record.Replay.Start = TLoadedStart{SavedGameWords(*game), 5};
    return record;
}

class ReplayWindow : public ViewWindow {
protected:
    void WriteReplays(const std::string &text) { std::ofstream(folder.File(ReplaysFileName), std::ios::binary) << text; }

    TReplaysWindow &ShowList()
    {
        Open();
        Action("ReplaysAction").trigger();
        auto *list = window->findChild<TReplaysWindow *>();
        EXPECT_NE(list, nullptr);
        return *list;
    }

    static QStringList Row(const TReplaysWindow &list, int row)
    {
        QStringList cells;
        for (int column = 0; column < list.Table.columnCount(); ++column)
            cells << list.Table.item(row, column)->text();
        return cells;
    }
};

TEST_F(ReplayWindow, ListsTheFilesReplaysNewestFirst)
{
    // In file order, which is the order the games ended in: two games end in
    // one second, the later written one is the newer.
    const std::int64_t day = QDateTime(QDate(2027, 1, 2), QTime(10, 0)).toSecsSinceEpoch();
    WriteReplays(ReplaysText({CodeRecord(day, 100, 1), LoadedRecord(day + 120, 400, 4),
                              CodeRecord(day + 60, 200, 2), CodeRecord(day + 120, 300, 3)}));
    TReplaysWindow &list = ShowList();
    ASSERT_TRUE(list.isVisible());
    ASSERT_EQ(list.Table.rowCount(), 4);
    const QString kind = ReplayKindCaption(CodeRecord(day, 0, 0));
    const struct {
        const char *Time;
        QString Kind;
        const char *Score;
        const char *Rows;
    } expected[] = {{"10:02", kind, "300", "3"},
                    {"10:02", TReplaysWindow::tr("a loaded game"), "400", "4"},
                    {"10:01", kind, "200", "2"},
                    {"10:00", kind, "100", "1"}};
    for (int row = 0; row < 4; ++row) {
        const auto &want = expected[row];
        EXPECT_EQ(Row(list, row), (QStringList{QString("2027-01-02 ") + want.Time, want.Kind, want.Score, want.Rows}))
            << "row " << row;
    }
    EXPECT_TRUE(kind.contains("10 figures")) << kind.toStdString();
    EXPECT_EQ(list.Chosen()->Score, 300);
    EXPECT_TRUE(list.Note.isHidden());
}

TEST_F(ReplayWindow, SaysWhenNothingIsKeptOrLinesWereDamaged)
{
    const struct {
        const char *Name;
        std::string Text;
        int Rows;
        const char *Says;
    } cases[] = {
        {"no file", "", 0, "No game has been kept as a replay yet."},
        {"damaged line", ReplaysText({CodeRecord(1798000000, 100, 1)}) + "replay\tnot one\n", 1, "replays.txt.damaged"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(folder.File(ReplaysFileName));
        if (!c.Text.empty())
            WriteReplays(c.Text);
        TReplaysWindow &list = ShowList();
        EXPECT_EQ(list.Table.rowCount(), c.Rows);
        EXPECT_FALSE(list.Note.isHidden());
        EXPECT_TRUE(list.Note.text().contains(c.Says)) << list.Note.text().toStdString();
        EXPECT_EQ(list.Note.accessibleDescription(), list.Note.text());
    }
}

} // namespace
