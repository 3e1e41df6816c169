/*
 * Shows the kept replays in a table, newest first, and hands the record of the chosen row to a
 * callback. Show takes over the list, sorts it and fills row i of the table from shown[i]; Chosen
 * goes the other way, from the table's selection to an element of the same vector, so the two must
 * stay in step. The callbacks are looked up at the moment of the click, so the owner may set them
 * after construction. What they receive is a reference into shown, good only until the next Show
 * replaces the vector.
 */
#include "UReplaysWindow.h"

#include "UBestGamesWindow.h"
#include "UCore.h"

#include <QDateTime>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// The order here is the order of the columns: Show writes its cells by number, so a caption that
// moves needs its cell moved as well.
constexpr const char *ColumnCaptions[] = {QT_TRANSLATE_NOOP("TReplaysWindow", "Date"),
                                          QT_TRANSLATE_NOOP("TReplaysWindow", "Kind of game"),
                                          QT_TRANSLATE_NOOP("TReplaysWindow", "Score"),
                                          QT_TRANSLATE_NOOP("TReplaysWindow", "Rows")};

} // namespace

QString ReplayKindCaption(const TReplayRecord &record)
{
    // get_if gives null when Start holds something other than a game code; only then does From
    // decide between the two remaining captions.
    if (const auto *code = std::get_if<TGameCode>(&record.Replay.Start))
        return CategoryCaption(CategoryOf(code->Settings));
    if (record.Replay.From)
        return TReplaysWindow::tr("continued from a replay");
    return TReplaysWindow::tr("a loaded game");
}

TReplaysWindow::TReplaysWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Replays"));
    setAccessibleName(tr("Replays"));
    auto *layout = new QVBoxLayout(this);
    Table.setAccessibleName(tr("Replays, newest first"));
    SetUpGameTable(Table, "TReplaysWindow", ColumnCaptions);
    Table.setMinimumSize(560, 300);
    Note.setWordWrap(true);
    Note.setAccessibleName(tr("Note"));
    AddActionButton(Buttons, Watch, tr("&Watch"), tr("Watch"));
    AddActionButton(Buttons, Review, tr("&Review"), tr("Review against the hint"));
    layout->addWidget(&Table);
    layout->addWidget(&Note);
    layout->addWidget(&Buttons);
    connect(&Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Shared by the button and the table's activated signal, whose row and column are dropped: the
    // selection alone decides which replay is meant.
    const auto watch = [this] {
        if (const TReplayRecord *chosen = Chosen(); chosen && OnWatch)
            OnWatch(*chosen);
    };
    connect(&Watch, &QPushButton::clicked, this, watch);
    connect(&Table, &QTableWidget::activated, this, watch);
    connect(&Review, &QPushButton::clicked, this, [this] {
        if (const TReplayRecord *chosen = Chosen(); chosen && OnReview)
            OnReview(*chosen);
    });
    connect(&Table, &QTableWidget::itemSelectionChanged, this, [this] {
        Watch.setEnabled(Chosen() != nullptr);
        Review.setEnabled(Watch.isEnabled());
    });
}

void TReplaysWindow::Show(std::vector<TReplayRecord> replays, const QString &note)
{
    // The file appends, so its order is the order the games ended in; the
    // stable sort keeps that order for games of one second.
    std::reverse(replays.begin(), replays.end());
    // Games A (10), B (20) and C (20) in the file become C, B, A after the reversal, and the sort
    // leaves them so. Without the reversal B would stand above C, which ended later.
    std::stable_sort(replays.begin(), replays.end(),
                     [](const TReplayRecord &a, const TReplayRecord &b) { return a.Date > b.Date; });
    // Replaced before the table changes, since a change of the selection on the way calls Chosen,
    // which reads this vector.
    shown = std::move(replays);
    Table.clearContents();
    Table.setRowCount(static_cast<int>(shown.size()));
    for (int row = 0; row < Table.rowCount(); ++row) {
        const TReplayRecord &record = shown[static_cast<std::size_t>(row)];
        const QString date = QDateTime::fromSecsSinceEpoch(record.Date).toLocalTime().toString("yyyy-MM-dd hh:mm");
        Table.setItem(row, 0, TableCell(date, false));
        Table.setItem(row, 1, TableCell(ReplayKindCaption(record), false));
        Table.setItem(row, 2, TableCell(QString::number(record.Score), true));
        Table.setItem(row, 3, TableCell(QString::number(record.Rows), true));
    }
    Table.resizeColumnsToContents();
    Table.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    if (!shown.empty()) {
        Table.selectRow(0);
        Table.setCurrentCell(0, 0);
    }
    // Set by hand as well: a list that is empty from the start changes no selection, so no signal
    // would switch the buttons off.
    Watch.setEnabled(Chosen() != nullptr);
    Review.setEnabled(Watch.isEnabled());
    const QString text = shown.empty() ? (note.isEmpty() ? tr("No game has been kept as a replay yet.") : note) : note;
    Note.setText(text);
    // A label with a name of its own gives a screen reader that name only: its
    // text goes in the description.
    Note.setAccessibleDescription(text);
    Note.setVisible(!text.isEmpty());
    show();
    raise();
    activateWindow();
    Table.setFocus();
}

const TReplayRecord *TReplaysWindow::Chosen() const
{
    const QList<QTableWidgetItem *> items = Table.selectedItems();
    if (items.isEmpty())
        return nullptr;
    const int row = items.front()->row();
    // While Show is at work the table may still have more rows than the new list, so a selected
    // row is checked against the list.
    if (row < 0 || row >= static_cast<int>(shown.size()))
        return nullptr;
    return &shown[static_cast<std::size_t>(row)];
}
