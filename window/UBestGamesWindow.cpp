/*
 * Shows best games and statistics one kind at a time, a kind being a category, alone or with a
 * puzzle day. Show stores both tables, builds the list categories and fills Chooser in the same
 * order, so a chooser index is also an index into categories. ShowCategory looks the kind up with
 * EntryOf and writes one row for each game, so a table row is an index into Games. Watch and
 * Review follow the same two indexes back to a replay. The free functions build captions and cells
 * and ask for a player's name.
 */
#include "UBestGamesWindow.h"

#include "UDailyPuzzle.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <pwd.h>
#include <unistd.h>

namespace {

// Only marked for translation here; SetUpGameTable translates them when the table is built. The
// order fixes the column numbers that ShowGame writes to, and column 1, the name, is the one that
// stretches.
constexpr const char *ColumnCaptions[] = {QT_TRANSLATE_NOOP("TBestGamesWindow", "Rank"),
                                          QT_TRANSLATE_NOOP("TBestGamesWindow", "Name"),
                                          QT_TRANSLATE_NOOP("TBestGamesWindow", "Score"),
                                          QT_TRANSLATE_NOOP("TBestGamesWindow", "Rows"),
                                          QT_TRANSLATE_NOOP("TBestGamesWindow", "Figures"),
                                          QT_TRANSLATE_NOOP("TBestGamesWindow", "Date"),
                                          QT_TRANSLATE_NOOP("TBestGamesWindow", "% of par")};

} // namespace

QTableWidgetItem *TableCell(const QString &text, bool number)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The 100.0 keeps the division out of integers: 50 points against a par of 60 give "83.3". A par
// of zero or less gives an empty text instead of a division by zero.
QString ShareOfPar(int score, int par) { return par > 0 ? QString::number(100.0 * score / par, 'f', 1) : QString(); }

QString CategoryCaption(const TCategory &c)
{
    // Width and height are shown less 2, so a stored 12 by 22 reads "10 x 20".
    QString caption = TBestGamesWindow::tr("%1 x %2, speed %3, level %4, ")
                          .arg(c.Width - 2)
                          .arg(c.Height - 2)
                          .arg(c.Speed)
                          .arg(c.Level);
    caption += c.Limited ? TBestGamesWindow::tr("%1 figures").arg(c.FigureLimit)
                         : TBestGamesWindow::tr("unlimited, %1 shown").arg(c.NextCount);
    caption += TBestGamesWindow::tr(", skill %1").arg(c.Skill);
    if (c.LevelChange)
        caption += TBestGamesWindow::tr(", level change");
    if (c.Invisible)
        caption += TBestGamesWindow::tr(", invisible");
    return caption;
}

QString PuzzleCaption(std::int64_t day)
{
    return TBestGamesWindow::tr("Puzzle of %1").arg(QString::fromStdString(DayText(day)));
}

// The context must be the one the captions were marked with, or the lookup fails and the source
// text is shown.
void SetUpGameTable(QTableWidget &table, const char *context, std::span<const char *const> captions)
{
    table.setColumnCount(static_cast<int>(captions.size()));
    QStringList translated;
    for (const char *caption : captions)
        translated << QCoreApplication::translate(context, caption);
    table.setHorizontalHeaderLabels(translated);
    table.verticalHeader()->hide();
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
}

void AddActionButton(QDialogButtonBox &buttons, QPushButton &button, const QString &text, const QString &name)
{
    button.setText(text);
    button.setAccessibleName(name);
    // A push button in a dialog is an auto-default button unless told otherwise, and Enter could
    // then press it.
    button.setAutoDefault(false);
    buttons.addButton(&button, QDialogButtonBox::ActionRole);
}

TBestGamesWindow::TBestGamesWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Best games"));
    setAccessibleName(tr("Best games"));
    SetUpTable();
    LayOut();
    SetUpWatch();
}

void TBestGamesWindow::SetUpTable()
{
    Table.setAccessibleName(tr("Best games of this kind"));
    SetUpGameTable(Table, "TBestGamesWindow", ColumnCaptions);
    // Needs the column to exist already, so it comes after SetUpGameTable has set the column
    // count.
    Table.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Table.setMinimumSize(520, 300);
    Statistics.setAccessibleName(tr("Statistics"));
    Statistics.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // With keyboard selection and a place in the tab order, the line can be reached and copied
    // without a mouse.
    Statistics.setFocusPolicy(Qt::StrongFocus);
    Note.setWordWrap(true);
    Note.setAccessibleName(tr("Note"));
}

void TBestGamesWindow::LayOut()
{
    auto *layout = new QVBoxLayout(this);
    auto *chooserLabel = new QLabel(tr("&Kind of game:"), this);
    chooserLabel->setBuddy(&Chooser);
    Chooser.setAccessibleName(tr("Kind of game"));
    layout->addWidget(chooserLabel);
    layout->addWidget(&Chooser);
    layout->addWidget(&Table);
    layout->addWidget(&Statistics);
    layout->addWidget(&Note);
    layout->addWidget(&Buttons);
    connect(&Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Serves the player's own choice; Show blocks this signal while it fills the chooser and calls
    // ShowCategory itself.
    connect(&Chooser, &QComboBox::currentIndexChanged, this, [this](int index) { ShowCategory(index); });
}

void TBestGamesWindow::SetUpWatch()
{
    AddActionButton(Buttons, Watch, tr("&Watch"), tr("Watch the replay of this game"));
    // The replay is looked up at the press, not remembered from the selection, and an unset
    // OnWatch makes the press do nothing.
    connect(&Watch, &QPushButton::clicked, this, [this] {
        if (const TReplay *replay = ChosenReplay(); replay && OnWatch)
            OnWatch(*replay);
    });
    AddActionButton(Buttons, Review, tr("&Review"), tr("Review this game against the hint"));
    connect(&Review, &QPushButton::clicked, this, [this] {
        if (const TReplay *replay = ChosenReplay(); replay && OnReview)
            OnReview(*replay);
    });
    connect(&Table, &QTableWidget::itemSelectionChanged, this, [this] {
        Watch.setEnabled(ChosenReplay() != nullptr);
        Review.setEnabled(Watch.isEnabled());
    });
}

// Gives null unless a game is selected and FindReplay is set and knows a replay for it; the
// buttons are enabled by this same test.
const TReplay *TBestGamesWindow::ChosenReplay() const
{
    const int index = Chooser.currentIndex();
    const int row = Table.currentRow();
    // The current row can outlive the selection, so a row number alone does not prove that a game
    // is chosen.
    if (!FindReplay || index < 0 || index >= static_cast<int>(categories.size()) || row < 0 ||
        Table.selectedItems().isEmpty())
        return nullptr;
    const TKind &kind = categories[static_cast<std::size_t>(index)];
    const TCategoryTable &entry = EntryOf(kind);
    if (row >= static_cast<int>(entry.Games.size()))
        return nullptr;
    // The row is used directly as the index into Games, so the table must keep the order of Games;
    // sorting it by a column would fetch another game's replay.
    return FindReplay(kind.Category, entry.Games[static_cast<std::size_t>(row)]);
}

// Without puzzles or a day, the current category comes first. The highlighted rank counts from 0,
// and a negative one highlights nothing.
void TBestGamesWindow::Show(const TBestGames &table, const TCategory &current, int highlightRank,
                            const QString &note)
{
    Show(table, TPuzzleGames{}, current, std::nullopt, highlightRank, note);
}

void TBestGamesWindow::Show(const TBestGames &table, const TPuzzleGames &puzzles, const TCategory &current,
                            std::optional<std::int64_t> currentDay, int highlightRank, const QString &note)
{
    // The window works on its own copies, so the caller's tables may change while it is open.
    shown = table;
    shownPuzzles = puzzles;
    highlight = highlightRank;
    categories.clear();
    // Whichever branch runs, categories holds at least one kind afterwards, and the kind to open
    // with is at index 0. The highlight and the ShowCategory(0) below rely on that.
    if (currentDay) {
        const auto day = shownPuzzles.Days.find(*currentDay);
        if (day != shownPuzzles.Days.end())
            for (const auto &entry : day->second.Categories)
                categories.push_back({entry.first, currentDay});
        // A day is never shown without its table, even an empty one.
        if (categories.empty())
            categories.push_back({current, currentDay});
    } else {
        categories.push_back({current, std::nullopt});
    }
    // Without a day, the current category is already at the front and is skipped here, or it would
    // be listed twice. With a day, only its puzzle form is there, so its ordinary form is still
    // added. A category with no games listed but some played stays, for its statistics.
    for (const auto &[category, entry] : shown.Categories)
        if ((currentDay || category != current) && (!entry.Games.empty() || entry.Stats.Played > 0))
            categories.push_back({category, std::nullopt});
    ListPuzzleDays(currentDay);
    {
        // Filling the chooser changes its index, and each change would run ShowCategory in the
        // middle of the rebuild. The block ends with this scope.
        const QSignalBlocker quiet(Chooser);
        Chooser.clear();
        for (const TKind &kind : categories)
            Chooser.addItem(kind.Day ? PuzzleCaption(*kind.Day) : CategoryCaption(kind.Category));
        Chooser.setCurrentIndex(0);
    }
    Note.setText(note);
    // A label with a name of its own gives a screen reader that name only: its
    // text goes in the description.
    Note.setAccessibleDescription(note);
    Note.setVisible(!note.isEmpty());
    ShowCategory(0);
    show();
    raise();
    activateWindow();
    Table.setFocus();
}

// Newest first: today's puzzle is the one a player looks for.
void TBestGamesWindow::ListPuzzleDays(std::optional<std::int64_t> except)
{
    // An empty except differs from each day, so no day is left out; otherwise that day was already
    // put at the front by Show.
    for (auto day = shownPuzzles.Days.rbegin(); day != shownPuzzles.Days.rend(); ++day)
        if (day->first != except)
            for (const auto &[category, entry] : day->second.Categories)
                if (!entry.Games.empty() || entry.Stats.Played > 0)
                    categories.push_back({category, day->first});
}

// Returns a reference into the window's own tables, good until the next Show replaces them. A
// missing day or category gives an empty table, so callers need no null check.
const TCategoryTable &TBestGamesWindow::EntryOf(const TKind &kind) const
{
    // Static, because the reference returned must outlive the call.
    static const TCategoryTable empty;
    const TBestGames *table = &shown;
    if (kind.Day) {
        const auto day = shownPuzzles.Days.find(*kind.Day);
        if (day == shownPuzzles.Days.end())
            return empty;
        table = &day->second;
    }
    const auto found = table->Categories.find(kind.Category);
    return found == table->Categories.end() ? empty : found->second;
}

// The share needs both callbacks, a replay of the game and a par for that replay; if one is
// missing, the cell stays empty.
QString TBestGamesWindow::ParShareOf(const TKind &kind, const TBestGame &game) const
{
    const TReplay *replay = FindReplay && FindPar ? FindReplay(kind.Category, game) : nullptr;
    const std::optional<int> par = replay ? FindPar(*replay) : std::nullopt;
    return par ? ShareOfPar(game.Score, *par) : QString();
}

void TBestGamesWindow::ShowCategory(int index)
{
    Table.clearContents();
    Table.setRowCount(0);
    // A combo box with nothing chosen reports -1; the table then stays empty.
    if (index < 0 || index >= static_cast<int>(categories.size()))
        return;
    const TKind &kind = categories[static_cast<std::size_t>(index)];
    const TCategoryTable &entry = EntryOf(kind);
    Table.setRowCount(static_cast<int>(entry.Games.size()));
    for (int row = 0; row < static_cast<int>(entry.Games.size()); ++row)
        ShowGame(row, kind, entry.Games[static_cast<std::size_t>(row)]);
    Table.resizeColumnsToContents();
    Table.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The highlight belongs to the first kind only. Rank 2 selects the third row, but nothing in a
    // table of two rows. It returns when the player comes back to that kind.
    if (index == 0 && highlight >= 0 && highlight < Table.rowCount()) {
        Table.selectRow(highlight);
        Table.setCurrentCell(highlight, 0);
    } else {
        Table.clearSelection();
    }
    // Set here too, since going from one kind to another need not change the selection and so may
    // bring no signal.
    Watch.setEnabled(ChosenReplay() != nullptr);
    Review.setEnabled(Watch.isEnabled());
    ShowStatistics(entry.Stats);
}

void TBestGamesWindow::ShowGame(int row, const TKind &kind, const TBestGame &game)
{
    // A game in which a turn was taken back is marked, not hidden; so is
    // one continued from a replay, which its kept replay tells.
    const TReplay *replay = FindReplay ? FindReplay(kind.Category, game) : nullptr;
    // Without a replay at hand the game cannot be told from an ordinary one and gets no mark.
    const bool continued = replay && replay->From;
    const QString name = QString::fromStdString(game.Name) + (game.TurnTakenBack ? tr(" (turn taken back)") : QString()) +
                         (continued ? tr(" (continued from a replay)") : QString());
    const QString date = QDateTime::fromSecsSinceEpoch(game.Date).toLocalTime().toString("yyyy-MM-dd hh:mm");
    // The table takes ownership of each cell, and the row must exist by now, as ShowCategory sets
    // the row count first. Row 0 is shown as rank 1.
    Table.setItem(row, 0, TableCell(QString::number(row + 1), true));
    QTableWidgetItem *nameCell = TableCell(name, false);
    if (continued) {
        const QString why = tr("Played on from a position of a replay with \"Play from Here\": "
                               "it counts as a game of its own.");
        nameCell->setToolTip(why);
        // A tooltip needs the mouse, so the same text also goes to screen readers.
        nameCell->setData(Qt::AccessibleDescriptionRole, why);
    }
    Table.setItem(row, 1, nameCell);
    Table.setItem(row, 2, TableCell(QString::number(game.Score), true));
    Table.setItem(row, 3, TableCell(QString::number(game.Rows), true));
    Table.setItem(row, 4, TableCell(QString::number(game.Figures), true));
    Table.setItem(row, 5, TableCell(date, false));
    Table.setItem(row, 6, TableCell(ParShareOf(kind, game), true));
}

// The numbers come from the stored statistics, not from the rows listed, so games may be counted
// above an empty table.
void TBestGamesWindow::ShowStatistics(const TGameStats &stats)
{
    Statistics.setText(tr("Games played: %1    finished: %2    rows: %3    best score: %4    mean score: %5")
                           .arg(stats.Played)
                           .arg(stats.Finished)
                           .arg(stats.Rows)
                           .arg(stats.Best)
                           .arg(stats.MeanScore(), 0, 'f', 1));
    Statistics.setAccessibleDescription(Statistics.text());
}

// Blocks until the dialog is closed. The result is a trimmed, valid name, or an empty string when
// the player cancels.
QString AskBestGameName(QWidget *parent, const QString &offered, int score, int rows)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(TBestGamesWindow::tr("New best game"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(
        // The rows as %n, for the languages that say "1 row" otherwise than "2 rows".
        TBestGamesWindow::tr("%1 points in %n rows: one of the best games of this kind.\n"
                             "Cancel keeps it out of the table; it still counts in the statistics.\n&Your name:",
                             nullptr, rows)
            .arg(score),
        &dialog);
    auto *field = new QLineEdit(&dialog);
    field->setAccessibleName(TBestGamesWindow::tr("Your name"));
    label->setBuddy(field);
    field->setMaxLength(BestGamesNameMaxLength);
    // No control characters, no line or paragraph separators.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[^\\p{Cc}\\x{2028}\\x{2029}]+"), field));
    // Set after the maximum length, which cuts a longer offer. The validator does not check text
    // set by code, so the offered name still has to pass update.
    field->setText(offered);
    field->selectAll();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Tests the trimmed text, the same form that is returned, so a name of spaces alone is judged
    // as empty.
    const auto update = [&] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(IsValidName(field->text().trimmed().toStdString()));
    };
    QObject::connect(field, &QLineEdit::textChanged, &dialog, update);
    // The offered text was set before the connection, so the button's first state is worked out by
    // hand.
    update();
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString name = field->text().trimmed();
    return IsValidName(name.toStdString()) ? name : QString();
}

// Tries the full name, then the login name, and returns an empty string if neither passes
// IsValidName or the lookup fails.
QString AccountName()
{
    // The strings that entry points to are stored in this buffer, so it must live until both names
    // are read.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *found = nullptr;
    // A user without an entry also gives 0, with found left null, so both tests are needed.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        // The full name is the GECOS field up to its first comma.
        const QString full = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "").section(',', 0, 0).trimmed();
        if (IsValidName(full.toStdString()))
            return full;
        const QString login = QString::fromLocal8Bit(found->pw_name);
        if (IsValidName(login.toStdString()))
            return login;
    }
    return {};
}
